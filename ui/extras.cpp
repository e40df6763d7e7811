// The extras beyond the described game, wired to the main window: the Extras menu and what its items do.
#include "extras.h"

#include "einstellungen.h"
#include "extrasmenue.h"
#include "hauptfenster.h"
#include "startoptionen.h"

#include <QMenuBar>

namespace quorvel::ui {

Extras::Extras(Hauptfenster& fenster, Einstellungen& einstellungen)
    : fenster_(fenster)
    , einstellungen_(einstellungen)
    , menue_(std::make_unique<Extrasmenue>(*fenster.menuBar(), einstellungen))
{
}

Extras::~Extras() = default;

void Extras::wendeAn(const Startoptionen& optionen)
{
    (void)optionen;
}

} // namespace quorvel::ui
