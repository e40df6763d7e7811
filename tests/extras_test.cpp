// The extras beyond the game itself on Qt's offscreen platform: settings, command line, Extras menu, size, sound, pause key, focus pause, gamepad, language.
#include "ui/anwendung.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/extrasmenue.h"
#include "ui/gamepad.h"
#include "ui/gewinnfenster.h"
#include "ui/groesse.h"
#include "ui/groessenwahl.h"
#include "ui/hauptfenster.h"
#include "ui/hilfe.h"
#include "ui/qt_umgebung.h"
#include "ui/spielablauf.h"
#include "ui/spielansicht.h"
#include "ui/sprache.h"
#include "sprites/sprites.h"
#include "ui/tastatur.h"
#include "ui/tastenbelegung.h"
#include "ui/tastenwahl.h"
#include "ui/leveldialog.h"
#include "ui/startoptionen.h"
#include "ui/uebersetzung.h"

#include "testhilfe/fenstertest.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// Readable failures for Qt's strings.
void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}

using namespace quorvel;
using namespace quorvel::ui;

namespace {

QString schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(inhalt);
    return pfad;
}

QByteArray liesDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

struct Pad {
    int n;
    int left;
    int top;
};

// A level file: pads and obstacles as "l t r b" rectangles.
QByteArray level(const std::vector<Pad>& pads, const std::vector<QRect>& hindernisse = {})
{
    QByteArray text;
    for (const Pad& p : pads)
        text += "[" + QByteArray::number(p.n) + "]\nLeft=" + QByteArray::number(p.left) + "\ntop=" +
                QByteArray::number(p.top) + "\n";
    text += "[Kollision]\nAnzahl=" + QByteArray::number(static_cast<int>(hindernisse.size()) - 1) + "\n";
    for (std::size_t i = 0; i < hindernisse.size(); ++i) {
        const QRect& h = hindernisse[i];
        const QByteArray k = QByteArray::number(static_cast<int>(i));
        text += k + "_l=" + QByteArray::number(h.left()) + "\n" + k + "_t=" + QByteArray::number(h.top()) + "\n" + k +
                "_r=" + QByteArray::number(h.left() + h.width()) + "\n" + k + "_b=" +
                QByteArray::number(h.top() + h.height()) + "\n";
    }
    return text;
}

QRgb rgb(const QImage& bild, int x, int y)
{
    return bild.pixel(x, y) & 0x00FFFFFFu;
}

// ---------------------------------------------------------------------------
// The settings file.

// Every extra's value as the game reads it.
struct Werte {
    int groesse;
    bool vollbild;
    bool ton;
    bool fokuspause;
    QString sprache;
    friend bool operator==(const Werte&, const Werte&) = default;
};

void PrintTo(const Werte& w, std::ostream* aus)
{
    *aus << "{groesse " << w.groesse << ", vollbild " << w.vollbild << ", ton " << w.ton << ", fokuspause "
         << w.fokuspause << ", sprache " << w.sprache.toStdString() << "}";
}

Werte lies(const Einstellungen& e)
{
    return {e.zahl(schluessel::Groesse, 1, 1, 4), e.wahrheit(schluessel::Vollbild, false),
            e.wahrheit(schluessel::Ton, true), e.wahrheit(schluessel::PauseBeiFokusverlust, false),
            e.wort(schluessel::Sprache, QStringLiteral("de"), {QStringLiteral("de"), QStringLiteral("en")})};
}

const Werte Standard{1, false, true, false, QStringLiteral("de")};

TEST(Einstellungen, OhneDateiDieStandardwerteUndGewaehltesBleibtGemerkt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("neu/quorvel/quorvel.conf"));
    {
        Einstellungen e(datei);
        EXPECT_EQ(lies(e), Standard);
        EXPECT_TRUE(e.dauerhaft());
        EXPECT_FALSE(QFile::exists(datei)) << "reading writes nothing";
        e.setze(schluessel::Groesse, 3);
        e.setze(schluessel::Ton, false);
        e.setze(schluessel::Sprache, QStringLiteral("en"));
        EXPECT_EQ(lies(e), (Werte{3, false, false, false, QStringLiteral("en")}));
        EXPECT_TRUE(e.dauerhaft());
    }
    Einstellungen wieder(datei);
    EXPECT_EQ(lies(wieder), (Werte{3, false, false, false, QStringLiteral("en")}));
}

// The folder of the settings in test mode is Qt's own, never the player's.
TEST(Einstellungen, StandardDateiImXdgKonfigurationsordner)
{
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    const QString datei = Einstellungen::standardDatei();
    EXPECT_TRUE(datei.endsWith(QStringLiteral("/quorvel/quorvel.conf"))) << datei.toStdString();
    EXPECT_TRUE(datei.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    EXPECT_TRUE(datei.contains(QStringLiteral(".qttest"))) << datei.toStdString();
}

// Whatever the file holds, a value the game can't use gives its default.
TEST(Einstellungen, KaputteWerteGebenDieStandardwerte)
{
    struct Fall {
        const char* was;
        QByteArray inhalt;
        Werte erwartet;
    };
    const Fall faelle[] = {
        {"values out of range or of the wrong kind",
         "[anzeige]\ngroesse=9\nvollbild=vielleicht\n[ton]\nan=1\n[spiel]\npauseBeiFokusverlust=ja\n[General]\nsprache=fr\n",
         Standard},
        {"negative, empty and list values", "[anzeige]\ngroesse=-2\nvollbild=\n[General]\nsprache=\"de, en\"\n", Standard},
        {"a list where a word belongs", "[General]\nsprache=de, en\n", Standard},
        {"good values after a line QSettings finds malformed", "\x01\x02 kein ini\n[ton]\nan=false\n[anzeige]\ngroesse=2\n",
         Standard},
        {"good values among lines of no meaning", "; Kommentar\n[ton]\nan=false\nunbekannt=7\n[anzeige]\ngroesse=2\n",
         Werte{2, false, false, false, QStringLiteral("de")}},
        {"a known good file", "[anzeige]\ngroesse=4\nvollbild=true\n[General]\nsprache=en\n",
         Werte{4, true, true, false, QStringLiteral("en")}},
        {"binary garbage", QByteArray("\x00\xff\xfe[[[=\n\x89PNG\r\n\x1a\n\xff\xd8\xff", 17), Standard},
        {"empty", QByteArray(), Standard},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir ordner;
        const QString datei = schreibeDatei(ordner.filePath(QStringLiteral("quorvel.conf")), f.inhalt);
        const Einstellungen e(datei);
        EXPECT_EQ(lies(e), f.erwartet);
    }
}

// A file QSettings can't read (no permission) or finds malformed is never written: the player
// may still want what is in it. The choices made meanwhile last until the game ends.
TEST(Einstellungen, UnlesbareDateiWirdNieUeberschrieben)
{
    struct Fall {
        const char* was;
        QByteArray inhalt;
        bool gesperrt;
    };
    const Fall faelle[] = {
        {"no read permission", "[anzeige]\ngroesse=3\n", true},
        {"malformed for QSettings", QByteArray("\x00\xff\xfe[[[=\n\x01garbage\nton/an=vielleicht\n", 33), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.gesperrt && ::geteuid() == 0) {
            std::cout << "left out: " << f.was << " (root reads files without read permission)\n";
            continue;
        }
        QTemporaryDir ordner;
        const QString datei = schreibeDatei(ordner.filePath(QStringLiteral("quorvel.conf")), f.inhalt);
        if (f.gesperrt) {
            ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::Permissions()));
        }
        Einstellungen e(datei);
        if (e.dauerhaft()) {
            ADD_FAILURE() << "QSettings reads this file: it is no example of one it can't";
            continue;
        }
        EXPECT_EQ(lies(e), Standard);
        e.setze(schluessel::Ton, false);
        EXPECT_FALSE(lies(e).ton) << "the choice holds while the game runs";
        QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(liesDatei(datei), f.inhalt) << "the file is left alone";
    }
}

