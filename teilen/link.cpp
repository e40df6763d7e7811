// Flights packed into links and back: varints of key runs and commands, deflated, in base64url.
#include "link.h"

#include "deflate.h"

#include "rekorde/sha256.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace quorvel::teilen {
namespace {

// Packs a flight into a URL fragment and unpacks it, and turns replay scripts into flights and
// back. The packed bytes run in a fixed order: version, flags, level (a packed date or a counted
// name), eight hash bytes, an optional player name, the deflated commands, and check bytes over
// everything before them. fragment writes that order and leseLink reads it back through Leser, so
// a change to one needs its mirror in the other. linkAusSkript builds the Fluglink that fragment
// takes, and skriptAusLink writes one out as script lines. Both directions share befehlsnummer and
// istTagesname, which keeps what is written and what is accepted in step.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view Kennung = "flug=";
constexpr std::uint8_t FlagTag = 1, FlagSpieler = 2;

// Three bytes become four characters, taken from the top of a 24-bit group; missing bytes count as
// zero.
std::string base64url(const std::vector<std::uint8_t>& b)
{
    std::string t;
    for (std::size_t i = 0; i < b.size(); i += 3) {
        const std::uint32_t n = std::uint32_t(b[i]) << 16 | (i + 1 < b.size() ? std::uint32_t(b[i + 1]) << 8 : 0) |
                                (i + 2 < b.size() ? b[i + 2] : 0);
        // A short last group gets no padding: one byte left gives 4 / 3 + 1 = 2 characters, two
        // give 8 / 3 + 1 = 3, and three or more give 4.
        const std::size_t zeichen = std::min<std::size_t>(4, (b.size() - i) * 4 / 3 + ((b.size() - i) % 3 != 0));
        for (std::size_t k = 0; k < zeichen; ++k)
            t += Alphabet[(n >> (18 - 6 * k)) & 63];
    }
    return t;
}

std::optional<std::vector<std::uint8_t>> ausBase64url(std::string_view t)
{
    // A single character left over holds 6 bits, too few for a byte, so no encoder output has this
    // length.
    if (t.size() % 4 == 1)
        return std::nullopt;
    std::vector<std::uint8_t> b;
    std::uint32_t n = 0;
    int bits = 0;
    for (const char c : t) {
        const std::size_t w = Alphabet.find(c);
        if (w == std::string_view::npos)
            return std::nullopt;
        n = n << 6 | static_cast<std::uint32_t>(w);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            b.push_back(static_cast<std::uint8_t>(n >> bits));
            // Drops the bits already handed out, so n holds only the waiting ones and can't
            // overflow however long the text is.
            n &= (1u << bits) - 1;
        }
    }
    if (n != 0) // bits after the last byte must be zero: one link per flight
        return std::nullopt;
    return b;
}

// Seven bits a byte, the lowest group first, with the top bit set on all but the last: 300 becomes
// 172, 2.
void varint(std::vector<std::uint8_t>& b, std::uint64_t n)
{
    while (n >= 128) {
        b.push_back(static_cast<std::uint8_t>(n | 128));
        n >>= 7;
    }
    b.push_back(static_cast<std::uint8_t>(n));
}

// Reads forward through bytes it doesn't own, so the buffer must outlive it. pos_ never passes the
// end, which the subtraction in text() relies on.
class Leser {
public:
    explicit Leser(std::span<const std::uint8_t> b) : b_(b) {}
    bool ende() const { return pos_ == b_.size(); }
    std::optional<std::uint8_t> byte()
    {
        if (pos_ >= b_.size())
            return std::nullopt;
        return b_[pos_++];
    }
    // Takes at most nine bytes, so a value stays below 2^63; a number that would go on into a
    // tenth byte is refused, as is one cut off by the end.
    std::optional<std::uint64_t> varint()
    {
        std::uint64_t n = 0;
        for (int schiebe = 0; schiebe < 63; schiebe += 7) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            n |= std::uint64_t(*b & 127) << schiebe;
            if ((*b & 128) == 0)
                return n;
        }
        return std::nullopt;
    }
    std::optional<std::string> text(std::size_t hoechstens)
    {
        const auto n = varint();
        // The length is compared with what is left rather than added to pos_, so a huge length
        // can't wrap round.
        if (!n || *n > hoechstens || *n > b_.size() - pos_)
            return std::nullopt;
        std::string t(b_.begin() + static_cast<std::ptrdiff_t>(pos_), b_.begin() + static_cast<std::ptrdiff_t>(pos_ + *n));
        pos_ += *n;
        return t;
    }
    std::span<const std::uint8_t> rest() const { return b_.subspan(pos_); }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// A level's name as a link may carry it: a plain file name, so that it names no other folder.
