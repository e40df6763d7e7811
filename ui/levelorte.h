// Where the level chooser finds and keeps things: the player's own levels, the levels opened once, the par flights.
#pragma once

#include "kampagne/levelwahl.h"

#include <QString>

#include <string>

namespace quorvel::ui {

// $XDG_DATA_HOME/quorvel/levels (~/.local/share/... by default): the player's own levels and,
// in its subfolders, level packs. Under QStandardPaths' test mode a folder of Qt's own for tests.
QString eigenerLevelOrdner();
// $XDG_DATA_HOME/quorvel/geoeffnete-levels.txt: the levels opened once from elsewhere.
QString geoeffneteDatei();
// $XDG_DATA_HOME/quorvel/par: the par flights by level hash.
QString parOrdner();

// Every place at once, with the levels that come with the game (levelOrdner()), and the window's
// language for the levels' names (levelSprache()).
kampagne::Orte levelOrte();
// The language the window shows now, for the levels' own texts ([Info] Name[en]= …): "de" or "en".
std::string levelSprache();

} // namespace quorvel::ui
