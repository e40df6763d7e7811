// A level pack the page reads: the packs' own reader (paket/entpacken.h) fed by the browser, step by step, then installed.
#pragma once

#include "paket/entpacken.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel::web {

// One pack the page is reading: the page asks for the next step, reads the bytes it names from the
// file (inflating them when the step says so) and hands them over; every check is the reader's.
class Paketaufnahme {
public:
    explicit Paketaufnahme(std::uint64_t dateigroesse, const paket::Grenzen& grenzen = {})
        : leser_(dateigroesse, grenzen)
    {
    }
    paket::Paketleser& leser() { return leser_; }
    // The next step as JSON: {"art": "lesen", "entpacken" or "fertig", "versatz", "laenge", "methode"}.
    std::string schrittJson() const;

private:
    paket::Paketleser leser_;
};

// The pack read to its end, checked and installed into the player's folder of levels (a folder of
// its own there). The page's JSON: {"meldung", "name", "ordner", "level": [paths]} when installed,
// "meldung" the German pattern of the message (%1 the name, %2 the folder, %n the number of
// levels); else {"fehler": {"kopf", "muster", "detail"}}: the German patterns above the reason (%1
// the pack's file name) and of the reason (%1 the detail).
std::string installierePaket(Paketaufnahme& aufnahme, const std::filesystem::path& eigene);

} // namespace quorvel::web
