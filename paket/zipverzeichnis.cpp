// The zip format as packs use it: the end record, the central directory's entries, a local header held against its entry, CRC-32.
#include "zipverzeichnis.h"

#include <array>
#include <optional>

namespace quorvel::paket {
namespace {

using Art = Paketfehler::Art;

// The values are as u32 reads them, lowest byte first; in the archive each signature therefore
// begins with the letters PK.
constexpr std::uint32_t SigEnde = 0x06054b50, SigZip64Zeiger = 0x07064b50, SigZentral = 0x02014b50,
                        SigLokal = 0x04034b50;
// ZentralFest is the part of a central entry before its name, extra field and comment, whose
// lengths vary.
constexpr std::uint64_t Endsatzlaenge = 22, ZentralFest = 46;
// Flag bits: encrypted, a data descriptor after the data, strongly encrypted, the local header masked.
constexpr std::uint16_t Verschluesselt = 1, Datenbeschreibung = 8, Stark = 64, Maskiert = 0x2000;

// Neither this nor u32 checks bounds: the caller must have made sure that all the bytes read lie
// within b.
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t o)
{
    return static_cast<std::uint16_t>(b[o] | b[o + 1] << 8);
}
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t o)
{
    // Each byte is widened before its shift, as a top byte of 0x80 or more shifted by 24 would not
    // fit into an int.
    return static_cast<std::uint32_t>(b[o]) | static_cast<std::uint32_t>(b[o + 1]) << 8 |
           static_cast<std::uint32_t>(b[o + 2]) << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24;
}

Paketfehler kaputt(std::string grund) { return {Art::KeinArchiv, std::move(grund)}; }

// Whether the bytes are UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool istUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The first byte tells the length of the sequence; 0 marks a byte that can't start one,
        // such as a stray continuation byte.
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        // Keeps the payload bits of the first byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        std::uint32_t z = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            z = z << 6 | (f & 0x3F);
        }
        // The smallest code point that needs each length, indexed by n. The bytes C0 AF decode to
        // 0x2F, which is below 0x80 and so refused as overlong.
        constexpr std::uint32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        if (z < kleinste[n] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// A name that is no UTF-8, shown with its odd bytes as \xNN.
std::string zeigbar(std::string_view s)
{
    static constexpr char Ziffern[] = "0123456789abcdef";
    std::string text;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        // ASCII is copied unchanged; a lone byte 0xFC becomes \xfc.
        if (u < 0x80)
            text += c;
        else
            text += std::string("\\x") + Ziffern[u >> 4] + Ziffern[u & 15];
    }
    return text;
}

// Built at compile time: each entry is the CRC remainder of one byte value, lowest bit first, so
// that crc32 can take a byte per step instead of a bit.
constexpr std::array<std::uint32_t, 256> CrcTabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

} // namespace

std::variant<Endsatz, Paketfehler> leseEndsatz(std::span<const std::uint8_t> schluss, std::uint64_t dateigroesse,
                                              const Grenzen& grenzen)
{
    // schluss must really be the tail of the archive; if it were longer than dateigroesse, this
    // would wrap around.
    const std::uint64_t anfang = dateigroesse - schluss.size(); // the offset of schluss in the archive
    std::optional<std::size_t> gefunden, abgeschnitten;
    // Where the zeros at the very end begin.
    std::size_t nullen = schluss.size();
    while (nullen > 0 && schluss[nullen - 1] == 0)
        --nullen;
    // Searches backwards from the last place where four bytes fit; with fewer than four bytes the
    // loop doesn't run.
    for (std::size_t o = schluss.size() >= 4 ? schluss.size() - 4 + 1 : 0; o-- > 0;) {
        if (u32(schluss, o) != SigEnde)
            continue;
        // Whole, and nothing after it but the zeros some writers pad their last block with.
        const std::size_t ende = o + Endsatzlaenge + (o + Endsatzlaenge <= schluss.size() ? u16(schluss, o + 20) : 0);
        // The record's own comment length must lead to the end or into the closing zeros. With a
        // comment of 5 bytes, ende is o + 27. A signature that merely occurs inside a comment
        // usually fails this, and the search goes on to the real record before it.
        if (ende <= schluss.size() && ende >= nullen) {
            gefunden = o;
            break;
        }
        // Only whether this is set matters: it tells a damaged record from a file with none at
        // all.
        abgeschnitten = abgeschnitten.value_or(o);
    }
    if (!gefunden)
        return kaputt(abgeschnitten ? "the end record is cut off" : "no zip archive (no central directory)");
    const std::size_t o = *gefunden;
    if (u16(schluss, o + 4) != 0 || u16(schluss, o + 6) != 0 || u16(schluss, o + 8) != u16(schluss, o + 10))
        return kaputt("the archive spans several disks");
    const std::uint16_t anzahl = u16(schluss, o + 10);
    const std::uint32_t groesse = u32(schluss, o + 12), versatz = u32(schluss, o + 16);
    // All-ones fields are how zip says that the real value stands in a zip64 record. The locator
    // of that record is 20 bytes long and stands directly before this one, hence o - 20. This
    // comes before the limits, so such an archive isn't reported as having too many entries.
    if (anzahl == 0xFFFF || groesse == 0xFFFFFFFF || versatz == 0xFFFFFFFF ||
        (o >= 20 && u32(schluss, o - 20) == SigZip64Zeiger))
        return kaputt("zip64 archives are not read");
    if (anzahl == 0)
        return kaputt("the archive lists no entries");
    if (anzahl > grenzen.eintraege)
        return Paketfehler{Art::ZuVieleEintraege, std::to_string(grenzen.eintraege)};
    if (groesse > grenzen.bytesVerzeichnis)
        return kaputt("the central directory is larger than " + std::to_string(grenzen.bytesVerzeichnis) + " bytes");
    // Added in 64 bits, so the sum can't wrap. A directory at 900 with 100 bytes needs its end
    // record at exactly 1000; an archive with data put in front of it, its offsets left unchanged,
    // fails here.
    if (std::uint64_t{versatz} + groesse != anfang + o)
        return kaputt("the central directory does not end where its end record begins");
    return Endsatz{{versatz, groesse}, anzahl};
}