bool istLevelname(std::string_view n)
{
    if (n.empty() || n.size() > 64 || n.front() == '-' || n.front() == '.')
        return false;
    for (const char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'))
            return false;
    return true;
}

// A player's name: no control characters, no line breaks (it stands in a script's comment).
bool istSpielername(std::string_view n)
{
    if (n.size() > MaxSpielerLaenge)
        return false;
    // Through unsigned char, because the bytes of UTF-8 letters such as "ü" are negative where
    // char is signed and would count as control characters.
    for (const char c : n)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return false;
    return true;
}

// The link's last bytes: the start of the SHA-256 of the others. A character changed in transit (a chat
// that cut or rewrote it) then shows as a damaged link, never as another flight. It guards against
// damage, not forgery: what a flight comes to is what the rules make of it when it is replayed.
constexpr std::size_t Pruefbytes = 4;
// Takes the first eight hex digits, two to a byte.
std::array<std::uint8_t, Pruefbytes> pruefsumme(std::span<const std::uint8_t> bytes)
{
    const std::string hex = rekorde::sha256(bytes);
    std::array<std::uint8_t, Pruefbytes> p{};
    for (std::size_t i = 0; i < Pruefbytes; ++i)
        p[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return p;
}

// For n from 0 up: 5 gives "05", 12 stays "12".
std::string zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A commands's number in the table of menu commands (the script word's).
std::optional<std::size_t> befehlsnummer(Befehl b)
{
    // The index itself goes into links, so moving rows of the table gives existing links other
    // commands. Loading a level has no number because the level stands in the link's head, and a
    // row without a script word couldn't be written back as a script.
    for (std::size_t i = 0; i < Befehlstabelle.size(); ++i)
        if (Befehlstabelle[i].befehl == b && b != Befehl::Levelladen && !Befehlstabelle[i].skriptwort.empty())
            return i;
    return std::nullopt;
}

} // namespace

std::string kurzHash(std::string_view sha256) { return std::string(sha256.substr(0, 16)); }

// Checks the shape and rough ranges, not the calendar: "tag-2026-02-31" passes. The year can't
// start with 0, so it comes back with four digits when leseLink rebuilds the name from a number.
bool istTagesname(std::string_view n)
{
    if (n.size() != 14 || !n.starts_with("tag-") || n[8] != '-' || n[11] != '-')
        return false;
    for (const std::size_t i : {4u, 5u, 6u, 7u, 9u, 10u, 12u, 13u})
        if (n[i] < '0' || n[i] > '9')
            return false;
    const int monat = (n[9] - '0') * 10 + (n[10] - '0'), tag = (n[12] - '0') * 10 + (n[13] - '0');
    return monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31 && n[4] != '0';
}

// Expects a link as linkAusSkript or leseLink makes it: at least 16 hex digits in hash, or
// std::stoi or substr throws, and only menu commands that befehlsnummer knows, since its result is
// used unchecked.
std::string fragment(const Fluglink& link)
{
    std::vector<std::uint8_t> b{static_cast<std::uint8_t>(LinkVersion)};
    const bool tag = istTagesname(link.level);
    b.push_back(static_cast<std::uint8_t>((tag ? FlagTag : 0) | (link.spieler.empty() ? 0 : FlagSpieler)));
    if (tag) {
        const int jahr = std::stoi(link.level.substr(4, 4)), monat = std::stoi(link.level.substr(9, 2)),
                  t = std::stoi(link.level.substr(12, 2));
        // Mixed radix, with room for months 0 to 12 and days 0 to 31: 2026-12-18 gives (2026 * 13
        // + 12) * 32 + 18 = 843218, three bytes as a varint instead of a counted name of 15.
        varint(b, (std::uint64_t(jahr) * 13 + std::uint64_t(monat)) * 32 + std::uint64_t(t));
    } else {
        varint(b, link.level.size());
        b.insert(b.end(), link.level.begin(), link.level.end());
    }
    for (std::size_t i = 0; i < 16; i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoi(link.hash.substr(i, 2), nullptr, 16)));
    if (!link.spieler.empty()) {
        varint(b, link.spieler.size());
        b.insert(b.end(), link.spieler.begin(), link.spieler.end());
    }
    // A tick run: its count, its keys and a 0; a menu command: its number and a 1.
    std::vector<std::uint8_t> folge;
    for (const skript::Skriptbefehl& c : link.befehle) {
        if (c.menue) {
            varint(folge, *befehlsnummer(*c.menue) << 1 | 1);
        } else {
            const std::uint64_t tasten = std::uint64_t(c.tasten.links) | std::uint64_t(c.tasten.rechts) << 1 |
                                         std::uint64_t(c.tasten.hoch) << 2;
            // Bit 0 stays 0 to mark a run, bits 1 to 3 are left, right and up, and the count
            // starts at bit 4: 20 ticks with right held give 20 * 16 + 4 = 324.
            varint(folge, std::uint64_t(c.perioden) << 4 | tasten << 1);
        }
    }
    const std::vector<std::uint8_t> gepackt = deflate(folge);
    b.insert(b.end(), gepackt.begin(), gepackt.end());
    // Must come last, as it covers all the bytes so far; the deflated commands need no length
    // because they fill the space up to the check.
    const std::array<std::uint8_t, Pruefbytes> pruef = pruefsumme(b);
    b.insert(b.end(), pruef.begin(), pruef.end());
    return "#" + std::string(Kennung) + base64url(b);
}

