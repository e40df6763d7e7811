// The extras beyond the described game on Qt's offscreen platform: settings, command line, Extras menu, size, sound, pause key, focus pause, gamepad, language.
#include "ui/anwendung.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/extrasmenue.h"
#include "ui/hauptfenster.h"
#include "ui/qt_umgebung.h"
#include "ui/startoptionen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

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
            std::cout << "[  SKIPPED ] " << f.was << ": root reads files without read permission\n";
            continue;
        }
        QTemporaryDir ordner;
        const QString datei = schreibeDatei(ordner.filePath(QStringLiteral("quorvel.conf")), f.inhalt);
        if (f.gesperrt) {
            ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::Permissions()));
        }
        Einstellungen e(datei);
        if (e.dauerhaft()) {
            std::cout << "[  SKIPPED ] " << f.was << ": QSettings reads this file\n";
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
        std::optional<int> zoom;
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
        {{"--zoom", "0"}, Art::Fehler, std::nullopt, false, {}, "--zoom takes a whole number from 1 to 4, not '0'"},
        {{"--zoom", "5"}, Art::Fehler, std::nullopt, false, {}, "not '5'"},
        {{"--zoom", "zwei"}, Art::Fehler, std::nullopt, false, {}, "not 'zwei'"},
        {{"--zoom"}, Art::Fehler, std::nullopt, false, {}, "'--zoom'"}, // Qt's text, in the language of its translator
        {{"--farbe"}, Art::Fehler, std::nullopt, false, {}, "'farbe'"},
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
// error, and their letters are no short options.
TEST(Startoptionen, HilfeUndVersionVorDerAnwendung)
{
    const auto frage = [](QStringList argumente) {
        argumente.prepend(QStringLiteral("quorvel"));
        return hilfeOderVersion(argumente);
    };
    EXPECT_FALSE(frage({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("level.qv")}));
    EXPECT_FALSE(frage({QStringLiteral("-reverse"), QStringLiteral("-stylesheet"), QStringLiteral("x.qss")}));
    EXPECT_FALSE(frage({QStringLiteral("--zoom"), QStringLiteral("9")})) << "errors wait for the application";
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
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    QAction& extra(const char* name) { return fenster->extras().menue().aktion(name); }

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
    EXPECT_FALSE(extra("Vollbild1").isChecked());
    EXPECT_TRUE(extra("Ton1").isChecked());
    EXPECT_FALSE(extra("Fokuspause1").isChecked());
    EXPECT_FALSE(QFile::exists(settingsDatei())) << "nothing is written until the player chooses";

    extra("Fokuspause1").trigger();
    EXPECT_TRUE(extra("Fokuspause1").isChecked());
    oeffne();
    EXPECT_TRUE(extra("Fokuspause1").isChecked());
}

// Others add their own items: at the end of the menu or a submenu, remembered like the table's.
TEST_F(ExtrasTest, WeitereEintraegeKoennenDazukommen)
{
    static constexpr Extrazeile zeile{"Probe1", "Probe", nullptr, "Ctrl+Shift+X", Haken::Schalter, "probe/an", false};
    QAction& probe = fenster->extras().menue().fuegeHinzu(zeile);
    EXPECT_EQ(fenster->extras().menue().menue().actions().last(), &probe);
    EXPECT_EQ(&fenster->extras().menue().aktion("Probe1"), &probe);
    EXPECT_EQ(probe.shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    EXPECT_FALSE(probe.isChecked());
    probe.trigger();
    EXPECT_TRUE(fenster->einstellungen().wahrheit("probe/an", false));
    EXPECT_TRUE(Einstellungen(settingsDatei()).wahrheit("probe/an", false));
}

} // namespace

// The tests run on Qt's offscreen platform with a 3840 x 2160 screen unless told otherwise.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVEL_TEST_BILDSCHIRM);
    QTemporaryDir laufzeit; // a private runtime folder when the machine has none
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && laufzeit.isValid()) {
        QFile::setPermissions(laufzeit.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    }
    static QtMessageHandler weiter = nullptr;
    weiter = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
            return;
        if (weiter)
            weiter(art, kontext, text);
    });
    QStandardPaths::setTestModeEnabled(true); // never the player's settings
    QApplication anwendung(argc, argv);
    richteAnwendungEin(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
