// Names in a level pack: which entry names and folder names are allowed, and the messages of a refused pack.
#include "paket.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvel::paket {

// Compares names exactly, case included, and gives the first match or null. The pointer leads into
// eintraege and is good only until that vector changes.
const Eintrag* Paket::eintrag(std::string_view name) const
{
    for (const Eintrag& e : eintraege)
        if (e.name == name)
            return &e;
    return nullptr;
}

bool istEintragsname(std::string_view name)
{
    // The limit counts bytes, so 64 umlauts of two UTF-8 bytes each fill it. Refusing a leading
    // dot also rules out "." and "..", which the character check below would let through.
    if (name.empty() || name.size() > 128 || name.front() == '.')
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 names are allowed; whether they are well-formed is not
        // checked here.
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}

bool istKennung(std::string_view kennung)
{
    // Without a leading dot, a Kennung can be neither "." nor "..", nor begin like the work
    // folders, whose names start with ArbeitsVorsilbe.
    if (kennung.empty() || kennung.size() > 64 || kennung.front() == '.')
        return false;
    for (const char c : kennung) {
        const bool erlaubt = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '_' || c == '-';
        if (!erlaubt)
            return false;
    }
    return true;
}

// The result passes istKennung whatever the input. "Wüste 2: Öde!" becomes "Wueste-2-Oede": the
// colon and blank give one hyphen, the final mark none. Dots and underscores separate as well,
// although istKennung allows them, so "v1.2" becomes "v1-2".
std::string kennungAus(std::string_view name)
{
    // German letters spelt out as a German would; any other character separates words.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> umlaute{
        {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}}};
    std::string kennung;
    bool trenner = false; // other characters since the last letter or digit
    // The hyphen is written only when the next kept piece arrives. That merges a run of separators
    // into one and leaves none at the start or the end.
    const auto haenge = [&](std::string_view teil) {
        if (trenner && !kennung.empty())
            kennung += '-';
        trenner = false;
        kennung += teil;
    };
    while (!name.empty()) {
        // Umlauts take several bytes and must be matched whole before the single-byte step below.
        // The bytes of a letter not in the table, such as é, each just set trenner and so yield
        // one hyphen together.
        const auto umlaut = std::find_if(umlaute.begin(), umlaute.end(),
                                         [name](const auto& u) { return name.starts_with(u.first); });
        if (umlaut != umlaute.end()) {
            haenge(umlaut->second);
            name.remove_prefix(umlaut->first.size());
            continue;
        }
        const char c = name.front();
        name.remove_prefix(1);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            haenge(std::string_view(&c, 1));
        else
            trenner = true;
    }
    // Only ASCII is left by now, so the cut can't split a character.
    if (kennung.size() > 64)
        kennung.resize(64);
    // The cut may fall right behind a hyphen: 63 letters, a hyphen and one more letter are cut to
    // 64 bytes, then to the 63 letters.
    while (!kennung.empty() && kennung.back() == '-')
        kennung.pop_back();
    return kennung.empty() ? "paket" : kennung;
}

// What detail holds depends on the kind: an entry's name for most entry errors, the limit for
// ZuVieleEintraege and ZuGross, the version for NeueresFormat, a whole reason for Manifest.
std::string beschreibe(const Paketfehler& f)
{
    const std::string& d = f.detail;
    using A = Paketfehler::Art;
    // There is no default, so a compiler that warns about unhandled enum values can point out a
    // new Art without a message. Until it has a case, the bare detail is returned.
    switch (f.art) {
    case A::KeinArchiv: return "not a level pack (a zip archive): " + d;
    case A::Verschluesselt: return "pack entry '" + d + "' is encrypted";
    case A::Absolut: return "pack entry '" + d + "' has an absolute path";
    case A::Aufwaerts: return "pack entry '" + d + "' climbs out of its folder with '..'";
    case A::Unterordner: return "pack entry '" + d + "' is a folder or lies in one; a pack holds plain files only";
    case A::Verknuepfung: return "pack entry '" + d + "' is a link; a pack holds plain files only";
    case A::Geraet: return "pack entry '" + d + "' is a device, FIFO or socket; a pack holds plain files only";
    case A::Dateiname: return "pack entry '" + d + "' has a name no level file may have";
    case A::Doppelt: return "pack entry '" + d + "' is there twice";
    case A::ZuVieleEintraege: return "the pack has more than " + d + " entries";
    case A::EintragZuGross: return "pack entry '" + d + "' unpacks to too many bytes";
    case A::ZuGross: return "the pack unpacks to more than " + d + " bytes";
    case A::KeinManifest: return "the pack has no " + std::string(ManifestName);
    // The detail is the sentence leseManifest built, giving for example "paket.ini: level file
    // 'a.qv' is named twice".
    case A::Manifest: return std::string(ManifestName) + ": " + d;
    case A::NeueresFormat: return "the pack is of format " + d + ", made by a later Quorvel";
    case A::LevelFehlt: return "the pack's level '" + d + "' is missing";
    case A::BildFehlt: return "the picture of '" + d + "' is not in the pack";
    case A::Schreiben: return "cannot write: " + d;
    case A::Installiert: return "a pack is installed as '" + d + "' already";
    case A::NameVergeben: return "a level named '" + d + "' is installed already";
    case A::ZielBelegt: return "'" + d + "' is taken by a file, FIFO or link, not a pack's folder";
    case A::KennungIstLevel: return "the pack's folder would have the name of the level file '" + d + "'";
    case A::DateiZuGross: return "the pack's file is larger than " + d + " bytes";
    case A::NichtGenannt:
        return "pack entry '" + d + "' is no level " + std::string(ManifestName) + " names, nor its picture or script";
    }
    return d;
}

} // namespace quorvel::paket