// Checks run from cheap to costly: length, marker, alphabet, check bytes, then the fields in the
// order fragment wrote them. No partly read flight is returned.
std::variant<Fluglink, std::string> leseLink(std::string_view text)
{
    if (text.size() > MaxLinkLaenge)
        return std::string("Der Link ist zu lang.");
    const std::size_t p = text.find(Kennung);
    // The marker must open the text or follow '#', ':' or '/', so a longer word that merely ends
    // in it doesn't count.
    if (p == std::string_view::npos || (p > 0 && text[p - 1] != '#' && text[p - 1] != ':' && text[p - 1] != '/'))
        return std::string("Das ist kein Link auf einen Flug (es fehlt „#flug=“).");
    std::string_view nutzlast = text.substr(p + Kennung.size());
    // None of these characters is in the alphabet, so whatever follows the link in the text is cut
    // off here instead of spoiling it.
    if (const std::size_t ende = nutzlast.find_first_of("&# \t\r\n"); ende != std::string_view::npos)
        nutzlast = nutzlast.substr(0, ende);
    const auto bytes = ausBase64url(nutzlast);
    const std::string beschaedigt = "Der Link ist beschädigt: der Flug lässt sich nicht lesen.";
    // Room for version and flags is certain after this, which is why both are read below without a
    // test.
    if (!bytes || bytes->size() < 2 + Pruefbytes)
        return beschaedigt;
    const std::span<const std::uint8_t> inhalt = std::span(*bytes).first(bytes->size() - Pruefbytes);
    const std::array<std::uint8_t, Pruefbytes> pruef = pruefsumme(inhalt);
    if (!std::equal(pruef.begin(), pruef.end(), bytes->end() - Pruefbytes))
        return beschaedigt;
    Leser l(inhalt);
    if (*l.byte() != LinkVersion)
        return std::string("Der Link stammt aus einer anderen Version von Quorvel.");
    const std::uint8_t flags = *l.byte();
    // An unknown flag could mean a field this reader would take for something else.
    if ((flags & ~(FlagTag | FlagSpieler)) != 0)
        return beschaedigt;
    Fluglink link;
    if (flags & FlagTag) {
        const auto n = l.varint();
        if (!n)
            return beschaedigt;
        // Undoes the packing in fragment: 843218 % 32 = 18, 843218 / 32 = 26350, 26350 % 13 = 12
        // and 26350 / 13 = 2026. Month and day can still come out as 0, which istTagesname
        // refuses.
        const std::uint64_t t = *n % 32, monat = *n / 32 % 13, jahr = *n / 32 / 13;
        if (jahr < 1000 || jahr > 9999)
            return beschaedigt;
        link.level = "tag-" + std::to_string(jahr) + "-" + zweistellig(int(monat)) + "-" + zweistellig(int(t));
        if (!istTagesname(link.level))
            return beschaedigt;
    } else {
        const auto name = l.text(64);
        if (!name || !istLevelname(*name))
            return beschaedigt;
        link.level = *name;
    }
    static constexpr std::string_view Hex = "0123456789abcdef";
    for (int i = 0; i < 8; ++i) {
        const auto b = l.byte();
        if (!b)
            return beschaedigt;
        link.hash += Hex[*b >> 4];
        link.hash += Hex[*b & 15];
    }
    if (flags & FlagSpieler) {
        const auto name = l.text(MaxSpielerLaenge);
        if (!name || name->empty() || !istSpielername(*name))
            return beschaedigt;
        link.spieler = *name;
    }
    const auto folge = inflate(l.rest(), MaxFlugBytes);
    if (!folge)
        return beschaedigt;
    Leser f(*folge);
    while (!f.ende()) {
        const auto n = f.varint();
        if (!n)
            return beschaedigt;
        skript::Skriptbefehl c;
        if (*n & 1) {
            const std::uint64_t nummer = *n >> 1;
            // The range is tested first because the number indexes the table; befehlsnummer then
            // refuses the rows that fragment can't write.
            if (nummer >= Befehlstabelle.size() || !befehlsnummer(Befehlstabelle[nummer].befehl))
                return beschaedigt;
            c.menue = Befehlstabelle[nummer].befehl;
        } else {
            c.tasten = {(*n >> 1 & 1) != 0, (*n >> 2 & 1) != 0, (*n >> 3 & 1) != 0};
            c.perioden = static_cast<std::int64_t>(*n >> 4);
            // A run lasts at least one tick and its count fits a signed 32-bit integer.
            if (c.perioden < 1 || c.perioden > 2147483647)
                return beschaedigt;
        }
        link.befehle.push_back(c);
    }
    return link;
}

