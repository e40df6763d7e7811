// A folder with sources that the table has no row for.
int rest() { return 0; }