// A settings folder that is a file, or one without write permission: the choice holds in
// memory, the game goes on.
TEST(Einstellungen, SchreibfehlerHaeltDasSpielNichtAn)
{
    QTemporaryDir ordner;
    schreibeDatei(ordner.filePath(QStringLiteral("quorvel")), "eine Datei, kein Ordner");
    Einstellungen e(ordner.filePath(QStringLiteral("quorvel/quorvel.conf")));
    EXPECT_EQ(lies(e), Standard);
    e.setze(schluessel::Groesse, 2);
    EXPECT_EQ(lies(e).groesse, 2);
    EXPECT_FALSE(e.dauerhaft());
    EXPECT_EQ(liesDatei(ordner.filePath(QStringLiteral("quorvel"))), QByteArray("eine Datei, kein Ordner"));

    if (::geteuid() == 0)
        return; // root writes into folders without write permission
    QTemporaryDir gesperrt;
    ASSERT_TRUE(QFile::setPermissions(gesperrt.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Einstellungen g(QDir(gesperrt.path()).filePath(QStringLiteral("quorvel.conf")));
    g.setze(schluessel::Sprache, QStringLiteral("en"));
    EXPECT_EQ(lies(g).sprache, QStringLiteral("en"));
    EXPECT_FALSE(g.dauerhaft());
    QFile::setPermissions(gesperrt.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---------------------------------------------------------------------------
// The command line.

TEST(Startoptionen, OptionenUndLevel)
{
    using Art = Startauswertung::Art;
    struct Fall {
        QStringList argumente;
        Art art;
        std::optional<double> zoom;
        bool vollbild;
        QString level;
        const char* imText; // a part of the text to print
    };
    const Fall faelle[] = {
        {{}, Art::Starten, std::nullopt, false, {}, ""},
        {{"level.qv"}, Art::Starten, std::nullopt, false, "level.qv", ""},
        {{"--zoom", "2"}, Art::Starten, 2, false, {}, ""},
        {{"--zoom=4", "--fullscreen", "/tmp/a b.qv"}, Art::Starten, 4, true, "/tmp/a b.qv", ""},
        {{"--fullscreen"}, Art::Starten, std::nullopt, true, {}, ""},
        {{"--", "--zoom"}, Art::Starten, std::nullopt, false, "--zoom", ""},
        {{"--zoom", "1.4"}, Art::Starten, 1.4, false, {}, ""},
        {{"--zoom", "passend"}, Art::Starten, ZoomPassend, false, {}, ""},
        {{"--zoom", "0"}, Art::Fehler, std::nullopt, false, {}, "--zoom takes a factor from 1 to 4 (such as 1.4) or 'passend', not '0'"},
        {{"--zoom", "0.5"}, Art::Fehler, std::nullopt, false, {}, "not '0.5'"},
        {{"--zoom", "1,4"}, Art::Fehler, std::nullopt, false, {}, "not '1,4'"},
        {{"--zoom", "nan"}, Art::Fehler, std::nullopt, false, {}, "not 'nan'"},
        {{"--zoom", "5"}, Art::Fehler, std::nullopt, false, {}, "not '5'"},
        {{"--zoom", "zwei"}, Art::Fehler, std::nullopt, false, {}, "not 'zwei'"},
        {{"--zoom"}, Art::Fehler, std::nullopt, false, {}, "'--zoom'"}, // Qt's text, in the language of its translator
        {{"--farbe"}, Art::Fehler, std::nullopt, false, {}, "Unknown option '--farbe'"},
        {{"-platform", "offscreen"}, Art::Fehler, std::nullopt, false, {}, "Unknown option '--platform'"},
        {{"a.qv", "b.qv"}, Art::Fehler, std::nullopt, false, {}, "one level file at most"},
        {{"--help"}, Art::Hilfe, std::nullopt, false, {}, "--zoom <N>"},
        {{"-h", "--zoom", "9"}, Art::Hilfe, std::nullopt, false, {}, "--fullscreen"},
        {{"--version"}, Art::Version, std::nullopt, false, {}, "quorvel 1.0\n"},
        {{"-v"}, Art::Version, std::nullopt, false, {}, "quorvel 1.0\n"},
    };
    for (const Fall& f : faelle) {
        const QStringList argumente = QStringList{QStringLiteral("/usr/games/quorvel")} + f.argumente;
        SCOPED_TRACE(argumente.join(QLatin1Char(' ')).toStdString());
        const Startauswertung a = werteStartoptionenAus(argumente);
        EXPECT_EQ(a.art, f.art);
        EXPECT_TRUE(a.text.contains(QString::fromUtf8(f.imText))) << a.text.toStdString();
        if (f.art == Art::Fehler) {
            EXPECT_TRUE(a.text.startsWith(QStringLiteral("quorvel: "))) << a.text.toStdString();
        }
        if (f.art != Art::Starten)
            continue;
        EXPECT_EQ(a.optionen.zoom, f.zoom);
        EXPECT_EQ(a.optionen.vollbild, f.vollbild);
        EXPECT_EQ(a.optionen.levelDatei, f.level);
    }
}

// Before the application exists, Qt's own options are still among the arguments: they are no
// error, and their letters are no short options. An option of neither kind, or one without its
// value, is an error already.
TEST(Startoptionen, HilfeUndVersionVorDerAnwendung)
{
    const auto frage = [](QStringList argumente) {
        argumente.prepend(QStringLiteral("quorvel"));
        return antwortVorDerAnwendung(argumente);
    };
    EXPECT_FALSE(frage({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("level.qv")}));
    EXPECT_FALSE(frage({QStringLiteral("-reverse"), QStringLiteral("-stylesheet"), QStringLiteral("x.qss")}));
    EXPECT_FALSE(frage({QStringLiteral("--zoom"), QStringLiteral("9")})) << "values wait for the application";
    for (const QStringList& falsch : {QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--farbe")},
                                      QStringList{QStringLiteral("-reverse"), QStringLiteral("--zoom")}}) {
        const std::optional<Startauswertung> fehler = frage(falsch);
        ASSERT_TRUE(fehler) << falsch.join(' ').toStdString();
        EXPECT_EQ(fehler->art, Startauswertung::Art::Fehler);
        EXPECT_TRUE(fehler->text.contains(falsch.constLast())) << fehler->text.toStdString();
    }
    const std::optional<Startauswertung> version =
        frage({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->art, Startauswertung::Art::Version);
    EXPECT_EQ(version->text, QStringLiteral("quorvel 1.0\n"));
    const std::optional<Startauswertung> hilfe = frage({QStringLiteral("--help")});
    ASSERT_TRUE(hilfe);
    EXPECT_EQ(hilfe->art, Startauswertung::Art::Hilfe);
    EXPECT_FALSE(hilfe->text.contains(QStringLiteral("<executable_name>")));
}

// ---------------------------------------------------------------------------
// The main window with its settings in a folder of the test's own.

class ExtrasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Every box that opens is closed with OK and its text kept.
        boxWaechter.setInterval(5);
        QObject::connect(&boxWaechter, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxen.push_back(box->windowTitle());
                boxen.push_back(box->text());
                box->accept();
            }
        });
        boxWaechter.start();
        oeffne();
    }

    void TearDown() override { fenster.reset(); }

    QString settingsDatei() const { return ordner.filePath(QStringLiteral("config/quorvel/quorvel.conf")); }

    // A new main window over the test's settings file, as the next start of the game.
    void oeffne()
    {
        fenster.reset();
        fenster = std::make_unique<Hauptfenster>(anwendungsTitel(QStringLiteral("/usr/games/quorvel")),
                                                 std::make_unique<Einstellungen>(settingsDatei()));
        fenster->umgebung().frostLaenge = 0;
        fenster->umgebung().dateiwahl = [this]() -> std::optional<std::string> {
            if (gewaehlt.isEmpty())
                return std::nullopt;
            return QFile::encodeName(gewaehlt).toStdString();
        };
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    QAction& extra(const char* name)
    {
        auto* aktion = fenster->extras().menue().menue().findChild<QAction*>(QLatin1String(name));
        if (!aktion) {
            ADD_FAILURE() << "no item " << name << " in the Extras menu";
            std::abort();
        }
        return *aktion;
    }
    QAction& befehl(Befehl b) { return fenster->aktion(b); }
    const Anzeige& anzeige() const { return fenster->ablauf().spiel().anzeige(); }

    void ladeLevel(const QByteArray& text)
    {
        gewaehlt = schreibeDatei(ordner.filePath(QStringLiteral("test.qv")), text);
        befehl(Befehl::Levelladen).trigger();
    }

    // One tick with the given arrow keys held down on the window, as a player would.
    void takt(const std::vector<Qt::Key>& tasten = {})
    {
        QWindow* w = fenster->windowHandle();
        for (Qt::Key t : tasten)
            QTest::keyPress(w, t);
        fenster->ablauf().takt();
        for (Qt::Key t : tasten)
            QTest::keyRelease(w, t);
    }

    // What the screen shows of the client area now, in device pixels, after the
    // repaints pending have run as the event loop would run them.
    QImage schirm() const
    {
        QCoreApplication::sendPostedEvents(fenster.get(), QEvent::UpdateRequest);
        const Spielansicht& feld = fenster->spielansicht();
        const QPoint ecke = feld.mapTo(fenster.get(), QPoint(0, 0));
        return fenster->screen()
            ->grabWindow(fenster->winId(), ecke.x(), ecke.y(), feld.width(), feld.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A fresh painting of the whole client area at 1x, as the game's own window shows it.
    QImage referenz() const
    {
        Spielansicht frisch(anzeige(), bilder);
        QImage bild(Spielansicht::Breite, Spielansicht::Hoehe, QImage::Format_ARGB32_Premultiplied);
        frisch.render(&bild);
        return bild.convertToFormat(QImage::Format_RGB32);
    }

    // The screen shows the 1x picture with every pixel a k x k block at ort (device pixels),
    // and black around it.
    ::testing::AssertionResult zeigtVergroessert(int k, QPoint ort) const
    {
        const QImage s = schirm();
        const QImage r = referenz();
        const QRect bild(ort, r.size() * k);
        for (int y = 0; y < s.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(s.constScanLine(y));
            const auto* quelle = y >= bild.top() && y <= bild.bottom()
                                     ? reinterpret_cast<const QRgb*>(r.constScanLine((y - ort.y()) / k))
                                     : nullptr;
            for (int x = 0; x < s.width(); ++x) {
                const bool drin = quelle && x >= bild.left() && x <= bild.right();
                const QRgb soll = drin ? quelle[(x - ort.x()) / k] & 0x00FFFFFFu : 0;
                if ((zeile[x] & 0x00FFFFFFu) != soll)
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " of the screen is " << std::hex << rgb(s, x, y) << ", not "
                           << soll << std::dec << " (k " << k << ", picture at " << ort.x() << "," << ort.y() << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The screen shows the 1x picture drawn sharp at bild device pixels at ort, black around it:
    // each device pixel lies between the colours of the game's pixels that smoothing reaches from
    // its centre (those of the picture enlarged by the next whole factor), no further.
    ::testing::AssertionResult zeigtScharf(QSize bild, QPoint ort) const
    {
        const QImage s = schirm();
        const QImage r = referenz();
        const int k = groessen::zwischenFaktor({bild.width(), bild.height()});
        // The game's pixels (first, last) that a device pixel's smoothing reaches along one axis.
        const auto reichweite = [k](int d, int bildLaenge, int spielLaenge) {
            const double t = (d + 0.5) * spielLaenge * k / bildLaenge - 0.5;
            const int von = std::clamp(static_cast<int>(std::floor(t - 0.01)), 0, spielLaenge * k - 1) / k;
            const int bis = std::clamp(static_cast<int>(std::floor(t + 1.01)), 0, spielLaenge * k - 1) / k;
            return std::pair{von, bis};
        };
        const QRect rahmen(ort, bild);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const QRgb ist = rgb(s, x, y);
                if (!rahmen.contains(x, y)) {
                    if (ist != 0)
                        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " beside the picture is not black";
                    continue;
                }
                const auto [x0, x1] = reichweite(x - ort.x(), bild.width(), r.width());
                const auto [y0, y1] = reichweite(y - ort.y(), bild.height(), r.height());
                for (const int kanal : {16, 8, 0}) {
                    int klein = 255;
                    int gross = 0;
                    for (const int qy : {y0, y1})
                        for (const int qx : {x0, x1}) {
                            const int wert = static_cast<int>((rgb(r, qx, qy) >> kanal) & 0xFF);
                            klein = std::min(klein, wert);
                            gross = std::max(gross, wert);
                        }
                    const int wert = static_cast<int>((ist >> kanal) & 0xFF);
                    if (wert < klein - 2 || wert > gross + 2)
                        return ::testing::AssertionFailure()
                               << "pixel " << x << "," << y << " is " << std::hex << ist << std::dec << ", outside "
                               << klein << " to " << gross << " of the game's pixels " << x0 << ".." << x1 << ","
                               << y0 << ".." << y1 << " (picture " << bild.width() << " x " << bild.height() << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    const Spritebilder bilder = Spritebilder::lade();
    QString gewaehlt;
    QTimer boxWaechter;
    QStringList boxen; // title and text of each box in turn

    QTemporaryDir ordner;
    std::unique_ptr<Hauptfenster> fenster;
};

// On a fresh account every extra is off or at its default, and the Extras menu comes after the
// game's own; a check mark is remembered for the next start.
TEST_F(ExtrasTest, MenueNachDenMenuesDesSpielsUndAllesAus)
{
    const QList<QAction*> menues = fenster->menuBar()->actions();
    ASSERT_EQ(menues.size(), 3);
    EXPECT_EQ(menues[2]->menu(), &fenster->extras().menue().menue());
    EXPECT_EQ(menues[2]->text(), QStringLiteral("Extras"));
    EXPECT_FALSE(extra("Vollbild").isChecked());
    EXPECT_TRUE(extra("Ton").isChecked());
    EXPECT_FALSE(extra("Fokuspause").isChecked());
    EXPECT_FALSE(QFile::exists(settingsDatei())) << "nothing is written until the player chooses";

    extra("Fokuspause").trigger();
    EXPECT_TRUE(extra("Fokuspause").isChecked());
    oeffne();
    EXPECT_TRUE(extra("Fokuspause").isChecked());
}

// A settings file that can't be used never stops the game: it starts as on a fresh account,
// plays, takes the player's choices for the run and leaves the file or folder as it was.
TEST_F(ExtrasTest, KaputteEinstellungenStartenMitDenStandardwerten)
{
    const QString konfiguration = ordner.filePath(QStringLiteral("config/quorvel"));
    struct Fall {
        const char* was;
        std::function<void()> richteEin;
        std::function<QByteArray()> zustand; // what must stay as it is
    };
    const Fall faelle[] = {
        {"binary garbage",
         [&] {
             QDir().mkpath(konfiguration);
             schreibeDatei(settingsDatei(), QByteArray("\x00\xff\xfe[[[=\n\x01\x02\nanzeige/groesse=3\n", 27));
         },
         [&] { return liesDatei(settingsDatei()); }},
        {"the settings folder is a file",
         [&] {
             QDir().mkpath(ordner.filePath(QStringLiteral("config")));
             schreibeDatei(konfiguration, "kein Ordner");
         },
         [&] { return liesDatei(konfiguration); }},
        {"the settings file is a folder", [&] { QDir().mkpath(settingsDatei()); },
         [&] { return QByteArray::number(QFileInfo(settingsDatei()).isDir()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fenster.reset();
        QDir(ordner.filePath(QStringLiteral("config"))).removeRecursively();
        f.richteEin();
        const QByteArray vorher = f.zustand();
        oeffne();
        EXPECT_EQ(fenster->spielansicht().massstab(), 0);
        EXPECT_EQ(fenster->spielansicht().size(), QSize(750, 541));
        EXPECT_TRUE(extra("Zoom1").isChecked());
        EXPECT_TRUE(extra("Ton").isChecked());
        EXPECT_TRUE(extra("Deutsch").isChecked());
        EXPECT_FALSE(extra("Vollbild").isChecked());

        extra("Ton").trigger();
        extra("Fokuspause").trigger();
        fenster->extras().groesse().setzeFaktor(2, true);
        EXPECT_FALSE(extra("Ton").isChecked()) << "the choice holds for the run";
        EXPECT_EQ(fenster->spielansicht().massstab(), massstabFuer(2, fenster->devicePixelRatioF()));
        ladeLevel(level({{2, 351, 300}}));
        befehl(Befehl::Spielstarten).trigger();
        takt({Qt::Key_Up});
        EXPECT_TRUE(befehl(Befehl::Pause).isEnabled()) << "the game plays";
        befehl(Befehl::Spielabbrechen).trigger();
        EXPECT_FALSE(fenster->extras().einstellungen().dauerhaft());
        EXPECT_EQ(f.zustand(), vorher);
    }
}

// A new extra adds its item with its handler: at the end of the menu or a submenu, its setting
// remembered, its handler run by the player's choice only.
TEST_F(ExtrasTest, WeitereEintraegeKoennenDazukommen)
{
    static constexpr Extrazeile zeile{"Probe", "Probe", nullptr, "Ctrl+Shift+X", Haken::Schalter, "probe/an", false};
    std::vector<bool> aufrufe;
    QAction& probe = fenster->extras().menue().fuegeHinzu(zeile, [&aufrufe](bool an) { aufrufe.push_back(an); });
    EXPECT_EQ(fenster->extras().menue().menue().actions().last(), &probe);
    EXPECT_EQ(&extra("Probe"), &probe);
    EXPECT_EQ(probe.shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    EXPECT_FALSE(probe.isChecked());
    probe.trigger();
    EXPECT_EQ(aufrufe, std::vector<bool>{true});
    EXPECT_TRUE(fenster->extras().einstellungen().wahrheit("probe/an", false));
    EXPECT_TRUE(Einstellungen(settingsDatei()).wahrheit("probe/an", false));
    probe.setChecked(false);
    EXPECT_EQ(aufrufe, std::vector<bool>{true}) << "a check mark set from code runs no handler";
    EXPECT_FALSE(Einstellungen(settingsDatei()).wahrheit("probe/an", true)) << "but is remembered";

    static constexpr Extrazeile auswahl{"ProbeAuswahl", "Probe 2", GroesseMenue, "", Haken::Auswahl};
    QAction& zwei = fenster->extras().menue().fuegeHinzu(auswahl);
    EXPECT_EQ(fenster->extras().menue().untermenue(GroesseMenue).actions().last(), &zwei);
    zwei.trigger();
    EXPECT_FALSE(extra("Zoom1").isChecked()) << "one choice of the submenu at a time";
}

// ---------------------------------------------------------------------------
// Size and full screen.

TEST(Groesse, MassstabUndFlaecheAufJedemBildschirm)
{
    struct Fall {
        int faktor;
        qreal dpr;
        int massstab;
        QSize flaeche;
    };
    const Fall faelle[] = {
        {1, 1.0, 1, {750, 541}},  {2, 1.0, 2, {1500, 1082}}, {3, 1.0, 3, {2250, 1623}}, {4, 1.0, 4, {3000, 2164}},
        {1, 2.0, 2, {750, 541}},  {2, 2.0, 4, {1500, 1082}}, // a whole ratio: the factor in logical pixels
        {2, 1.5, 3, {1500, 1082}}, {3, 1.5, 4, {2000, 1443}}, // 4.5 device pixels per pixel can't be square
        {2, 1.25, 2, {1200, 866}}, {4, 1.25, 5, {3000, 2164}}, {3, 1.75, 5, {2143, 1546}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.faktor) + "x at " + std::to_string(f.dpr));
        EXPECT_EQ(massstabFuer(f.faktor, f.dpr), f.massstab);
        EXPECT_EQ(flaecheFuer(f.faktor, f.dpr), f.flaeche);
        if (f.faktor > 1) {
            // The area covers the picture's device pixels, by less than one logical pixel more.
            EXPECT_GE(f.flaeche.width() * f.dpr, 750 * f.massstab - 1e-6);
            EXPECT_LT((f.flaeche.width() - 1) * f.dpr, 750 * f.massstab);
            EXPECT_GE(f.flaeche.height() * f.dpr, 541 * f.massstab - 1e-6);
            EXPECT_LT((f.flaeche.height() - 1) * f.dpr, 541 * f.massstab);
        }
    }
    EXPECT_EQ(vollbildMassstab(QSize(3840, 2130)), 3);
    EXPECT_EQ(vollbildMassstab(QSize(1920, 1050)), 1);
    EXPECT_EQ(vollbildMassstab(QSize(2560, 1410)), 2);
    EXPECT_EQ(vollbildMassstab(QSize(640, 480)), 1) << "too small a screen still shows the game";
}

// "Größe 2x" and "3x": the window as many times as large, every pixel of the game a square
// block of device pixels after every step of a game, the game itself unchanged in its 750 x 541
// area; back at 1x the game's own window again.
TEST_F(ExtrasTest, GroesseZeigtJedenPixelAlsQuadratischenBlock)
{
    const qreal dpr = fenster->devicePixelRatioF();
    const int leiste = fenster->menuBar()->height();
    for (int n : {2, 3}) {
        SCOPED_TRACE(std::to_string(n) + "x");
        // As the menu does and the command line, where the window fits the screen (elsewhere the
        // size that fits, drawn sharp; another test).
        if (!fenster->extras().groesse().passt(n))
            continue;
        fenster->extras().groesse().setzeFaktor(n, true);
        const int k = massstabFuer(n, dpr);
        Spielansicht& feld = fenster->spielansicht();
        EXPECT_EQ(feld.massstab(), k);
        EXPECT_EQ(feld.size(), flaecheFuer(n, dpr));
        if (dpr == 1.0) {
            EXPECT_EQ(feld.size(), QSize(750 * n, 541 * n));
        }
        EXPECT_EQ(fenster->size(), QSize(feld.width(), leiste + feld.height()));
        EXPECT_EQ(feld.mapTo(fenster.get(), QPoint(0, 0)), QPoint(0, leiste));
        EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize()) << "the window's size is fixed";
        EXPECT_EQ(feld.taxiRechteck(), QRect(363, 4, 25, 15)) << "the game's coordinates stay";
        ASSERT_TRUE(zeigtVergroessert(k, QPoint(0, 0)));

        ladeLevel(level({{2, 351, 300}, {3, 600, 200}}, {QRect(450, 0, 40, 80)}));
        ASSERT_TRUE(zeigtVergroessert(k, QPoint(0, 0)));
        befehl(Befehl::Spielstarten).trigger();
        const std::vector<std::vector<Qt::Key>> muster{{Qt::Key_Up}, {Qt::Key_Up, Qt::Key_Right}, {Qt::Key_Right}, {}};
        for (int i = 0; i < 60 && anzeige().lebenText != "Leben: 1"; ++i) {
            takt(muster[static_cast<std::size_t>(i / 5) % muster.size()]);
            ASSERT_TRUE(zeigtVergroessert(k, QPoint(0, 0))) << "after tick " << i;
            if (i == 20) {
                befehl(Befehl::Pause).trigger();
                ASSERT_TRUE(zeigtVergroessert(k, QPoint(0, 0))) << "PAUSE";
                befehl(Befehl::Fortsetzen).trigger();
            }
        }
        EXPECT_NE(anzeige().lebenText, "Leben: 3") << "the taxi crashed into the obstacle";
        befehl(Befehl::Spielabbrechen).trigger();
        ASSERT_TRUE(zeigtVergroessert(k, QPoint(0, 0)));
        EXPECT_EQ(Einstellungen(settingsDatei()).zahl(schluessel::Groesse, 1, 1, 4), n);
    }

    // The next start opens at the size chosen last, where it fits the screen (at a pixel ratio of
    // 1.5, 3x does not: then the largest that does).
    oeffne();
    int erwartet = 3;
    while (!fenster->extras().groesse().passt(erwartet))
        --erwartet;
    EXPECT_EQ(fenster->spielansicht().massstab(), erwartet == 1 ? 0 : massstabFuer(erwartet, dpr));
    EXPECT_TRUE(extra(("Zoom" + std::to_string(erwartet)).c_str()).isChecked());

    extra("Zoom1").trigger();
    EXPECT_EQ(fenster->spielansicht().massstab(), 0) << "drawn as the game always drew it";
    EXPECT_EQ(fenster->spielansicht().size(), QSize(750, 541));
    EXPECT_EQ(fenster->size(), QSize(750, 541 + leiste));
}

// Only the factors whose window fits the screen's free area are offered; 1x always is.
TEST_F(ExtrasTest, NurGroessenDieAufDenBildschirmPassen)
{
    const QSize frei = fenster->screen()->availableGeometry().size();
    const qreal dpr = fenster->devicePixelRatioF();
    const int leiste = fenster->menuBar()->height();
    fenster->extras().menue().untermenue(GroesseMenue).aboutToShow();
    for (int n = 1; n <= 4; ++n) {
        const QSize noetig = flaecheFuer(n, dpr) + QSize(0, leiste);
        const bool passt = n == 1 || (noetig.width() <= frei.width() && noetig.height() <= frei.height());
        EXPECT_EQ(fenster->extras().groesse().passt(n), passt) << n;
        EXPECT_EQ(extra(("Zoom" + std::to_string(n)).c_str()).isEnabled(), passt) << n;
    }
    if (dpr == 1.0 && frei == QSize(3840, 2160)) {
        EXPECT_TRUE(extra("Zoom3").isEnabled()) << "2250 x 1623 and the menu bar fit";
        EXPECT_FALSE(extra("Zoom4").isEnabled()) << "4 x 541 = 2164 rows don't";
    }

    // The same rule at start: a stored size that does not fit opens at the largest that does,
    // and stays stored for a larger screen.
    int groesste = 4;
    while (!fenster->extras().groesse().passt(groesste))
        --groesste;
    {
        Einstellungen e(settingsDatei());
        e.setze(schluessel::Groesse, 4);
    }
    oeffne();
    EXPECT_EQ(fenster->spielansicht().massstab(), groesste == 1 ? 0 : massstabFuer(groesste, dpr));
    EXPECT_TRUE(extra(("Zoom" + std::to_string(groesste)).c_str()).isChecked());
    EXPECT_LE(fenster->frameGeometry().height(), frei.height()) << "the window fits the screen";
    EXPECT_EQ(Einstellungen(settingsDatei()).zahl(schluessel::Groesse, 1, 1, 4), 4);
}

// The command line's size and full screen hold for this run only.
TEST_F(ExtrasTest, BefehlszeileWirdNichtGemerkt)
{
    Startoptionen optionen;
    optionen.zoom = 2;
    fenster->extras().wendeAn(optionen);
    EXPECT_EQ(fenster->spielansicht().massstab(), massstabFuer(2, fenster->devicePixelRatioF()));
    EXPECT_TRUE(extra("Zoom2").isChecked());
    optionen.vollbild = true;
    fenster->extras().wendeAn(optionen);
    EXPECT_TRUE(fenster->isFullScreen() || fenster->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_FALSE(QFile::exists(settingsDatei())) << "nothing is remembered";
}

// F11: the largest picture that fits, drawn sharp and centred on black below the menu bar; F11
// or Esc go back to the window as it was; out of full screen Esc does nothing.
TEST_F(ExtrasTest, VollbildMitDemGroesstenBildAufSchwarz)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QWindow* w = fenster->windowHandle();
    // 2x where it fits the screen, else 1x.
    const int n = fenster->extras().groesse().passt(2) ? 2 : 1;
    extra(("Zoom" + std::to_string(n)).c_str()).trigger();
    ladeLevel(level({{2, 351, 300}}));
    befehl(Befehl::Spielstarten).trigger();
    takt({Qt::Key_Up});

    for (const Qt::Key verlassen : {Qt::Key_F11, Qt::Key_Escape}) {
        SCOPED_TRACE(verlassen == Qt::Key_F11 ? "F11" : "Esc");
        QTest::keyClick(w, Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->isFullScreen(); }, 2000));
        EXPECT_TRUE(extra("Vollbild").isChecked());
        EXPECT_TRUE(Einstellungen(settingsDatei()).wahrheit(schluessel::Vollbild, false));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->size() == fenster->screen()->size(); }, 2000));
        EXPECT_TRUE(fenster->menuBar()->isVisible());
        const Spielansicht& feld = fenster->spielansicht();
        const QSize geraet = (QSizeF(feld.size()) * feld.devicePixelRatioF()).toSize();
        const QSize bild = vollbildBild(geraet);
        EXPECT_EQ(feld.bildgroesse(), bild);
        EXPECT_TRUE(bild.width() == geraet.width() || bild.height() == geraet.height()) << "as large as fits";
        EXPECT_LE(bild.width(), geraet.width());
        EXPECT_LE(bild.height(), geraet.height());
        const QPoint ort((geraet.width() - bild.width()) / 2, (geraet.height() - bild.height()) / 2);
        EXPECT_GT(ort.x(), 0);
        ASSERT_TRUE(zeigtScharf(bild, ort));
        takt({Qt::Key_Right});
        ASSERT_TRUE(zeigtScharf(bild, ort)) << "a tick in full screen";
        EXPECT_EQ(feld.taxiRechteck().size(), QSize(25, 15));

        QTest::keyClick(w, verlassen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->isFullScreen(); }, 2000));
        EXPECT_FALSE(extra("Vollbild").isChecked());
        EXPECT_EQ(fenster->spielansicht().massstab(), n == 1 ? 0 : massstabFuer(n, fenster->devicePixelRatioF()));
        EXPECT_EQ(fenster->spielansicht().size(), flaecheFuer(n, fenster->devicePixelRatioF()));
        EXPECT_FALSE(Einstellungen(settingsDatei()).wahrheit(schluessel::Vollbild, true));
    }
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(fenster->isFullScreen()) << "Esc enters nothing";
    EXPECT_TRUE(befehl(Befehl::Pause).isEnabled()) << "the game ran on throughout";
}

// A size that is no whole factor (1.4, Passend) is drawn sharp: every pixel of the game as wide and
// as tall as the next, whichever device pixels it falls on. Thin white lines on black show it: each
// line carries about the same amount of white, 1.4 device pixels' worth at 1.4 (plain enlarging
// would make some lines one device pixel wide and some two).
TEST_F(ExtrasTest, GroesseScharfOhneUngleicheReihen)
{
    QImage linien(Spielansicht::Breite, Spielansicht::PanelTop, QImage::Format_RGB32);
    linien.fill(Qt::black);
    const int mitte = Spielansicht::PanelTop / 2;
    // Seven pixels apart, so that the lines fall on every phase of the device pixels.
    for (int i = 5; i < Spielansicht::Breite; i += 7)
        for (int y = 0; y < mitte; ++y)
            linien.setPixel(i, y, 0xFFFFFFFFu);
    for (int i = mitte + 5; i < Spielansicht::PanelTop; i += 7)
        for (int x = 0; x < Spielansicht::Breite; ++x)
            linien.setPixel(x, i, 0xFFFFFFFFu);
    const QString bilddatei = ordner.filePath(QStringLiteral("linien.bmp"));
    ASSERT_TRUE(linien.save(bilddatei, "BMP"));
    ladeLevel("[Level]\nBitmap=" + QFile::encodeName(bilddatei) + "\n" + level({{2, 351, 300}}));

    const qreal dpr = fenster->devicePixelRatioF();
    const double faktor = 1.4;
    EXPECT_DOUBLE_EQ(fenster->extras().groesse().setzeFaktor(faktor, false), faktor);
    Spielansicht& feld = fenster->spielansicht();
    const groessen::Masse masse = groessen::bildInGeraetepixeln(faktor, dpr);
    const QSize bild(masse.breite, masse.hoehe);
    EXPECT_EQ(feld.bildgroesse(), bild);
    const groessen::Masse flaeche = groessen::flaecheFuer(faktor, dpr);
    EXPECT_EQ(feld.size(), QSize(flaeche.breite, flaeche.hoehe));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(extra(("Zoom" + std::to_string(n)).c_str()).isChecked()) << "1.4 is none of the menu's";
    EXPECT_FALSE(extra("ZoomPassend").isChecked());
    const QPoint ort = feld.bildRechteck().topLeft();
    ASSERT_TRUE(zeigtScharf(bild, ort));

    // The white of each line, across it, in device pixels, as the widget paints itself.
    const QImage s = feld.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(s.width() >= ort.x() + bild.width() && s.height() >= ort.y() + bild.height());
    const double sx = static_cast<double>(bild.width()) / Spielansicht::Breite;
    const double sy = static_cast<double>(bild.height()) / Spielansicht::Hoehe;
    const auto weiss = [&](int x, int y) { return qRed(s.pixel(ort.x() + x, ort.y() + y)) / 255.0; };
    const int zeile = static_cast<int>(mitte / 3 * sy);
    const int spalte = static_cast<int>(200.5 * sx);
    for (int i = 12; i < Spielansicht::Breite - 10; i += 7) {
        double summe = 0;
        for (int x = static_cast<int>(std::floor(i * sx)) - 3; x <= static_cast<int>(std::ceil((i + 1) * sx)) + 3; ++x)
            summe += weiss(x, zeile);
        EXPECT_NEAR(summe, sx, 0.3) << "the line in column " << i;
    }
    for (int i = mitte + 12; i < Spielansicht::PanelTop - 10; i += 7) {
        double summe = 0;
        for (int y = static_cast<int>(std::floor(i * sy)) - 3; y <= static_cast<int>(std::ceil((i + 1) * sy)) + 3; ++y)
            summe += weiss(spalte, y);
        EXPECT_NEAR(summe, sy, 0.3) << "the line in row " << i;
    }

    // A game goes on drawn sharp, only what changed repainted.
    befehl(Befehl::Spielstarten).trigger();
    for (int i = 0; i < 12; ++i) {
        takt(i % 3 == 0 ? std::vector<Qt::Key>{Qt::Key_Up, Qt::Key_Right} : std::vector<Qt::Key>{Qt::Key_Up});
        if (i % 4 == 3) {
            ASSERT_TRUE(zeigtScharf(bild, ort)) << "after tick " << i;
        }
    }
    befehl(Befehl::Spielabbrechen).trigger();

    // "Passend": the largest size that fits, kept for the next start.
    extra("ZoomPassend").trigger();
    const double passend = fenster->extras().groesse().passenderFaktor();
    EXPECT_DOUBLE_EQ(fenster->extras().groesse().faktor(), passend);
    EXPECT_TRUE(extra("ZoomPassend").isChecked());
    EXPECT_FALSE(fenster->extras().groesse().passt(passend + 0.01));
    EXPECT_LE(fenster->frameGeometry().height(), fenster->screen()->availableGeometry().height());
    const groessen::Masse passendBild = groessen::bildInGeraetepixeln(passend, dpr);
    ASSERT_TRUE(zeigtScharf(QSize(passendBild.breite, passendBild.hoehe), feld.bildRechteck().topLeft()));
    oeffne();
    EXPECT_TRUE(extra("ZoomPassend").isChecked());
    EXPECT_DOUBLE_EQ(fenster->extras().groesse().faktor(), passend);
    extra("Zoom1").trigger();
    EXPECT_EQ(fenster->spielansicht().massstab(), 0) << "drawn as the game always drew it";
    EXPECT_FALSE(extra("ZoomPassend").isChecked());
}

// --zoom obeys the menu's rule: a size that does not fit the screen is shown as large as fits
// (on 1920 x 1080, 2x needs 1082 rows and the menu bar); one that fits is shown as asked.
TEST_F(ExtrasTest, ZoomDerBefehlszeilePasstSichAn)
{
    Groesse& groesse = fenster->extras().groesse();
    const QRect frei = fenster->screen()->availableGeometry();
    if (frei.size() == QSize(1920, 1080)) {
        EXPECT_FALSE(groesse.passt(2)) << "2x does not fit 1920 x 1080";
    }
    for (const double wunsch : {1.4, 2.0, 4.0}) {
        SCOPED_TRACE(wunsch);
        Startoptionen optionen;
        optionen.zoom = wunsch;
        const bool passt = groesse.passt(wunsch);
        fenster->extras().wendeAn(optionen);
        EXPECT_DOUBLE_EQ(groesse.faktor(), passt ? wunsch : groesse.passenderFaktor());
        EXPECT_TRUE(frei.contains(fenster->frameGeometry())) << "the window stays on the screen";
    }
    Startoptionen optionen;
    optionen.zoom = ZoomPassend;
    fenster->extras().wendeAn(optionen);
    EXPECT_DOUBLE_EQ(groesse.faktor(), groesse.passenderFaktor());
    EXPECT_FALSE(QFile::exists(settingsDatei())) << "nothing is remembered";
}

// ---------------------------------------------------------------------------
// The player's keys.

// "Tasten…": lift on another key lifts the taxi and the old key no more; a key that another control
// or a menu command has is refused, saying whose it is; "Zurücksetzen" gives the arrow keys again;
// the keys hold for the next start, and stored keys that are no keys give the arrow keys.
TEST_F(ExtrasTest, EigeneTastenFuerDieSteuerung)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // How far the taxi sank in a few ticks with the key held (none: falling freely).
    const auto sinken = [&](std::optional<Qt::Key> taste) {
        ladeLevel(level({{2, 351, 300}}));
        befehl(Befehl::Spielstarten).trigger();
        const int vorher = anzeige().taxi.top;
        for (int i = 0; i < 6; ++i)
            takt(taste ? std::vector<Qt::Key>{*taste} : std::vector<Qt::Key>{});
        const int nachher = anzeige().taxi.top;
        befehl(Befehl::Spielabbrechen).trigger();
        return nachher - vorher;
    };
    const int frei = sinken(std::nullopt);
    ASSERT_LT(sinken(Qt::Key_Up), frei) << "the arrow key lifts as the game comes";
    ASSERT_EQ(sinken(Qt::Key_Space), frei);

    const auto knopf = [](Tastendialog& d, const char* schluessel) {
        auto* k = d.findChild<QPushButton*>(QLatin1String(schluessel));
        EXPECT_TRUE(k) << schluessel;
        return k;
    };
    // Clicks a control's button and presses a key, as the player would.
    const auto belege = [&](Tastendialog& d, const char* schluessel, Qt::Key taste) {
        QPushButton* k = knopf(d, schluessel);
        QTest::mouseClick(k, Qt::LeftButton);
        QTest::keyClick(k, taste);
    };
    extra("Tasten").trigger();
    Tastendialog& dialog = fenster->extras().tastenwahl().oeffne();
    EXPECT_EQ(knopf(dialog, "tasten/hoch")->text(), QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText));
    belege(dialog, "tasten/hoch", Qt::Key_Space);
    EXPECT_EQ(dialog.belegung().taste(Steuerung::Hoch), Qt::Key_Space);
    EXPECT_EQ(knopf(dialog, "tasten/hoch")->text(), QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText));

    struct Konflikt {
        Qt::Key taste;
        const char* wessen; // in the message
    };
    for (const Konflikt& k : {Konflikt{Qt::Key_Space, "Hoch (Schub)"}, Konflikt{Qt::Key_Right, "Rechts"},
                              Konflikt{Qt::Key_M, "Ton"}, Konflikt{Qt::Key_F11, "Vollbild"}}) {
        SCOPED_TRACE(k.wessen);
        belege(dialog, "tasten/links", k.taste);
        EXPECT_TRUE(dialog.meldung().contains(QString::fromUtf8(k.wessen))) << dialog.meldung().toStdString();
        EXPECT_EQ(dialog.belegung().taste(Steuerung::Links), Qt::Key_Left) << "refused";
        EXPECT_TRUE(dialog.isVisible());
    }
    belege(dialog, "tasten/pause", Qt::Key_K);
    EXPECT_TRUE(dialog.meldung().isEmpty());
    EXPECT_EQ(tastenbelegung(), Tastenbelegung()) << "nothing counts before OK";
    dialog.accept();

    EXPECT_EQ(tastenbelegung().taste(Steuerung::Hoch), Qt::Key_Space);
    EXPECT_LT(sinken(Qt::Key_Space), frei) << "the new key lifts";
    EXPECT_EQ(sinken(Qt::Key_Up), frei) << "the old one no more";
    EXPECT_EQ(extra("PauseTaste").shortcut(), QKeySequence(Qt::Key_K));

    // The next start: the same keys.
    oeffne();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(Einstellungen(settingsDatei()).zahl("tasten/hoch", 0, 0, 0x01FFFFFF), Qt::Key_Space);
    EXPECT_LT(sinken(Qt::Key_Space), frei);
    EXPECT_EQ(sinken(Qt::Key_Up), frei);
    EXPECT_EQ(extra("PauseTaste").shortcut(), QKeySequence(Qt::Key_K));

    // "Zurücksetzen": the arrow keys and P again.
    extra("Tasten").trigger();
    Tastendialog& wieder = fenster->extras().tastenwahl().oeffne();
    QTest::mouseClick(wieder.findChild<QPushButton*>(QStringLiteral("Zuruecksetzen")), Qt::LeftButton);
    EXPECT_EQ(wieder.belegung(), Tastenbelegung());
    wieder.accept();
    EXPECT_LT(sinken(Qt::Key_Up), frei);
    EXPECT_EQ(sinken(Qt::Key_Space), frei);
    EXPECT_EQ(extra("PauseTaste").shortcut(), QKeySequence(Qt::Key_P));

    // Stored keys that are none, or a key a menu command has, give the keys as the game comes.
    for (const QVariant& kaputt : {QVariant(QStringLiteral("Leertaste")), QVariant(int(Qt::Key_Shift)), QVariant(int(Qt::Key_M))}) {
        SCOPED_TRACE(kaputt.toString().toStdString());
        {
            Einstellungen e(settingsDatei());
            e.setze("tasten/hoch", kaputt);
            e.setze("tasten/links", int(Qt::Key_A));
        }
        oeffne();
        const Tastenbelegung erwartet = kaputt.typeId() == QMetaType::QString
                                            ? Tastenbelegung::ausGespeichertem({std::nullopt, int(Qt::Key_A), std::nullopt, std::nullopt})
                                            : Tastenbelegung();
        EXPECT_EQ(tastenbelegung(), erwartet);
    }
}

// ---------------------------------------------------------------------------
// Sound, the pause key, the pause on focus loss.

TEST_F(ExtrasTest, TonAusMitMUndGemerkt)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    const auto stumm = [&] {
        int n = 0;
        for (std::size_t i = 0; i < Klangtabelle.size(); ++i)
            n += qobject_cast<QSoundEffect*>(&fenster->umgebung().klaenge().effekt(static_cast<Klang>(i)))->isMuted();
        return n;
    };
    EXPECT_EQ(stumm(), 0);
    QTest::keyClick(fenster->windowHandle(), Qt::Key_M);
    EXPECT_FALSE(extra("Ton").isChecked());
    EXPECT_EQ(stumm(), static_cast<int>(Klangtabelle.size()));
    fenster->umgebung().spieleKlang(Klang::Absturz);
    EXPECT_EQ(fenster->umgebung().klaenge().zuletzt(), Klang::Absturz) << "the game goes on as with sound";
    EXPECT_FALSE(Einstellungen(settingsDatei()).wahrheit(schluessel::Ton, true));

    oeffne();
    EXPECT_FALSE(extra("Ton").isChecked());
    EXPECT_EQ(stumm(), static_cast<int>(Klangtabelle.size())) << "silent from the start";
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster->windowHandle(), Qt::Key_M);
    EXPECT_EQ(stumm(), 0);
    EXPECT_TRUE(Einstellungen(settingsDatei()).wahrheit(schluessel::Ton, false));
}

