// Keeping Qt's messages that tell of nothing wrong with the program off the terminal: one filter over Qt's message handler.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel::ui {

// Whether a message is to be dropped.
using Meldungsauswahl = bool (*)(QtMsgType art, const char* kategorie, const QString& text);

// Adds a filter over Qt's messages: a message that any of the filters added drops goes nowhere,
// every other goes on to the handler that was installed before the first was added. Fatal
// messages always go on. A filter added again is not added twice.
void verwirfMeldungen(Meldungsauswahl weg);

// True for a message of the sound system that only says that no sound device or sound server is
// there; the game then runs silently.
bool istKlangsystemMeldung(QtMsgType art, const char* kategorie, const QString& text);

} // namespace quorvel::ui
