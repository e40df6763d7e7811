// Fuzz target: a record file of any content, as the store lists it and as a script that is checked, watched or flown as a ghost.
#include "hilfe.h"

#include "rekorde/flugbuch.h"
#include "rekorde/geist.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"

#include "skript/zeilentext.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace quorvel;
using namespace quorvel::rekorde;

// A record may ask for 2147483647 periods in one line; the target plays at most this many.
constexpr std::int64_t MaxPerioden = 4000;

const std::filesystem::path& ordner()
{
    static const std::filesystem::path pfad = [] {
        const test::TempOrdner& o = fuzz::eigenerOrdner();
        o.schreibe("level.qv", "[2]\nLeft=340\ntop=100\n[9]\nLeft=600\ntop=400\n[Kollision]\nAnzahl=0\n"
                               "0_l=0\n0_t=300\n0_r=200\n0_b=320\n");
        std::filesystem::create_directory(o.pfad() / "fluege");
        return o.pfad();
    }();
    return pfad;
}

// Periods and loads of the script, and whether it loads a file outside the folder.
bool klein(const Skriptfolge& f)
{
    Skriptfolge folge = f;
    std::int64_t perioden = 0;
    while (const auto b = folge.naechster()) {
        if (!b->menue && ++perioden > MaxPerioden)
            return false;
        const std::string relativ = b->pfad ? std::filesystem::path(*b->pfad).lexically_relative(ordner()).string() : "";
        if (relativ.find('/') != std::string::npos)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    // The header: what it says is well formed, and written anew it reads the same.
    const std::optional<Kopf> kopf = leseKopf(text);
    if (kopf) {
        QUORVEL_PRUEFE(kopf->datum.size() == 24 && kopf->datum.ends_with('Z'), kopf->datum);
        QUORVEL_PRUEFE(kopf->sha256.empty() || kopf->sha256.size() == 64, kopf->sha256);
        QUORVEL_PRUEFE(kopf->ergebnis.takte >= 0, fuzz::zumZeigen(text));
        Flug flug;
        flug.levelPfad = (ordner() / "level.qv").string();
        flug.kopf = *kopf;
        Kopf erwartet = *kopf;
        erwartet.level = std::string(trimmeZeile(alsKommentar(kopf->level)));
        QUORVEL_PRUEFE(leseKopf(skriptText(flug)) == erwartet, fuzz::zumZeigen(text));
    }

    // In the store's folder: listed exactly when its header reads, never removed unless listed.
    const std::filesystem::path datei = ordner() / "fluege" / "flug-fuzz.txt";
    {
        std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
        aus << text;
    }
    Flugbuch buch(ordner() / "fluege", [] { return std::string("2000-01-01T00:00:00.000Z"); });
    const std::vector<Eintrag> fluege = buch.fluege();
    QUORVEL_PRUEFE(fluege.size() == (kopf ? 1u : 0u), fuzz::zumZeigen(text));
    for (const Bestleistung& b : buch.bestleistungen())
        QUORVEL_PRUEFE(b.eintrag.kopf.geprueft && b.eintrag.kopf.ergebnis.ausgang == Ausgang::Gewonnen, "best");
    std::filesystem::remove(datei);

    // As a script: checked by the rules, and flown as a ghost on the folder's level.
    GelesenesSkript skript = leseSkript(text, "flug.txt", ordner());
    QUORVEL_PRUEFE(skript.folge || skript.fehler.starts_with("flug.txt:"), skript.fehler);
    if (!skript.folge || !klein(*skript.folge))
        return 0;
    if (const std::optional<Flug> flug = spieleNach(*skript.folge))
        QUORVEL_PRUEFE(flug->takte() == flug->kopf.ergebnis.takte, "ticks counted twice alike");
    Geist geist(*skript.folge, (ordner() / "level.qv").string());
    for (std::int64_t i = 0; i <= MaxPerioden && geist.fliegt(); ++i)
        geist.schritt();
    QUORVEL_PRUEFE(!geist.fliegt(), "a ghost's flight ends with its script");
    return 0;
}
