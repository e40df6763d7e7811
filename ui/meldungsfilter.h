// Keeping the sound system's complaints about a missing sound device off the terminal.
#pragma once

#include <QString>

namespace quorvel::ui {

// True for a message of the sound system that only says that no sound device
// or sound server is there; the game then runs silently.
bool istKlangsystemMeldung(const char* kategorie, const QString& text);

// Installs a message handler that drops those messages and passes every other
// one on to the handler installed before it.
void installiereMeldungsfilter();

} // namespace quorvel::ui