// P runs "Pause" or "Fortsetzen", whichever is enabled, and nothing while neither is; the
// arrow keys held meanwhile stay held, and the game's own shortcuts still work.
TEST_F(ExtrasTest, PSchaltetZwischenPauseUndFortsetzen)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QWindow* w = fenster->windowHandle();
    const auto zustand = [&] {
        return std::make_pair(befehl(Befehl::Pause).isEnabled(), befehl(Befehl::Fortsetzen).isEnabled());
    };
    QTest::keyClick(w, Qt::Key_P);
    EXPECT_EQ(zustand(), std::make_pair(false, false)) << "no game: nothing";
    EXPECT_FALSE(extra("PauseTaste").isEnabled());
    ladeLevel(level({{2, 351, 300}}));
    QTest::keyClick(w, Qt::Key_P);
    EXPECT_TRUE(befehl(Befehl::Spielstarten).isEnabled()) << "a loaded level: nothing";
    befehl(Befehl::Spielstarten).trigger();
    EXPECT_TRUE(extra("PauseTaste").isEnabled());

    QTest::keyPress(w, Qt::Key_Left);
    QTest::keyClick(w, Qt::Key_P);
    EXPECT_EQ(zustand(), std::make_pair(false, true));
    EXPECT_TRUE(anzeige().pauseSichtbar);
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_TRUE(fenster->tastatur().gedrueckt(Pfeil::Links)) << "the arrow held stays held";
    QTest::keyClick(w, Qt::Key_P);
    EXPECT_EQ(zustand(), std::make_pair(true, false));
    EXPECT_FALSE(anzeige().pauseSichtbar);
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
    QTest::keyRelease(w, Qt::Key_Left);

    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(zustand(), std::make_pair(false, true)) << "Ctrl+P as before";
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(zustand(), std::make_pair(true, false)) << "Ctrl+F as before";
    befehl(Befehl::Spielabbrechen).trigger();
    EXPECT_FALSE(extra("PauseTaste").isEnabled());
}

