// quorvel-medaillen-messen: how far from the par flight a flight that wins lands, the figures the medal ratios stand on.
//
//   build/bench/quorvel-medaillen-messen [TRIALS] [SHARE_PERCENT] [LEVELS_FOLDER]
//
// For each level "NN-name.qv" of LEVELS_FOLDER (default the source tree's) with its par flight
// "NN-name-par.txt" and its winning script "NN-name-sieg.txt", played through the rules:
//   - the par flight's ticks;
//   - the winning script's ticks and their ratio to par (a flight flown by hand, with room to spare);
//   - TRIALS (default 200) copies of the par flight, and as many of the winning script, with
//     SHARE_PERCENT (default 5) of their key changes moved by one tick, earlier or later (a fixed
//     seed per level, so every run prints the same): how many still win, and the ratio to par of
//     those that do. A flight with room to spare survives a hand's small errors; the par flight
//     does not;
//   - the par flight with each of its key changes moved by one tick, one at a time: how many
//     still win, and how many of those win slower than par.
// Then the ratios of the winning scripts sorted, and the medal each would get by
// kampagne::medailleFuer.
#include "kampagne/medaille.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quorvel;

struct Zeile {
    std::string text;
    long takte = -1; // a "tick N KEYS" line: N; else -1
    std::string tasten;
};

