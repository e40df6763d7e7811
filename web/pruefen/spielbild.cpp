// quorvel-spielbild SCRIPT PERIODS PNG: the desktop window's client area, on Qt's offscreen platform, after the
// script's commands and its first PERIODS timer periods, written as a PNG: what the page's canvas must show
// after the same steps (web/pruefen/seite.test.mjs). The crash freeze takes no time; boxes must not come up.
#include "ui/einstellungen.h"
#include "ui/hauptfenster.h"
#include "ui/qt_umgebung.h"
#include "ui/spielablauf.h"
#include "ui/spielansicht.h"

#include "rekorde/skriptfolge.h"
#include "testhilfe/fenstertest.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

// The script is parsed before the window is built, so a wrong call or an unreadable script ends
// with 2; 1 means the picture had the wrong size or could not be written.
int main(int argc, char** argv)
{
    using namespace quorvel;
    if (argc != 4) {
        std::fprintf(stderr, "usage: quorvel-spielbild SCRIPT PERIODS PNG\n");
        return 2;
    }
    const test::Fenstertestumgebung umgebung;
    QApplication anwendung(argc, argv);
    const std::filesystem::path skript = std::filesystem::absolute(argv[1]);
    // Text that is no number gives 0: the loop is then skipped and the untouched window is drawn.
    const long perioden = std::atol(argv[2]);
    std::string fehler;
    // A file that can't be read becomes a result without a folge, so the one check below covers
    // reading and parsing.
    const std::optional<std::string> text = rekorde::leseSkriptdatei(skript, fehler);
    rekorde::GelesenesSkript gelesen = text ? rekorde::leseSkript(*text, skript.string(), skript.parent_path())
                                            : rekorde::GelesenesSkript{std::nullopt, fehler};
    if (!gelesen.folge) {
        std::fprintf(stderr, "quorvel-spielbild: %s\n", gelesen.fehler.c_str());
        return 2;
    }

    ui::Hauptfenster fenster(QStringLiteral("Quorvel"), std::make_unique<ui::Einstellungen>(QString()));
    ui::Spielablauf& ablauf = fenster.ablauf();
    // With the window's own timer off, only the loop's takt() calls advance the game, whatever the
    // machine's speed.
    ablauf.lasseTaktLaufen(false);
    fenster.umgebung().frostLaenge = 0;
    skript::Tasten tasten;
    // Captured by reference: each takt() sees the keys the loop assigned just before it.
    fenster.umgebung().tastenquelle = [&tasten](Pfeil p) {
        return p == Pfeil::Links ? tasten.links : p == Pfeil::Rechts ? tasten.rechts : tasten.hoch;
    };
    // Only key commands count as periods. With PERIODS 2 and the commands keys, load, keys, load,
    // the second load is not run; a script that ends early just gives fewer periods.
    for (long periode = 0; periode < perioden;) {
        const std::optional<skript::Skriptbefehl> b = gelesen.folge->naechster();
        if (!b)
            break;
        if (!b->menue) {
            tasten = b->tasten;
            ablauf.takt();
            ++periode;
        } else if (*b->menue == Befehl::Levelladen) {
            ablauf.ladeLevel(b->pfad ? std::optional(QFile::decodeName(b->pfad->c_str())) : std::nullopt);
        } else {
            ablauf.fuehreAus(*b->menue);
        }
    }
    const QImage bild = fenster.spielansicht().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // grab() yields device pixels, so a scaled display would fail this size check instead of
    // writing an enlarged picture.
    if (bild.size() != QSize(ui::Spielansicht::Breite, ui::Spielansicht::Hoehe) || !bild.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "quorvel-spielbild: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
