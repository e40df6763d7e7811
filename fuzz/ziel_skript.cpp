// Fuzz target: a replay script of any content, read line by line and played through the game.
#include "hilfe.h"

#include "bild/bildladen.h"
#include "malerei/bilddatei.h"
#include "replay/lauf.h"
#include "skript/skript.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::replay;
using namespace quorvel::skript;

// A script may ask for 2147483647 periods in one line; the target plays at most this many in all,
// and loads at most this many levels, so that every input runs in milliseconds.
constexpr std::int64_t MaxPerioden = 4000;
constexpr int MaxLadungen = 8;

// A 16 x 12 bitmap of 24 bits per pixel, a colour ramp.
std::string kleineBitmap()
{
    constexpr int breite = 16, hoehe = 12;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            rgb.insert(rgb.end(), {0x80, static_cast<std::uint8_t>(y * 20), static_cast<std::uint8_t>(x * 16)});
    const std::vector<std::uint8_t> bmp = malerei::bmpBytes(rgb, breite, hoehe);
    return std::string(bmp.begin(), bmp.end());
}

// The levels a script can load, beside it in its folder.
const std::filesystem::path& skriptOrdner()
{
    static const std::filesystem::path ordner = [] {
        const test::TempOrdner& o = fuzz::eigenerOrdner();
        // The example level, with a small bitmap instead of its photo: decoding that on every
        // load would take most of the time.
        std::ifstream beispiel(std::filesystem::path(QUORVEL_BEISPIELE) / "beispiel.qv", std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(beispiel), std::istreambuf_iterator<char>()};
        const std::size_t stelle = text.find("beispiel.jpg");
        QUORVEL_PRUEFE(stelle != std::string::npos, "the example level names its picture");
        o.schreibe("beispiel.qv", text.replace(stelle, 12, "klein.bmp"));
        o.schreibe("klein.bmp", kleineBitmap());
        // Obstacles over the start, many of them by count, and one over the whole field.
        o.schreibe("hindernis.qv", "[2]\nLeft=340\ntop=60\n[Kollision]\nAnzahl=2147483647\n"
                                                "0_l=350\n0_t=0\n0_r=400\n0_b=30\n5_l=0\n5_t=0\n5_r=750\n5_b=500\n");
        o.schreibe("kaputt.qv", "[Level]\nBitmap=kaputt.bmp\n");
        o.schreibe("kaputt.bmp", "BM\x10\x00\x00\x00junk");
        o.schreibe("gif.qv", "[Level]\nBitmap=bild.gif\n");
        o.schreibe("bild.gif", "GIF89a");
        o.schreibe("leer.qv", "");
        return o.pfad();
    }();
    return ordner;
}

// Takes the program's output and checks each line as it comes: one JSON object per line,
// starting with its command, ending with the event list, without raw control characters.
// Lines are checked whole with the C library's search functions, which keeps a long game fast.
class Zeilenpruefer final : public std::streambuf {
public:
    Zeilenpruefer() { setp(puffer_.data(), puffer_.data() + puffer_.size()); }

    std::int64_t zeilen() { leere(); return zeilen_; }

protected:
    int_type overflow(const int_type zeichen) override
    {
        leere();
        if (!traits_type::eq_int_type(zeichen, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(zeichen);
            pbump(1);
        }
        return traits_type::not_eof(zeichen);
    }
    int sync() override
    {
        leere();
        return 0;
    }

private:
    void leere()
    {
        const char* anfang = pbase();
        const char* const ende = pptr();
        while (anfang < ende) {
            const char* const zeilenende = static_cast<const char*>(std::memchr(anfang, '\n', static_cast<std::size_t>(ende - anfang)));
            zeile_.append(anfang, zeilenende ? zeilenende : ende);
            if (!zeilenende)
                break;
            pruefeZeile();
            zeile_.clear();
            anfang = zeilenende + 1;
        }
        setp(puffer_.data(), puffer_.data() + puffer_.size());
    }

    void pruefeZeile()
    {
        ++zeilen_;
        static constexpr std::string_view anfang = R"({"cmd":")";
        static constexpr char steuerzeichen[] = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
                                                "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f";
        QUORVEL_PRUEFE(zeile_.starts_with(anfang), "line " + std::to_string(zeilen_) + " does not start with its command: " + zeile_);
        QUORVEL_PRUEFE(zeile_.ends_with("]}"), "line " + std::to_string(zeilen_) + " does not end with the event list: " + zeile_);
        QUORVEL_PRUEFE(std::memchr(zeile_.data(), '\0', zeile_.size()) == nullptr &&
                           std::strcspn(zeile_.c_str(), steuerzeichen) == zeile_.size(),
                       "line " + std::to_string(zeilen_) + " holds a raw control character: " + fuzz::zumZeigen(zeile_));
    }