std::variant<std::vector<Zipeintrag>, Paketfehler> leseVerzeichnis(std::span<const std::uint8_t> b,
                                                                   const Endsatz& endsatz)
{
    std::vector<Zipeintrag> eintraege;
    std::size_t o = 0;
    for (std::size_t i = 0; i < endsatz.anzahl; ++i) {
        // The fixed part must fit before any field is read; the name, extra field and comment are
        // checked through ende afterwards.
        if (o + ZentralFest > b.size() || u32(b, o) != SigZentral)
            return kaputt("broken central directory");
        const std::size_t nameLaenge = u16(b, o + 28), ende = o + ZentralFest + nameLaenge + u16(b, o + 30) + u16(b, o + 32);
        if (ende > b.size())
            return kaputt("broken central directory");
        Zipeintrag e;
        e.name.assign(reinterpret_cast<const char*>(b.data() + o + ZentralFest), nameLaenge);
        // The upper byte of the "made by" version names the system; 3 is Unix, and only then is
        // the upper half of the attributes taken as a file mode.
        const std::uint8_t gemachtAuf = b[o + 5];
        e.flags = u16(b, o + 8);
        e.methode = u16(b, o + 10);
        e.crc = u32(b, o + 16);
        e.gepackt = u32(b, o + 20);
        e.ungepackt = u32(b, o + 24);
        const std::uint32_t attribute = u32(b, o + 38);
        e.lokal = u32(b, o + 42);
        if (e.gepackt == 0xFFFFFFFF || e.ungepackt == 0xFFFFFFFF || e.lokal == 0xFFFFFFFF || u16(b, o + 34) == 0xFFFF)
            return kaputt("zip64 archives are not read");
        if (u16(b, o + 34) != 0)
            return kaputt("the archive spans several disks");
        if (!istUtf8(e.name))
            return Paketfehler{Art::Dateiname, zeigbar(e.name)};
        // The kind from the Unix mode when the archive was made on Unix, else from the DOS folder bit and the name.
        const std::uint32_t typ = (attribute >> 16) & 0xF000;
        // Links are tested first, so one that also has the folder bit or a trailing slash is still
        // reported as a link. A Unix mode without a type stays Datei, unless the folder bit or the
        // name says otherwise.
        if (gemachtAuf == 3 && typ == 0xA000)
            e.art = Zipeintrag::Art::Verknuepfung;
        else if ((gemachtAuf == 3 && typ == 0x4000) || (attribute & 0x10) || e.name.ends_with('/'))
            e.art = Zipeintrag::Art::Ordner;
        else if (gemachtAuf == 3 && typ != 0 && typ != 0x8000)
            e.art = Zipeintrag::Art::Sonstiges;
        e.verschluesselt = (e.flags & (Verschluesselt | Stark | Maskiert)) != 0;
        eintraege.push_back(std::move(e));
        o = ende;
    }
    // The count and the size of the directory must agree, so no entry can stand in it unread.
    if (o != b.size())
        return kaputt("the central directory holds more than its end record counts");
    return eintraege;
}

std::variant<Bereich, Paketfehler> pruefeLokalenKopf(std::span<const std::uint8_t> kopf, const Zipeintrag& e)
{
    const std::string& n = e.name;
    // The exact length is required first, because all the reads below rely on it.
    if (kopf.size() != LokalerKopfFest + n.size() || u32(kopf, 0) != SigLokal)
        return kaputt(n + ": no local header where the central directory says");
    const std::string_view name(reinterpret_cast<const char*>(kopf.data() + LokalerKopfFest), n.size());
    const bool beschreibung = (e.flags & Datenbeschreibung) != 0;
    // A zero passes only when the flags announce a data descriptor; any other value must match
    // even then. The flags are compared as well, so both headers agree on whether one follows.
    const auto gleich = [beschreibung](std::uint32_t lokal, std::uint64_t zentral) {
        return lokal == zentral || (beschreibung && lokal == 0);
    };
    if (name != n || u16(kopf, 6) != e.flags || u16(kopf, 8) != e.methode || !gleich(u32(kopf, 14), e.crc) ||
        !gleich(u32(kopf, 18), e.gepackt) || !gleich(u32(kopf, 22), e.ungepackt))
        return kaputt(n + ": its local header disagrees with the central directory");
    // The extra field's length is taken from the local header, since it may differ from the
    // central one. For a header at 100 with a 14-byte name and 28 extra bytes, the data starts at
    // 172. The size comes from the central entry, as the local one may be 0.
    return Bereich{e.lokal + LokalerKopfFest + n.size() + u16(kopf, 28), e.gepackt};
}

std::uint32_t crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes)
{
    // The inversion here undoes the one at the end of the previous call, so a file can be summed
    // in pieces with the same result as in one go. No bytes give crc back unchanged.
    std::uint32_t c = ~crc;
    for (const std::uint8_t b : bytes)
        c = CrcTabelle[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace quorvel::paket