// Off by default; on, the game pauses as "Pause" would when the application loses the focus
// while the game runs, also when that happens in the crash freeze.
TEST_F(ExtrasTest, PauseBeiFokusverlust)
{
    const auto fokus = [](bool da) {
        emit qGuiApp->applicationStateChanged(da ? Qt::ApplicationActive : Qt::ApplicationInactive);
    };
    ladeLevel(level({{2, 351, 300}}, {QRect(350, 0, 60, 40)}));
    befehl(Befehl::Spielstarten).trigger();
    fokus(false);
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive()) << "off by default";
    fokus(true);

    extra("Fokuspause").trigger();
    fokus(false);
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_TRUE(befehl(Befehl::Fortsetzen).isEnabled());
    EXPECT_TRUE(anzeige().pauseSichtbar);
    fokus(true);
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive()) << "the focus back doesn't resume";
    befehl(Befehl::Fortsetzen).trigger();

    // In the crash freeze no command runs: the pause comes right after it.
    fenster->umgebung().frostLaenge = 300;
    QTimer::singleShot(50, [&] { fokus(false); });
    fenster->ablauf().takt(); // crashes into the obstacle over the start
    EXPECT_TRUE(QTest::qWaitFor([&] { return befehl(Befehl::Fortsetzen).isEnabled(); }, 1000));
    EXPECT_EQ(anzeige().lebenText, "Leben: 2");
    fokus(true);
    befehl(Befehl::Spielabbrechen).trigger();
    fokus(false);
    EXPECT_TRUE(befehl(Befehl::Levelladen).isEnabled()) << "no game: nothing";
    fokus(true);
}

