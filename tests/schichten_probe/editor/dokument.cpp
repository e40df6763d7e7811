// The editor's core: the settings are granted, the main window is not.
#include "ui/einstellungen.h"
#include "ui/hauptfenster.h"
#include <QString>