    std::array<char, 1 << 16> puffer_{};
    std::string zeile_;
    std::int64_t zeilen_ = 0;
};

// The command written back as a script line.
std::string alsZeile(const Skriptbefehl& b)
{
    std::string text(wort(b));
    if (b.menue == Befehl::Levelladen && b.pfad)
        text += " " + *b.pfad;
    if (!b.menue)
        text += " " + std::to_string(b.perioden) + " " + tastenWort(b.tasten);
    return text;
}

// What reading the lines alone says the run must print and return.
struct Erwartung {
    std::int64_t zeilen = 0;
    int status = 0;
    std::int64_t perioden = 0;
    int ladungen = 0;
    bool fremderPfad = false;
};

Erwartung erwarte(std::string_view skript)
{
    Erwartung e;
    long nummer = 0;
    while (!skript.empty()) {
        const std::size_t ende = skript.find('\n');
        const std::string_view zeile = skript.substr(0, ende);
        skript.remove_prefix(ende == std::string_view::npos ? skript.size() : ende + 1);
        ++nummer;

        const Skriptzeile gelesen = leseZeile(zeile);
        if (std::holds_alternative<std::string>(gelesen)) {
            QUORVEL_PRUEFE(!std::get<std::string>(gelesen).empty(), "empty reason for line " + std::to_string(nummer));
            e.status = 2;
            return e;
        }
        const Skriptbefehl* const b = std::get_if<Skriptbefehl>(&gelesen);
        if (!b)
            continue;
        // Written back, the command reads the same.
        const Skriptzeile nochmal = leseZeile(alsZeile(*b));
        QUORVEL_PRUEFE(std::holds_alternative<Skriptbefehl>(nochmal) && std::get<Skriptbefehl>(nochmal) == *b,
                       "'" + fuzz::zumZeigen(zeile) + "' written back as '" + fuzz::zumZeigen(alsZeile(*b)) + "'");
        if (!b->menue) {
            QUORVEL_PRUEFE(b->perioden >= 1 && b->perioden <= 2147483647, fuzz::zumZeigen(zeile));
            e.perioden += b->perioden;
            e.zeilen += b->perioden;
            continue;
        }
        ++e.zeilen;
        if (*b->menue == Befehl::Beenden)
            return e;
        if (*b->menue == Befehl::Levelladen) {
            ++e.ladungen;
            if (b->pfad && b->pfad->find('/') != std::string::npos)
                e.fremderPfad = true;
        }
    }
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    const std::string skript(reinterpret_cast<const char*>(daten), groesse);
    const Erwartung erwartet = erwarte(skript);
    // Long games and loads of files outside the script's folder are left out.
    if (erwartet.perioden > MaxPerioden || erwartet.ladungen > MaxLadungen || erwartet.fremderPfad)
        return 0;

    std::istringstream ein(skript);
    Zeilenpruefer pruefer;
    std::ostream aus(&pruefer);
    std::ostringstream fehler;
    const int status = spieleSkript(ein, "fuzz.txt", skriptOrdner().string(), aus, fehler, ladeHintergrundbild);

    const std::string meldung = fehler.str();
    QUORVEL_PRUEFE(status == erwartet.status, "status " + std::to_string(status) + " for " + fuzz::zumZeigen(skript));
    QUORVEL_PRUEFE(pruefer.zeilen() == erwartet.zeilen, std::to_string(pruefer.zeilen()) + " lines printed, " +
                                                          std::to_string(erwartet.zeilen) + " expected for " +
                                                          fuzz::zumZeigen(skript));
    QUORVEL_PRUEFE(status == 0 ? meldung.empty() : meldung.starts_with("fuzz.txt:") && meldung.ends_with("\n"),
                   "message '" + meldung + "'");
    return 0;
}