std::vector<Zeile> zerlege(const std::string& text)
{
    std::vector<Zeile> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) {
        Zeile zeile{z, -1, {}};
        if (z.rfind("tick ", 0) == 0) {
            std::istringstream teile(z.substr(5));
            long n = 0;
            if (teile >> n) {
                zeile.takte = n;
                teile >> zeile.tasten;
            }
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::string setzeZusammen(const std::vector<Zeile>& zeilen)
{
    std::string text;
    for (const Zeile& z : zeilen)
        text += z.takte < 0 ? z.text + '\n'
                            : "tick " + std::to_string(z.takte) + (z.tasten.empty() ? "" : " " + z.tasten) + '\n';
    return text;
}

// The first game's result: its ticks when it wins, else -1.
long siegTakte(const std::string& text, const std::filesystem::path& ordner)
{
    rekorde::GelesenesSkript s = rekorde::leseSkript(text, "messung", ordner);
    if (!s.folge)
        return -1;
    const std::optional<rekorde::Flug> flug = rekorde::spieleNach(std::move(*s.folge), 200000);
    if (!flug || flug->kopf.ergebnis.ausgang != rekorde::Ausgang::Gewonnen)
        return -1;
    return static_cast<long>(flug->kopf.ergebnis.takte);
}

std::string liesDatei(const std::filesystem::path& pfad)
{
    std::string fehler;
    const std::optional<std::string> text = rekorde::leseSkriptdatei(pfad, fehler);
    return text ? *text : std::string();
}

// The par flight with share percent of its key changes (the boundaries between two tick lines)
// moved by one tick.
std::string verschiebe(const std::vector<Zeile>& zeilen, const double anteil, std::mt19937& zufall)
{
    std::vector<Zeile> neu = zeilen;
    std::vector<std::size_t> grenzen; // index of the first line of each pair of neighbouring tick lines
    for (std::size_t i = 0; i + 1 < neu.size(); ++i)
        if (neu[i].takte > 0 && neu[i + 1].takte > 0)
            grenzen.push_back(i);
    std::uniform_real_distribution<double> wurf(0.0, 1.0);
    for (const std::size_t i : grenzen) {
        if (wurf(zufall) >= anteil)
            continue;
        const long richtung = wurf(zufall) < 0.5 ? -1 : 1; // -1: the change comes a tick earlier
        if (neu[i].takte + richtung >= 1 && neu[i + 1].takte - richtung >= 1) {
            neu[i].takte += richtung;
            neu[i + 1].takte -= richtung;
        }
    }
    return setzeZusammen(neu);
}

struct Versuche {
    int siege = 0;
    double beste = 0;
    double schlechteste = 0;
};

// versuche perturbed copies of a script against par: how many win, the best and worst ratio of those that do.
Versuche versuche(const std::string& text, const long par, const int anzahl, const double anteil,
                  const std::filesystem::path& ordner, const std::string& samen)
{
    const std::vector<Zeile> zeilen = zerlege(text);
    std::mt19937 zufall(static_cast<unsigned>(std::hash<std::string>{}(samen) & 0xffffffffu));
    Versuche v;
    for (int i = 0; i < anzahl; ++i) {
        const long t = siegTakte(verschiebe(zeilen, anteil, zufall), ordner);
        if (t < 0)
            continue;
        const double q = static_cast<double>(t) / par;
        v.beste = v.siege == 0 ? q : std::min(v.beste, q);
        v.schlechteste = v.siege == 0 ? q : std::max(v.schlechteste, q);
        ++v.siege;
    }
    return v;
}

// Every key change of a script moved by one tick, earlier and later, one at a time: how many of
// these flights still win, and how many of those win slower than par.
struct Einzeln {
    int versucht = 0;
    int siege = 0;
    int langsamer = 0;
};
Einzeln einzeln(const std::string& text, const long par, const std::filesystem::path& ordner)
{
    const std::vector<Zeile> zeilen = zerlege(text);
    Einzeln e;
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        if (zeilen[i].takte <= 0 || zeilen[i + 1].takte <= 0)
            continue;
        for (const long richtung : {-1L, 1L}) {
            if (zeilen[i].takte + richtung < 1 || zeilen[i + 1].takte - richtung < 1)
                continue;
            std::vector<Zeile> neu = zeilen;
            neu[i].takte += richtung;
            neu[i + 1].takte -= richtung;
            ++e.versucht;
            const long t = siegTakte(setzeZusammen(neu), ordner);
            if (t < 0)
                continue;
            ++e.siege;
            if (t > par)
                ++e.langsamer;
        }
    }
    return e;
}

const char* medaillenWort(kampagne::Medaille m)
{
    switch (m) {
    case kampagne::Medaille::Keine: return "-";
    case kampagne::Medaille::Bronze: return "Bronze";
    case kampagne::Medaille::Silber: return "Silber";
    case kampagne::Medaille::Gold: return "Gold";
    case kampagne::Medaille::Autopilot: return "Autopilot";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    const int anzahl = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const double anteil = (argc > 2 ? std::atof(argv[2]) : 5.0) / 100.0;
    const std::filesystem::path ordner = argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::path(QUORVEL_LEVELS_DIR);

    std::vector<std::filesystem::path> levels;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        if (e.path().extension() == ".qv" && std::filesystem::exists(ordner / (e.path().stem().string() + "-par.txt")))
            levels.push_back(e.path());
    std::sort(levels.begin(), levels.end());

    std::printf("%d trials a level, %.1f %% of the key changes moved by one tick\n\n", anzahl, anteil * 100);
    std::printf("%-16s %6s %6s %6s | %-22s | %-22s | %s\n", "", "", "", "", "perturbed par flight",
                "perturbed winning scr.", "one change of par moved");
    std::printf("%-16s %6s %6s %6s | %8s %6s %6s | %8s %6s %6s | %7s %3s\n", "level", "par", "sieg", "ratio", "wins",
                "best", "worst", "wins", "best", "worst", "wins", "slower");
    struct Quote { double quote; std::string name; long sieg; long par; };
    std::vector<Quote> quoten;
    int siegeGesamt = 0;
    int siegeHand = 0;
    int einzelnVersucht = 0;
    int einzelnSiege = 0;
    int einzelnLangsamer = 0;
    int versucheGesamt = 0;
    for (const std::filesystem::path& level : levels) {
        const std::string name = level.stem().string();
        const std::string parText = liesDatei(ordner / (name + "-par.txt"));
        const long par = siegTakte(parText, ordner);
        const std::string siegText = liesDatei(ordner / (name + "-sieg.txt"));
        const long sieg = siegText.empty() ? -1 : siegTakte(siegText, ordner);
        if (par <= 0) {
            std::printf("%-16s par flight does not win\n", name.c_str());
            continue;
        }
        const Versuche p = versuche(parText, par, anzahl, anteil, ordner, name);
        const Versuche h = sieg > 0 ? versuche(siegText, par, anzahl, anteil, ordner, name + "-sieg") : Versuche{};
        const int siege = p.siege;
        const Einzeln e = einzeln(parText, par, ordner);
        einzelnVersucht += e.versucht;
        einzelnSiege += e.siege;
        einzelnLangsamer += e.langsamer;
        siegeHand += h.siege;
        siegeGesamt += siege;
        versucheGesamt += anzahl;
        const double quote = sieg > 0 ? static_cast<double>(sieg) / par : 0;
        if (sieg > 0)
            quoten.push_back({quote, name, sieg, par});
        std::printf("%-16s %6ld %6ld %6.2f | %4d/%-3d %6.3f %6.3f | %4d/%-3d %6.3f %6.3f | %3d/%-3d %3d\n", name.c_str(),
                    par, sieg, quote, p.siege, anzahl, p.beste, p.schlechteste, h.siege, anzahl, h.beste,
                    h.schlechteste, e.siege, e.versucht, e.langsamer);
    }
    std::printf("\nperturbed par flights that still win: %d of %d (%.1f %%)\n", siegeGesamt, versucheGesamt,
                versucheGesamt ? 100.0 * siegeGesamt / versucheGesamt : 0.0);
    std::printf("perturbed winning scripts that still win: %d of %d (%.1f %%)\n", siegeHand, versucheGesamt,
                versucheGesamt ? 100.0 * siegeHand / versucheGesamt : 0.0);
    std::printf("par flights with one key change moved by a tick that still win: %d of %d (%.1f %%), slower than par: %d\n",
                einzelnSiege, einzelnVersucht, einzelnVersucht ? 100.0 * einzelnSiege / einzelnVersucht : 0.0,
                einzelnLangsamer);

    std::sort(quoten.begin(), quoten.end(), [](const Quote& a, const Quote& b) { return a.quote < b.quote; });
    std::printf("\nwinning scripts against par, sorted, and the medal each gets now:\n");
    for (std::size_t i = 0; i < quoten.size(); ++i) {
        std::printf("  %2zu %-16s %5.2f  %s\n", i + 1, quoten[i].name.c_str(), quoten[i].quote,
                    medaillenWort(kampagne::medailleFuer(quoten[i].sieg, quoten[i].par)));
    }
    if (!quoten.empty())
        std::printf("median %.2f\n", quoten[quoten.size() / 2].quote);
    return 0;
}
