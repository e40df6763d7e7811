// The zip format as packs use it: the end record, the central directory's entries, a local header held against its entry, CRC-32.
#pragma once

#include "paket.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::paket {

// A stretch of the archive's bytes.
struct Bereich {
    std::uint64_t versatz = 0;
    std::uint64_t laenge = 0;
    friend bool operator==(const Bereich&, const Bereich&) = default;
};

// The end record with a comment of the longest length: the last bytes of an archive it is sought in.
inline constexpr std::uint64_t MaxSchluss = 22 + 0xFFFF;
// The fixed part of a local header, before its name and extra field.
inline constexpr std::uint64_t LokalerKopfFest = 30;

// What the end record says: where the central directory stands and how many entries it lists.
struct Endsatz {
    Bereich verzeichnis;
    std::size_t anzahl = 0;
};

// One entry of the central directory, which alone says what the archive holds.
struct Zipeintrag {
    enum class Art { Datei, Ordner, Verknuepfung, Sonstiges };
    std::string name; // as it stands, checked to be UTF-8
    Art art = Art::Datei;
    bool verschluesselt = false;
    std::uint16_t flags = 0;
    std::uint16_t methode = 0; // 0 stored, 8 deflated: nothing else is read
    std::uint32_t crc = 0;
    std::uint64_t gepackt = 0;
    std::uint64_t ungepackt = 0;
    std::uint64_t lokal = 0; // its local header's offset
};

// The end record found in schluss, the archive's last bytes (at most MaxSchluss of dateigroesse):
// whole, at the end (but for zeros a writer padded its last block with), no zip64, counting 1 to grenzen.eintraege entries in a directory of at
// most grenzen.bytesVerzeichnis bytes just before it. Else why not.
std::variant<Endsatz, Paketfehler> leseEndsatz(std::span<const std::uint8_t> schluss, std::uint64_t dateigroesse,
                                              const Grenzen& grenzen);

// The central directory's entries, exactly endsatz.anzahl of them filling its bytes, in order:
// names as UTF-8, kinds from the Unix mode or the DOS folder bit, no zip64. Else why not.
std::variant<std::vector<Zipeintrag>, Paketfehler> leseVerzeichnis(std::span<const std::uint8_t> bytes,
                                                                   const Endsatz& endsatz);

// The name and fixed part of an entry's local header (LokalerKopfFest + its name's length bytes),
// held against its central entry: the same name, method, flags, CRC and sizes (CRC and sizes may
// be 0 when a data descriptor follows). Where its packed bytes stand, or why not.
std::variant<Bereich, Paketfehler> pruefeLokalenKopf(std::span<const std::uint8_t> kopf, const Zipeintrag& eintrag);

// The CRC-32 of zip archives, continued from crc (0 to begin).
std::uint32_t crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes);

} // namespace quorvel::paket