// ---------------------------------------------------------------------------
// The language.

// Every text the player sees of the game, by where it is seen.
std::map<std::string, QString> sichtbareTexte(Hauptfenster& fenster)
{
    std::map<std::string, QString> texte;
    texte["window title"] = fenster.windowTitle();
    std::function<void(const QString&, QMenu&)> menue = [&](const QString& weg, QMenu& m) {
        texte[(weg + m.objectName()).toStdString()] = m.title();
        for (QAction* a : m.actions()) {
            if (a->menu())
                menue(weg + m.objectName() + QLatin1Char('/'), *a->menu());
            else if (!a->isSeparator())
                texte[(weg + m.objectName() + QLatin1Char('/') + a->objectName()).toStdString()] = a->text();
        }
    };
    for (QAction* a : fenster.menuBar()->actions())
        menue(QString(), *a->menu());
    return texte;
}

// Texts that read the same in both languages.
bool gleichInBeidenSprachen(const std::string& wo)
{
    for (const char* name : {"window title", "/Pause1", "/Deutsch", "/Englisch", "/Zoom1", "/Zoom2", "/Zoom3", "/Zoom4"})
        if (wo.ends_with(name))
            return true;
    return false;
}

// "Sprache": every text of the window, its boxes, menus, status bar, "PAUSE", the file
// dialog and the win window turns English at once and German again; the error texts of the
// picture loader stay as they are. German is the start whatever the system's language.
TEST_F(ExtrasTest, SpracheWechseltJedenSichtbarenText)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    oeffne();
    QLocale::setDefault(QLocale::system());
    EXPECT_TRUE(extra("Deutsch").isChecked());
    EXPECT_EQ(fenster->aktion(Befehl::Levelladen).text(), QStringLiteral("Level laden"));

    ladeLevel(level({{2, 351, 300}}));
    befehl(Befehl::Spielstarten).trigger();
    takt({Qt::Key_Up});
    befehl(Befehl::Pause).trigger();
    fenster->gewinnfenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster->gewinnfenster()));

    struct Alles {
        std::map<std::string, QString> texte;
        QImage statusleiste, pause, gewinn;
    };
    const auto sammle = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        Alles a;
        a.texte = sichtbareTexte(*fenster);
        const QImage b = fenster->spielansicht().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal d = b.devicePixelRatio();
        const auto teil = [&](int x, int y, int breite, int hoehe) {
            return b.copy(QRectF(x * d, y * d, breite * d, hoehe * d).toAlignedRect());
        };
        a.statusleiste = teil(0, 500, 750, 41);
        a.pause = teil(256, 245, 237, 50);
        a.gewinn = fenster->gewinnfenster().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The boxes: the loss, the about box, an error of the picture loader.
        boxen.clear();
        fenster->umgebung().zeigeMeldung("Verloren!");
        fenster->aktion(Befehl::Ueber).trigger();
        fenster->umgebung().zeigeFehler("Bitmap image is not valid.");
        EXPECT_EQ(boxen.size(), 6u);
        for (int i = 0; i + 1 < boxen.size(); i += 2)
            a.texte["box " + std::to_string(i / 2)] = boxen[i] + QStringLiteral(" | ") + boxen[i + 1];
        // The file dialog: its title, filter and buttons.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            a.texte["dialog title"] = dialog->windowTitle();
            a.texte["dialog filter"] = dialog->nameFilters().join(QLatin1Char(';'));
            a.texte["dialog open"] = dialog->labelText(QFileDialog::Accept);
            a.texte["dialog cancel"] = dialog->labelText(QFileDialog::Reject);
            a.texte["dialog look in"] = dialog->labelText(QFileDialog::LookIn);
            dialog->reject();
        });
        frageNachLevel(fenster.get(), ordner.path());
        return a;
    };
    const Alles deutsch = sammle();
    EXPECT_EQ(deutsch.texte.at("box 0"), QStringLiteral("Quorvel | Verloren!"));
    EXPECT_EQ(deutsch.texte.at("dialog filter"),
              QStringLiteral("Quorvel-Level (*.qv);Quorvel-Levelpakete (*.qvpaket)"));

    extra("Englisch").trigger();
    EXPECT_TRUE(extra("Englisch").isChecked());
    const Alles englisch = sammle();
    ASSERT_EQ(englisch.texte.size(), deutsch.texte.size());
    for (const auto& [wo, text] : deutsch.texte) {
        if (wo == "box 2") {
            EXPECT_EQ(englisch.texte.at(wo), text) << "the picture loader's texts stay as they are";
        } else if (gleichInBeidenSprachen(wo)) {
            EXPECT_EQ(englisch.texte.at(wo), text) << wo;
        } else {
            EXPECT_NE(englisch.texte.at(wo), text) << wo << " is still German";
        }
    }
    EXPECT_NE(englisch.statusleiste, deutsch.statusleiste);
    EXPECT_NE(englisch.pause, deutsch.pause);
    EXPECT_NE(englisch.gewinn, deutsch.gewinn);
    const std::pair<const char*, const char*> erwartet[] = {
        {"Spiel1", "Game"},
        {"Spiel1/Levelladen1", "Load level"},
        {"Spiel1/Fortsetzen1", "Resume"},
        {"Info1/ber1", "About..."},
        {"Extras", "Options"},
        {"Extras/Ton", "Sound"},
        {"box 0", "Quorvel | Game over!"},
        {"dialog filter", "Quorvel levels (*.qv);Quorvel level packs (*.qvpaket)"},
        {"dialog title", "Open"},
    };
    for (const auto& [wo, text] : erwartet)
        EXPECT_EQ(englisch.texte.at(wo), QString::fromUtf8(text)) << wo;
    EXPECT_EQ(statusText("Leben: 3"), QStringLiteral("Lives: 3"));
    EXPECT_EQ(statusText("Geschwindigkeit: -15 , 2"), QStringLiteral("Speed: -15 , 2"));
    EXPECT_EQ(Einstellungen(settingsDatei()).wort(schluessel::Sprache, QStringLiteral("de"), {QStringLiteral("de"), QStringLiteral("en")}),
              QStringLiteral("en"));

    // The next start speaks English from the first.
    oeffne();
    EXPECT_EQ(fenster->aktion(Befehl::Levelladen).text(), QStringLiteral("Load level"));

    extra("Deutsch").trigger();
    ladeLevel(level({{2, 351, 300}}));
    befehl(Befehl::Spielstarten).trigger();
    takt({Qt::Key_Up});
    befehl(Befehl::Pause).trigger();
    fenster->gewinnfenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster->gewinnfenster()));
    const Alles wieder = sammle();
    EXPECT_EQ(wieder.texte, deutsch.texte);
    EXPECT_EQ(wieder.statusleiste, deutsch.statusleiste);
    EXPECT_EQ(wieder.pause, deutsch.pause);
    fenster->gewinnfenster().hide();
}

