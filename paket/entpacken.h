// Unpacking a level pack from any reader of zip entries: every entry checked before its bytes are kept, within the limits.
#pragma once

#include "paket.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::paket {

// What an archive says of an entry before its bytes are read.
struct Eintragskopf {
    enum class Art { Datei, Ordner, Verknuepfung, Sonstiges };
    std::string pfad;
    Art art = Art::Datei;
    bool verschluesselt = false;
};

// The entries of one archive, one after another: libarchive on the desktop, the browser's own
// unpacking in the page.
class Eintragsquelle {
public:
    virtual ~Eintragsquelle() = default;
    // The next entry's head; nothing after the last; why not when the archive is broken.
    virtual std::variant<std::optional<Eintragskopf>, std::string> naechster() = 0;
    // The next bytes of the entry whose head came last into puffer: how many (0 at its end), or
    // why they can't be read.
    virtual std::variant<std::size_t, std::string> lies(char* puffer, std::size_t groesse) = 0;
};

// Reads every entry of the source: only regular files with plain names, within the limits (the
// bytes that come out count, not the sizes the archive claims), a manifest of a known format
// whose levels are there with their pictures.
std::variant<Paket, Paketfehler> entpacke(Eintragsquelle& quelle, const Grenzen& grenzen);

} // namespace quorvel::paket
