// Unpacking a level pack step by step, fed by whoever reads its bytes: the central directory decides what the archive holds, every entry checked before its bytes are kept, within the limits.
#pragma once

#include "paket.h"
#include "zipverzeichnis.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::paket {

// The one reading of a pack, on the desktop (a file, zlib) and in the page (the browser's File and
// DecompressionStream): the reader asks for bytes by their place, is handed them, and says what
// they hold. The end record and the central directory come first, so that a pack of too many
// entries or too large a directory is refused before anything else is read; each entry's local
// header must agree with its central entry and its bytes lie apart from every other's; each
// entry's unpacked bytes must be what the directory says (size and CRC). Any bytes give an answer.
class Paketleser {
public:
    struct Schritt {
        enum class Art {
            Lesen,     // bereich's bytes, all at once to nimm()
            Entpacken, // the entry's unpacked bytes to nimm(), in pieces of any size, then ende(): bereich's
                       // bytes inflated (methode 8) or as they are (methode 0); kaputt() if they won't inflate
            Fertig,    // ergebnis()
        };
        Art art = Art::Lesen;
        Bereich bereich;
        int methode = 0;
    };

    Paketleser(std::uint64_t dateigroesse, const Grenzen& grenzen = {});

    const Schritt& schritt() const { return schritt_; }
    void nimm(std::span<const std::uint8_t> bytes);
    void ende();
    void kaputt();
    // The pack, or why it was refused; once the step is Fertig.
    std::variant<Paket, Paketfehler> ergebnis();

private:
    enum class Stufe { Schluss, Verzeichnis, Kopf, Daten, Fertig };
    void lehneAb(Paketfehler fehler);
    void nimmVerzeichnis(std::span<const std::uint8_t> bytes);
    void nimmKopf(std::span<const std::uint8_t> bytes);
    void naechsterEintrag();
    void schliesseAb();

    std::uint64_t dateigroesse_;
    Grenzen grenzen_;
    Stufe stufe_ = Stufe::Schluss;
    Schritt schritt_;
    std::optional<Paketfehler> fehler_;
    Endsatz endsatz_;
    std::vector<Zipeintrag> eintraege_;
    std::vector<Bereich> belegt_; // what the entries read so far take up: header and packed bytes
    std::size_t aktuell_ = 0;     // the entry read now
    std::string bytes_;           // its unpacked bytes so far
    std::uint32_t crc_ = 0;
    std::optional<std::string> manifest_;
    Paket paket_;
};

} // namespace quorvel::paket
