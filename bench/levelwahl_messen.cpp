// quorvel-levelwahl-messen: how long "Extras → Levelwahl…" takes to open with all its tiles, and to paint every thumbnail.
//
//   build/bench/quorvel-levelwahl-messen [RUNS] [LEVELS_FOLDER] [OWN_LEVELS]
//
// A main window on Qt's platform (offscreen unless QT_QPA_PLATFORM says otherwise), its data and
// settings in a temporary folder. The chooser lists the levels of LEVELS_FOLDER (default the
// source tree's) and OWN_LEVELS copies of them among the player's own levels (default 0; each copy
// is another level, its own hash). Each run makes a new window and opens the chooser from its menu
// item: "open" is the time until the window is on screen with every tile painted (thumbnails not
// yet painted show a placeholder), "thumbnails" until the last thumbnail is painted, "again" the
// chooser closed and opened a second time in the same window. The par store lives through all
// runs, as the player's does: the first run finds the par flights out of sight, the later ones
// know them. Medians over RUNS (default 15) are printed after the first run's figures.
#include "ui/anwendung.h"
#include "ui/extras.h"
#include "ui/hauptfenster.h"
#include "ui/levelwahlfenster.h"
#include "ui/levelweg.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace quorvel;
namespace fs = std::filesystem;

namespace {

// Notes when the tile field has painted.
class Malwaechter final : public QObject {
public:
    bool gemalt = false;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && empfaenger->objectName() == QLatin1String("Kachelfeld"))
            gemalt = true;
        return false;
    }
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Runs the event loop until bedingung holds; the milliseconds since start.
template <typename F>
double bis(const QElapsedTimer& uhr, F bedingung)
{
    while (!bedingung()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (uhr.elapsed() > 60000) {
            std::fprintf(stderr, "gave up after 60 s\n");
            std::exit(1);
        }
    }
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 15;
    const fs::path levels = argc > 2 ? argv[2] : QUORVEL_LEVELS_DIR;
    const int kopien = argc > 3 ? std::atoi(argv[3]) : 0;
    QTemporaryDir ordner;
    if (!ordner.isValid() || laeufe < 1 || kopien < 0)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner.path()));
    static QtMessageHandler weiter = nullptr;
    weiter = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (weiter)
            weiter(art, kontext, text);
    });
    QApplication anwendung(argc, argv);
    ui::richteAnwendungEin(anwendung);

    // The player's own levels: copies, each made another level by a comment line of its own.
    const fs::path eigene = QFile::encodeName(ordner.filePath(QStringLiteral("daten/quorvel/levels"))).toStdString();
    fs::create_directories(eigene);
    std::vector<fs::path> vorlagen;
    for (const fs::directory_entry& e : fs::directory_iterator(levels))
        if (e.path().extension() == ".qv")
            vorlagen.push_back(e.path());
    std::sort(vorlagen.begin(), vorlagen.end());
    for (int i = 0; i < kopien && !vorlagen.empty(); ++i) {
        const fs::path& vorlage = vorlagen[static_cast<std::size_t>(i) % vorlagen.size()];
        const fs::path kopie = eigene / ("kopie-" + std::to_string(i) + ".qv");
        fs::copy_file(vorlage, kopie, fs::copy_options::overwrite_existing);
        std::FILE* datei = std::fopen(kopie.c_str(), "a");
        std::fprintf(datei, "; Kopie %d\n", i);
        std::fclose(datei);
        for (const char* endung : {".jpg", ".bmp"}) {
            const fs::path bild = fs::path(vorlage).replace_extension(endung);
            if (fs::exists(bild))
                fs::copy_file(bild, eigene / bild.filename(), fs::copy_options::skip_existing);
        }
    }

    std::vector<double> oeffnen, vorschauen, nochmal;
    std::size_t kacheln = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        ui::Hauptfenster fenster(QStringLiteral("Quorvel"));
        fenster.show();
        QApplication::processEvents();
        ui::Levelweg& weg = fenster.extras().levelweg();
        kampagne::Orte orte = weg.orte();
        orte.mitgeliefert = levels;
        weg.setzeOrte(orte, QFile::encodeName(ordner.filePath(QStringLiteral("daten/quorvel/par"))).toStdString());
        Malwaechter waechter;
        anwendung.installEventFilter(&waechter);

        QElapsedTimer uhr;
        uhr.start();
        weg.aktion().trigger();
        ui::Levelwahlfenster& wahl = *weg.wahlfenster();
        oeffnen.push_back(bis(uhr, [&] { return wahl.isVisible() && waechter.gemalt; }));
        vorschauen.push_back(bis(uhr, [&] { return wahl.feld().fehlendeVorschauen() == 0; }));
        kacheln = static_cast<std::size_t>(wahl.feld().anzahlKacheln());

        wahl.reject();
        QApplication::processEvents();
        waechter.gemalt = false;
        uhr.restart();
        weg.aktion().trigger();
        nochmal.push_back(bis(uhr, [&] { return wahl.isVisible() && waechter.gemalt; }));
        anwendung.removeEventFilter(&waechter);
        if (lauf == 0)
            std::printf("first run: open %.1f ms, thumbnails %.1f ms, again %.1f ms\n", oeffnen[0], vorschauen[0],
                        nochmal[0]);
    }
    std::printf("%zu tiles, %d runs (medians): open %.1f ms, thumbnails %.1f ms, again %.1f ms\n", kacheln, laeufe,
                median(oeffnen), median(vorschauen), median(nochmal));
    return 0;
}
