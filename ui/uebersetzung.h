// The window's texts in the player's language: the German texts of the rules and the command table, translated where they are shown.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quorvel::ui {

// The rules and their tables keep German texts (the replay prints them); the
// window shows them through Qt's translator, so that German is the source text
// and every other language comes from ui/uebersetzungen/. With no translator
// installed each function gives the German text unchanged.

// A menu's name or a command's caption from the command table (game/befehle.h).
QString befehlText(std::string_view deutsch);
// A status bar text of the Anzeige, such as "Leben: 3": its label in the player's
// language, the numbers after it as they are.
QString statusText(const std::string& text);
// A message box text of the rules ("Verloren!").
QString meldungText(const std::string& text);

} // namespace quorvel::ui
