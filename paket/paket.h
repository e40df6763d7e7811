// Level packs (.qvpaket): a zip archive of levels with their pictures and scripts, and a manifest naming them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::paket {

// The manifest's own name in the archive.
inline constexpr std::string_view ManifestName = "paket.ini";
// The version of the layout this program writes and reads; a pack of a later one is refused.
inline constexpr int Formatversion = 1;

struct Paketlevel {
    std::string datei; // the level file's name in the pack ("wuestenrand.qv")
    std::string name;  // the level's name to show; may be empty
    friend bool operator==(const Paketlevel&, const Paketlevel&) = default;
};

struct Manifest {
    int format = Formatversion;
    std::string kennung; // the folder the pack is installed into: letters, digits, '.', '_', '-'
    std::string name;    // the pack's name to show; may be empty
    std::string autor;   // may be empty
    std::vector<Paketlevel> level;
    friend bool operator==(const Manifest&, const Manifest&) = default;
    // The name every window shows: its name, or without one its folder's.
    const std::string& anzeigename() const { return name.empty() ? kennung : name; }
};

// A file of the pack: a plain name (no folder) and its bytes.
struct Eintrag {
    std::string name;
    std::string bytes;
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
};

// Everything but the manifest is in eintraege, in archive order.
struct Paket {
    Manifest manifest;
    std::vector<Eintrag> eintraege;
    const Eintrag* eintrag(std::string_view name) const;
    friend bool operator==(const Paket&, const Paket&) = default;
};

// What a pack may hold at most; more is refused before it is all unpacked.
struct Grenzen {
    std::size_t eintraege = 200;
    std::uint64_t bytesJeEintrag = 20u << 20;
    std::uint64_t bytesGesamt = 100u << 20;
    std::size_t level = 50;
    std::uint64_t bytesVerzeichnis = 1u << 20; // the zip archive's central directory
};

// Why a pack was refused, or could not be written or installed.
struct Paketfehler {
    enum class Art {
        KeinArchiv,       // not a zip archive, or a broken one
        Verschluesselt,   // an encrypted entry
        Absolut,          // an entry with an absolute path
        Aufwaerts,        // an entry climbing out with ".."
        Unterordner,      // a folder entry, or an entry in a folder
        Verknuepfung,     // a symbolic or hard link
        Geraet,           // a device, FIFO or socket
        Dateiname,        // a name with a control character, a leading dot, or too long
        Doppelt,          // two entries of one name
        ZuVieleEintraege, // more entries than Grenzen allow
        EintragZuGross,   // one entry unpacks to more bytes than Grenzen allow
        ZuGross,          // all entries together do
        KeinManifest,     // no paket.ini
        Manifest,         // paket.ini can't be read: detail says why
        NeueresFormat,    // made for a later version of this layout
        LevelFehlt,       // the manifest names a level file that isn't there
        BildFehlt,        // a level's picture is not in the pack
        Schreiben,        // a file or folder could not be written
        Installiert,      // a pack of this name is installed already
        NameVergeben,     // a level of this file name is installed already
        ZielBelegt,       // the pack's folder is taken by something else: a file, a FIFO, a link
        KennungIstLevel,  // the pack's folder would be a level file's name in the levels folder
        DateiZuGross,     // the pack's file itself is larger than Grenzen allow
        NichtGenannt,     // an entry that is no level the manifest names, nor its picture or script
    };
    Art art;
    std::string detail; // the entry, level, folder or reason it is about
    friend bool operator==(const Paketfehler&, const Paketfehler&) = default;
};

// In English, for the command line and the tests: "pack entry '../x' climbs out of its folder".
std::string beschreibe(const Paketfehler& fehler);

// A name that may stand in a pack and in the folder it is installed into: not empty, at most 128
// bytes, no '/', '\\', control character or leading '.'.
bool istEintragsname(std::string_view name);
// The install folder's name: 1 to 64 of ASCII letters, digits, '.', '_', '-', not starting with '.'.
bool istKennung(std::string_view kennung);
// A name turned into a Kennung: letters and digits kept (umlauts spelt out), runs of others as one
// '-', cut at 64; "paket" if nothing is left.
std::string kennungAus(std::string_view name);

// The manifest as it stands in the pack (a profile text) and read back.
std::string manifestText(const Manifest& manifest);
std::variant<Manifest, Paketfehler> leseManifest(std::string_view text, const Grenzen& grenzen = {});

// Reads a pack from its bytes by the one reader of packs (entpacken.h: Paketleser), checking
// every entry before it is kept: only regular files with plain names, within the limits, a
// manifest of a known format whose levels are there with their pictures, and nothing else. Any
// bytes give an answer.
std::variant<Paket, Paketfehler> lesePaket(std::span<const std::uint8_t> bytes, const Grenzen& grenzen = {});
// The same from a file: a regular file of at most grenzen.bytesGesamt bytes, read where the
// reader asks (never whole at once).
std::variant<Paket, Paketfehler> lesePaketDatei(const std::string& pfad, const Grenzen& grenzen = {});

// The pack as a zip archive (deflated, every entry dated alike: the same pack gives the same
// bytes); a pack that lesePaket would refuse is refused here too.
std::variant<std::string, Paketfehler> schreibePaket(const Paket& paket);
// Written atomically to pfad.
std::optional<Paketfehler> schreibePaketDatei(const std::string& pfad, const Paket& paket);

// The level's picture name as its file's [Level] Bitmap says; empty for none.
std::string bildname(const Eintrag& level);

} // namespace quorvel::paket
