// quorvel-replay: plays a game from a script without a window and prints its state as JSON lines.
#include "bild/bildladen.h"
#include "replay/kommandozeile.h"

int main(int argc, char** argv)
{
    return quorvel::replay::fuehreAus(argc, argv, "quorvel-replay", quorvel::ladeHintergrundbild);
}