// Every caption of the command table has its English (the Extras menu's items are among the
// window's texts that SpracheWechseltJedenSichtbarenText checks).
TEST_F(ExtrasTest, JederTabellentextHatSeinEnglisch)
{
    extra("Englisch").trigger();
    for (const Befehlszeile& zeile : Befehlstabelle) {
        const std::string titel(zeile.titel);
        if (zeile.befehl != Befehl::Pause) {
            EXPECT_NE(befehlText(zeile.titel), QString::fromUtf8(titel.c_str())) << titel;
        }
        EXPECT_NE(befehlText(zeile.menue), QString::fromStdString(std::string(zeile.menue))) << zeile.menue;
    }
    extra("Deutsch").trigger();
}

// ---------------------------------------------------------------------------
// Gamepads, through SDL's virtual joysticks.

TEST(Gamepad, RichtungenDerBedienelemente)
{
    struct Fall {
        const char* was;
        int x, y;
        bool kreuzLinks, kreuzRechts, kreuzHoch, gesicht;
        Padrichtung erwartet;
    };
    const Fall faelle[] = {
        {"at rest", 0, 0, false, false, false, false, {}},
        {"stick a little off", -10000, -10000, false, false, false, false, {}},
        {"stick left", -20000, 0, false, false, false, false, {true, false, false}},
        {"stick right and up", 32767, -32768, false, false, false, false, {false, true, true}},
        {"stick down lifts nothing", 0, 32767, false, false, false, false, {}},
        {"d-pad left and up", 0, 0, true, false, true, false, {true, false, true}},
        {"d-pad right", 0, 0, false, true, false, false, {false, true, false}},
        {"a face button", 0, 0, false, false, false, true, {false, false, true}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(richtungAus(f.x, f.y, f.kreuzLinks, f.kreuzRechts, f.kreuzHoch, f.gesicht), f.erwartet) << f.was;
}

// A virtual pad plugged in while the game runs: its stick, d-pad and A button fly the taxi
// through the very keys the arrows use, Start pauses and resumes, and the pad may go again.
TEST_F(ExtrasTest, GamepadSpeistDiePfeiltasten)
{
    Gamepad& pad = fenster->extras().gamepad();
    // SDL starts after the first frame; the test need not wait for it.
    EXPECT_FALSE(pad.verfuegbar());
    pad.starte();
    if (!pad.verfuegbar())
        GTEST_SKIP() << "SDL's game controllers can't be initialised here";
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    Tastatur& tastatur = fenster->tastatur();
    EXPECT_EQ(pad.angeschlossen(), 0);
    EXPECT_EQ(pad.uhr().interval(), Gamepad::OhnePadMs);

    ladeLevel(level({{2, 351, 300}}));
    befehl(Befehl::Spielstarten).trigger();
    const int geraet = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(geraet, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(geraet);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    const auto knopf = [&](SDL_GameControllerButton k, bool an) {
        SDL_JoystickSetVirtualButton(joystick, k, an ? 1 : 0);
        SDL_JoystickUpdate();
    };
    const auto achse = [&](SDL_GameControllerAxis a, int wert) {
        SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(wert));
        SDL_JoystickUpdate();
    };
    pad.frage();
    EXPECT_EQ(pad.angeschlossen(), 1);
    EXPECT_EQ(pad.uhr().interval(), Gamepad::MitPadMs);

    // The key tracker asks SDL at most every few milliseconds.
    constexpr int FrageAbstand = 10;
    const auto gehalten = [&] {
        QTest::qWait(FrageAbstand);
        return std::array<bool, 3>{tastatur.gedrueckt(Pfeil::Links), tastatur.gedrueckt(Pfeil::Rechts),
                                   tastatur.gedrueckt(Pfeil::Hoch)};
    };
    using Pfeile = std::array<bool, 3>;
    EXPECT_EQ(gehalten(), (Pfeile{false, false, false}));
    achse(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(gehalten(), (Pfeile{true, false, false}));
    EXPECT_EQ(gehalten(), (Pfeile{true, false, false})) << "held";
    achse(SDL_CONTROLLER_AXIS_LEFTX, 0);
    knopf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    knopf(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(gehalten(), (Pfeile{false, true, true}));
    knopf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    knopf(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(gehalten(), (Pfeile{false, false, false}));

    // A tap between two questions counts once, as a key's does.
    knopf(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    knopf(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(gehalten(), (Pfeile{true, false, false}));
    EXPECT_EQ(gehalten(), (Pfeile{false, false, false}));

    // The game flies with it: stick up lifts the taxi as the up arrow does.
    achse(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    const int vorher = anzeige().taxi.top;
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(FrageAbstand);
        fenster->ablauf().takt();
    }
    EXPECT_LT(anzeige().taxi.top, vorher + 3) << "lifted against gravity";
    EXPECT_LT(fenster->ablauf().spiel().zustand().geschwY, 0.0);
    achse(SDL_CONTROLLER_AXIS_LEFTY, 0);

    // The keyboard and the pad hold the same key: letting one go leaves it held by the other.
    QTest::keyPress(fenster->windowHandle(), Qt::Key_Left);
    achse(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    achse(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(gehalten(), (Pfeile{true, false, false}));
    QTest::keyRelease(fenster->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(gehalten(), (Pfeile{false, false, false}));

    // Start: the one-key pause, also while paused (the pad's own clock asks SDL then).
    knopf(SDL_CONTROLLER_BUTTON_START, true);
    knopf(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return befehl(Befehl::Fortsetzen).isEnabled(); }, 1000));
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    knopf(SDL_CONTROLLER_BUTTON_START, true);
    knopf(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return befehl(Befehl::Pause).isEnabled(); }, 1000));
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());

    // Unplugged while held: nothing stays held.
    achse(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_EQ(gehalten(), (Pfeile{false, true, false}));
    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(geraet), 0) << SDL_GetError();
    pad.frage();
    EXPECT_EQ(pad.angeschlossen(), 0);
    EXPECT_EQ(gehalten(), (Pfeile{false, false, false}));
    EXPECT_EQ(pad.uhr().interval(), Gamepad::OhnePadMs);
    befehl(Befehl::Spielabbrechen).trigger();
}

// F1 opens the help: the keys that fly and every menu's shortcut as they are bound now, the route
// with its fares, the medals; in the window's language, written afresh each time it opens.
TEST_F(ExtrasTest, HilfeMitF1NenntDieTastenWieSieGebundenSind)
{
    const auto hilfe = [this] {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get())) << "a window shortcut needs its window active";
        QTest::keyClick(fenster->windowHandle(), Qt::Key_F1);
        auto* dialog = fenster->findChild<QDialog*>(QStringLiteral("Hilfe"));
        EXPECT_TRUE(dialog && dialog->isVisible());
        const QString text = dialog ? dialog->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"))->toPlainText() : QString();
        if (dialog)
            dialog->close();
        return text;
    };
    // A shortcut as the help writes it: in the words of the present language (Strg+L, Ctrl+L).
    const auto taste = [](const char* kuerzel) {
        return QKeySequence(QString::fromLatin1(kuerzel)).toString(QKeySequence::NativeText).toStdString();
    };
    const struct {
        const char* wann;
        std::function<void()> vorher;
        std::vector<std::string> drin;
        std::vector<std::string> nichtDrin;
    } faelle[] = {
        {"as the game comes", [] {},
         {"Pfeil hoch", "Pfeil links", "Pfeil rechts", taste("Ctrl+L"), "Level laden", taste("Ctrl+S"),
          "Spiel starten", "F11", taste("Ctrl+Shift+L"), "Levelwahl…", "F1", "2 → 9", "3 → 8", "4 → 7", "5 → 6",
          "höchstens 3 Pixel", "3 Leben", "200 geteilt", "Autopilot", "Gold", "Silber", "Bronze",
          "höchstens 1,6-mal", "höchstens 2,5-mal"},
         {taste("Ctrl+K")}},
        {"a key bound anew", [this] { befehl(Befehl::Levelladen).setShortcut(QKeySequence(QStringLiteral("Ctrl+K"))); },
         {taste("Ctrl+K")},
         {taste("Ctrl+L")}},
        {"in English", [this] { extra("Englisch").trigger(); },
         {"Up arrow", "Left arrow", "Load level", "2 → 9", "Gold", "Silver", "Bronze", "at most 1.6 times"},
         {"Pfeil hoch", "Silber"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wann);
        fall.vorher();
        const QString text = hilfe();
        for (const std::string& teil : fall.drin)
            EXPECT_TRUE(text.contains(QString::fromStdString(teil))) << teil << " missing in:\n" << text.toStdString();
        for (const std::string& teil : fall.nichtDrin)
            EXPECT_FALSE(text.contains(QString::fromStdString(teil))) << teil;
    }
    extra("Deutsch").trigger();
}

// "Landeplatznummern": off on a fresh account and remembered. On, each pad's number stands on the
// pad and beside its lamp, and nothing else of the picture changes; off again, the picture is the
// game's own to the pixel.
TEST_F(ExtrasTest, LandeplatznummernAufDenPadsUndBeiDenLampen)
{
    ladeLevel(level({{2, 20, 300}, {3, 120, 300}, {4, 220, 300}, {5, 320, 300},
                     {6, 420, 300}, {7, 520, 300}, {8, 620, 300}, {9, 680, 100}}));
    ASSERT_TRUE(anzeige().menue.an(Befehl::Spielstarten));
    EXPECT_FALSE(extra("Padnummern").isChecked());
    EXPECT_TRUE(extra("Padnummern").isCheckable());
    const QImage ohne = schirm();
    EXPECT_EQ(ohne, referenz()) << "off, the picture is the game's own";

    extra("Padnummern").trigger();
    EXPECT_TRUE(fenster->spielansicht().padnummern());
    const QImage mit = schirm();
    ASSERT_EQ(mit.size(), ohne.size());
    // Where the numbers may stand: the pads, and the gaps right of the lamps in the status bar.
    QRegion erlaubt;
    std::vector<QRect> pads;
    for (int n = ErstesPad; n <= LetztesPad; ++n) {
        const Punkt p = anzeige().pad(n);
        pads.emplace_back(p.left, p.top, PadBreite, PadHoehe);
        erlaubt += pads.back();
    }
    const QRect lampen(520, Spielansicht::PanelTop + 4, 96, 34);
    erlaubt += lampen;
    QRegion anders;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                ASSERT_TRUE(erlaubt.contains(QPoint(x, y))) << "pixel " << x << "," << y << " changed";
                anders += QRect(x, y, 1, 1);
            }
    for (const QRect& pad : pads)
        EXPECT_TRUE(anders.intersects(pad)) << "no number on the pad at " << pad.x() << "," << pad.y();
    EXPECT_TRUE(anders.intersects(lampen)) << "no numbers beside the lamps";
    EXPECT_TRUE(Einstellungen(settingsDatei()).wahrheit(schluessel::Padnummern, false));

    oeffne();
    EXPECT_TRUE(extra("Padnummern").isChecked()) << "remembered";
    EXPECT_TRUE(fenster->spielansicht().padnummern());
    extra("Padnummern").trigger();
    ladeLevel(level({{2, 20, 300}, {3, 120, 300}, {4, 220, 300}, {5, 320, 300},
                     {6, 420, 300}, {7, 520, 300}, {8, 620, 300}, {9, 680, 100}}));
    EXPECT_EQ(schirm(), ohne) << "off again, the picture is the game's own";
    EXPECT_FALSE(Einstellungen(settingsDatei()).wahrheit(schluessel::Padnummern, true));
}

} // namespace

// The tests run on Qt's offscreen platform with a 3840 x 2160 screen unless told otherwise.
int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen:configfile=" QUORVEL_TEST_BILDSCHIRM);
    QApplication anwendung(argc, argv);
    richteAnwendungEin(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
