// quorvel-rekorde-speicher: the main window's resident memory while it records 1000 games, with the ghost flying.
//
//   build/bench/quorvel-rekorde-speicher [GAMES] [LEVELS_FOLDER]
//
// One window on Qt's offscreen platform, its data and settings in a temporary folder, the crash
// freeze 0: GAMES games (default 1000) are played by driving the window's commands and ticks.
// Every tenth game wins 04-stapel with its winning script's keys (each win is checked by the
// rules, the first is a best, and the ghost flies it in every later game); the others fly 200
// ticks of random keys and are broken off, or lost. VmRSS is printed after the first 100 games
// and then every 100; the run fails (exit 1) when it grew by more than 1 MB from game 100 to the
// last, or when the record folder holds more than 50 games and the bests.
#include "rekorde/skriptfolge.h"
#include "ui/anwendung.h"
#include "ui/einstellungen.h"
#include "ui/aufnahme.h"
#include "ui/extras.h"
#include "ui/geistflug.h"
#include "ui/spielablauf.h"
#include "ui/gewinnfenster.h"
#include "ui/hauptfenster.h"
#include "ui/meldungsfilter.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

long rssKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.starts_with("VmRSS:"))
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

std::vector<skript::Tasten> siegTasten(const std::string& skript)
{
    std::ifstream ein(skript);
    std::stringstream text;
    text << ein.rdbuf();
    rekorde::GelesenesSkript s = rekorde::leseSkript(text.str(), skript, {});
    if (!s.folge) {
        std::fprintf(stderr, "%s\n", s.fehler.c_str());
        std::exit(2);
    }
    std::vector<skript::Tasten> tasten;
    while (const auto b = s.folge->naechster())
        if (!b->menue)
            tasten.push_back(b->tasten);
    return tasten;
}

} // namespace

int main(int argc, char* argv[])
{
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::string levels = argc > 2 ? argv[2] : QUORVEL_LEVELS_DIR;
    QTemporaryDir ordner;
    if (!ordner.isValid() || spiele < 100)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner.path()));
    // The offscreen platform can't pass size hints on or raise a window; that is no fault of the game.
    ui::verwirfMeldungen([](QtMsgType, const char*, const QString& text) {
        return text.startsWith(QLatin1String("This plugin does not support"));
    });
    QApplication anwendung(argc, argv);
    ui::richteAnwendungEin(anwendung);
    ui::Hauptfenster fenster(QStringLiteral("Quorvel"));
    fenster.show();
    QApplication::processEvents();
    fenster.umgebung().frostLaenge = 0;
    skript::Tasten tasten;
    fenster.umgebung().tastenquelle = [&tasten](Pfeil p) { return tasten.an(p); };
    // "Verloren!" is closed as it opens.
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    schliesser.start(5);
    const std::string level = levels + "/04-stapel.qv";
    fenster.umgebung().dateiwahl = [&level] { return std::optional(level); };
    fenster.extras().geistflug().setzeGeist(true);
    const std::vector<skript::Tasten> sieg = siegTasten(levels + "/04-stapel-sieg.txt");
    std::mt19937 zufall(42);

    long nach100 = 0;
    long ticks = 0;
    for (int spiel = 1; spiel <= spiele; ++spiel) {
        fenster.ablauf().fuehreAus(Befehl::Levelladen);
        fenster.ablauf().fuehreAus(Befehl::Spielstarten);
        fenster.ablauf().lasseTaktLaufen(false);
        if (spiel % 10 == 1) {
            for (const skript::Tasten& t : sieg) {
                tasten = t;
                fenster.ablauf().takt();
                ++ticks;
            }
        } else {
            for (int i = 0; i < 200 && fenster.ablauf().spiel().anzeige().timerAn; ++i) {
                const unsigned z = zufall();
                tasten = {(z & 1) != 0, (z & 2) != 0, (z & 12) != 0};
                fenster.ablauf().takt();
                ++ticks;
            }
            fenster.ablauf().fuehreAus(Befehl::Spielabbrechen);
        }
        fenster.extras().aufnahme().speichereAusstehende();
        fenster.gewinnfenster().hide();
        QApplication::processEvents();
        if (spiel % 100 == 0) {
            const long rss = rssKb();
            if (spiel == 100)
                nach100 = rss;
            std::printf("after %4d games: VmRSS %ld kB\n", spiel, rss);
            std::fflush(stdout);
        }
    }
    const long ende = rssKb();
    std::size_t dateien = 0;
    const std::string fluege = QFile::encodeName(ordner.filePath(QStringLiteral("daten/quorvel/fluege"))).toStdString();
    for (const auto& e : std::filesystem::directory_iterator(fluege))
        dateien += e.is_regular_file();
    const auto bestleistungen = fenster.extras().aufnahme().flugbuch().bestleistungen();
    std::printf("%ld ticks; growth from game 100 to game %d: %+ld kB; record folder: %zu files (%zu holding a "
                "best); last error: '%s'\n",
                ticks, spiele, ende - nach100, dateien, bestleistungen.size(),
                fenster.extras().aufnahme().letzterFehler().toStdString().c_str());
    const bool gut = ende - nach100 <= 1024 && dateien <= rekorde::Flugbuch::LetzteFluege + 2 * bestleistungen.size();
    fenster.close();
    return gut ? 0 : 1;
}