std::variant<Fluglink, std::string> linkAusSkript(std::string_view skript, const std::filesystem::path& skriptOrdner,
                                                  const std::string& spieler)
{
    // The same test as in leseLink, so a name accepted here can also be read back from the link.
    if (!istSpielername(spieler))
        return std::string("the player's name has more than " + std::to_string(MaxSpielerLaenge) +
                           " bytes or control characters");
    Fluglink link;
    link.spieler = spieler;
    std::optional<std::filesystem::path> level;
    int nummer = 0;
    std::istringstream ein{std::string(skript)};
    std::string zeile;
    while (skript::leseSkriptzeile(ein, zeile) == skript::Zeilenstand::Zeile) {
        ++nummer;
        const skript::Skriptzeile z = skript::leseZeile(zeile);
        if (const auto* fehler = std::get_if<std::string>(&z))
            return "line " + std::to_string(nummer) + ": " + *fehler;
        const auto* c = std::get_if<skript::Skriptbefehl>(&z);
        // Lines that are neither an error nor a command are passed over, though they still count
        // in nummer for the messages.
        if (!c)
            continue;
        if (c->menue == Befehl::Levelladen) {
            if (level)
                return "line " + std::to_string(nummer) + ": a link holds the flight on one level: a second 'load'";
            if (!c->pfad)
                return "line " + std::to_string(nummer) + ": a link needs a level: 'load' without a path";
            level = std::filesystem::path(*c->pfad);
            continue;
        }
        if (!level)
            return "line " + std::to_string(nummer) + ": a link's script begins with 'load LEVEL'";
        if (c->menue && !befehlsnummer(*c->menue))
            return "line " + std::to_string(nummer) + ": '" + std::string(skript::wort(*c)) + "' can't be put in a link";
        link.befehle.push_back(*c);
    }
    if (!level)
        return std::string("the script loads no level");
    // The link keeps only the stem; the folder serves to find the file for its hash and is then
    // lost.
    if (level->extension() != ".qv" || !istLevelname(level->stem().string()))
        return "the level '" + level->string() + "' is no file NAME.qv with a plain name (letters, digits, - and _)";
    link.level = level->stem().string();
    const std::filesystem::path pfad = level->is_absolute() ? *level : skriptOrdner / *level;
    const auto hash = rekorde::sha256VonDatei(pfad.string());
    if (!hash)
        return "cannot read the level " + pfad.string();
    link.hash = kurzHash(*hash);
    return link;
}

// The player's name lands in a comment line, so it must hold no line break, or its rest would be
// read as a command; istSpielername sees to that for links read or built here.
std::string skriptAusLink(const Fluglink& link, const std::string& levelOrdner)
{
    std::string t = "# Ein geteilter Flug auf " + link.level + ".qv" + (link.spieler.empty() ? "" : " von " + link.spieler) +
                    " (Level-SHA-256 " + link.hash + "…).\n";
    t += std::string(zeileVon(Befehl::Levelladen).skriptwort) + " " + (levelOrdner.empty() ? "" : levelOrdner + "/") +
         link.level + ".qv\n";
    for (const skript::Skriptbefehl& c : link.befehle) {
        if (c.menue)
            t += std::string(skript::wort(c)) + "\n";
        else
            t += "tick " + std::to_string(c.perioden) + " " + skript::tastenWort(c.tasten) + "\n";
    }
    return t;
}

std::string teiltext(std::string_view levelName, std::string_view medaille, std::int64_t takte, std::int32_t geld,
                     std::string_view adresse)
{
    // 821 ticks are 4105 hundredths and print as "41,05"; without zweistellig it would read
    // "41,5".
    const std::int64_t hundertstel = takte * 5; // 50 ms a tick
    std::string t = "Quorvel · " + std::string(levelName);
    if (!medaille.empty())
        t += " · " + std::string(medaille);
    t += " · " + std::to_string(hundertstel / 100) + "," + zweistellig(int(hundertstel % 100)) + " s · Geld " +
         std::to_string(geld) + " · " + std::string(adresse);
    return t;
}

} // namespace quorvel::teilen
