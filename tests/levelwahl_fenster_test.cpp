// The level chooser in the real main window, offscreen: choose, lose, Nochmal, win, next level, tiles, par, medals.
#include "kampagne/levelwahl.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"
#include "ui/anwendung.h"
#include "ui/bestleistungen.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/aufnahme.h"
#include "ui/extrasmenue.h"
#include "ui/geistflug.h"
#include "ui/gewinnfenster.h"
#include "ui/hauptfenster.h"
#include "ui/levelwahlfenster.h"
#include "ui/levelweg.h"
#include "ui/qt_umgebung.h"
#include "ui/spielablauf.h"
#include "ui/startoptionen.h"
#include "ui/tastatur.h"
#include "ui/vorschau.h"
#include "ui/weiterleiste.h"

#include "testhilfe/fenstertest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "testhilfe/dateiinhalt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace quorvel;
using namespace quorvel::ui;
namespace fs = std::filesystem;

namespace {

const fs::path Levels = QUORVEL_LEVELS_DIR;

using quorvel::test::liesDatei;

// Answers every message box that opens: with Enter (its default button) or with OK, noting its
// text and buttons.
class BoxAntwort {
public:
    BoxAntwort()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texte.push_back(box->text());
            QStringList namen;
            for (QAbstractButton* k : box->buttons())
                namen << k->text();
            knoepfe.push_back(namen);
            if (mitEsc)
                QTest::keyClick(box, Qt::Key_Escape);
            else if (mitEnter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    bool mitEnter = true;
    bool mitEsc = false;
    QStringList texte;
    std::vector<QStringList> knoepfe;

private:
    QTimer timer_;
};

class LevelwahlFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        orte.mitgeliefert = pfad("spiel");
        orte.eigene = pfad("daten/levels");
        orte.geoeffnete = pfad("daten/geoeffnet.txt");
        fs::create_directories(orte.mitgeliefert);
        fs::create_directories(orte.eigene);
        for (const std::string name : {"01-weite", "02-stadt", "04-stapel"}) {
            for (const char* endung : {".qv", "-sieg.txt", ".jpg", ".bmp"})
                if (fs::exists(Levels / (name + endung)))
                    fs::copy_file(Levels / (name + endung), orte.mitgeliefert / (name + endung));
            // Their winning scripts as their par flights: no autopilot needed for them.
            fs::copy_file(Levels / (name + "-sieg.txt"), orte.mitgeliefert / (name + "-par.txt"));
        }
        std::ofstream(orte.mitgeliefert / "kampagne.txt") << "01-weite\n02-stadt\n04-stapel\n";
        oeffne();
    }
    void TearDown() override
    {
        if (fenster)
            fenster->gewinnfenster().hide();
        fenster.reset();
    }

    fs::path pfad(const char* name) const
    {
        return QFile::encodeName(ordner.filePath(QLatin1String(name))).toStdString();
    }

    void oeffne()
    {
        fenster.reset();
        fenster = std::make_unique<Hauptfenster>(anwendungsTitel(QStringLiteral("/usr/games/quorvel")),
                                                 std::make_unique<Einstellungen>(ordner.filePath("quorvel.conf")));
        fenster->extras().aufnahme().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(pfad("fluege")));
        fenster->umgebung().frostLaenge = 0;
        fenster->umgebung().dateiwahl = [this]() -> std::optional<std::string> {
            if (gewaehlt.empty())
                return std::nullopt;
            return gewaehlt.string();
        };
        weg().setzeOrte(orte, pfad("par"));
        weg().setzeParsuche({std::chrono::seconds(60), 256u << 20}, false);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    Levelweg& weg() { return fenster->extras().levelweg(); }
    const Anzeige& anzeige() { return fenster->ablauf().spiel().anzeige(); }
    Levelwahlfenster& wahl()
    {
        EXPECT_TRUE(weg().wahlfenster());
        return *weg().wahlfenster();
    }
    std::string geladen() { return fs::path(fenster->ablauf().schreiber().levelPfad()).filename().string(); }

    // The chooser opened from the Extras menu.
    void oeffneWahl()
    {
        weg().aktion().trigger();
        ASSERT_TRUE(weg().wahlfenster());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(weg().wahlfenster()));
    }

    // One tick with the arrow keys held down on the window, as a player would.
    void takt(const skript::Tasten& t = {})
    {
        std::vector<Qt::Key> tasten;
        if (t.links)
            tasten.push_back(Qt::Key_Left);
        if (t.rechts)
            tasten.push_back(Qt::Key_Right);
        if (t.hoch)
            tasten.push_back(Qt::Key_Up);
        QWindow* w = fenster->windowHandle();
        for (Qt::Key k : tasten)
            QTest::keyPress(w, k);
        fenster->ablauf().takt();
        for (Qt::Key k : tasten)
            QTest::keyRelease(w, k);
    }

    // The ticks of a winning script, keys pressed on the window, on the game already running;
    // nachJedemTakt runs after each tick but the last (the win).
    void fliegeSkript(const fs::path& skript, const std::function<void()>& nachJedemTakt = {})
    {
        rekorde::GelesenesSkript s = rekorde::leseSkript(liesDatei(skript), "skript", skript.parent_path());
        ASSERT_TRUE(s.folge) << s.fehler;
        while (const std::optional<skript::Skriptbefehl> b = s.folge->naechster())
            if (!b->menue) {
                takt(b->tasten);
                if (nachJedemTakt && anzeige().timerAn)
                    nachJedemTakt();
            }
    }

    // Up held until the game is lost: three times out over the top edge.
    void verliere()
    {
        for (int i = 0; i < 1000 && !boxen.texte.contains(QStringLiteral("Verloren!")); ++i)
            takt({false, false, true});
        ASSERT_TRUE(boxen.texte.contains(QStringLiteral("Verloren!")));
    }

    QTemporaryDir ordner;
    kampagne::Orte orte;
    fs::path gewaehlt;
    std::unique_ptr<Hauptfenster> fenster;
    BoxAntwort boxen;
};

// The way through the chooser: choose a level with Enter, lose it, Enter in the loss box plays it
// again at once, win it by a script, Enter on the panel plays the next level of the chapter.
TEST_F(LevelwahlFensterTest, WaehlenVerlierenNochmalGewinnenNaechstes)
{
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0"));
    oeffneWahl();
    Levelwahlfenster& w = wahl();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Levelwahl"));
    EXPECT_EQ(w.feld().anzahlKacheln(), 3);
    ASSERT_TRUE(w.feld().auswahl());
    EXPECT_EQ(w.feld().auswahl()->name, "Weites Land");
    QTest::keyClick(&w.feld(), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(anzeige().timerAn) << "loaded and started";
    EXPECT_EQ(geladen(), "01-weite.qv");
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0 – Weites Land"));
    fenster->ablauf().lasseTaktLaufen(false);

    verliere();
    // Up was pressed in the tick that lost, which read no keys: the press is not the new game's.
    fenster->tastatur().allesLoslassen();
    EXPECT_EQ(boxen.knoepfe.back(), (QStringList{QStringLiteral("OK"), QStringLiteral("Nochmal")}));
    QTRY_VERIFY(anzeige().timerAn);
    EXPECT_EQ(geladen(), "01-weite.qv") << "the same level again";
    EXPECT_EQ(fenster->ablauf().spiel().zustand().leben, Spiel::StartLeben);
    EXPECT_FALSE(weg().leiste().isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0 – Weites Land"));
    // It waits for the player's first key.
    EXPECT_TRUE(fenster->ablauf().taktGehalten());
    QTest::keyClick(fenster->windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(fenster->ablauf().taktGehalten());

    fliegeSkript(orte.mitgeliefert / "01-weite-sieg.txt");
    ASSERT_TRUE(fenster->gewinnfenster().isVisible()) << "won";
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0")) << "no level loaded any more";
    Weiterleiste& leiste = weg().leiste();
    ASSERT_TRUE(leiste.isVisible());
    EXPECT_TRUE(leiste.naechstes().isVisible());
    EXPECT_EQ(leiste.naechstes().text(), QStringLiteral("Nächstes Level: Dächer der Stadt"));
    EXPECT_TRUE(fenster->centralWidget()->geometry().contains(leiste.geometry())) << "over the client area";

    QTest::keyClick(&fenster->gewinnfenster(), Qt::Key_Return);
    EXPECT_EQ(geladen(), "02-stadt.qv");
    EXPECT_TRUE(anzeige().timerAn);
    EXPECT_FALSE(leiste.isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0 – Dächer der Stadt"));
    // The win window is gone from the new game's field, which waits for a key with a hint; the
    // game's timer stands still meanwhile, whatever the game's own timer says.
    EXPECT_FALSE(fenster->gewinnfenster().isVisible());
    const auto* hinweis = fenster->findChild<QLabel*>(QStringLiteral("TasteDruecken"));
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Taste drücken"));
    EXPECT_TRUE(fenster->ablauf().taktGehalten());
    fenster->ablauf().lasseTaktLaufen(true);
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive()) << "held until the first key";
    EXPECT_EQ(fenster->ablauf().spiel().zustand().takte, 0);
    QTest::keyPress(fenster->windowHandle(), Qt::Key_Up);
    EXPECT_FALSE(hinweis->isVisible());
    EXPECT_FALSE(fenster->ablauf().taktGehalten());
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
    fenster->ablauf().lasseTaktLaufen(false);
    EXPECT_EQ(fenster->ablauf().spiel().zustand().takte, 0) << "the first tick comes after the key";
    EXPECT_TRUE(fenster->tastatur().gedrueckt(Pfeil::Hoch)) << "the key that started it is the first tick's";
    QTest::keyRelease(fenster->windowHandle(), Qt::Key_Up);

    // Both games were recorded: the loss, then the win.
    fenster->extras().aufnahme().speichereAusstehende();
    const std::vector<rekorde::Eintrag> fluege = fenster->extras().aufnahme().flugbuch().fluege();
    ASSERT_EQ(fluege.size(), 2u);
    EXPECT_EQ(fluege[0].kopf.ergebnis.ausgang, rekorde::Ausgang::Gewonnen);
    EXPECT_EQ(fluege[0].kopf.ergebnis.takte, 4037) << "the script's ticks: the wait is no part of the flight";
    const std::string text = liesDatei(fluege[0].datei);
    EXPECT_NE(text.find("\nstart\ntick 19 -\n"), std::string::npos) << "the flight starts with the script's first tick";

    // A new window opens the chooser on the first level not won yet.
    oeffne();
    oeffneWahl();
    ASSERT_TRUE(wahl().feld().auswahl());
    EXPECT_EQ(wahl().feld().auswahl()->pfad.filename(), "02-stadt.qv");
    EXPECT_EQ(fluege[1].kopf.ergebnis.ausgang, rekorde::Ausgang::Verloren);
}

// After an abort the panel offers "Nochmal", which Enter chooses; the level last played is
// selected when the chooser opens again. A level loaded any other way leaves the chooser's way:
// the game's own caption, box and flow, and the level is listed among the player's own from then on.
TEST_F(LevelwahlFensterTest, AbbruchNochmalUndDerBeschriebeneWeg)
{
    weg().spiele(orte.mitgeliefert / "04-stapel.qv");
    ASSERT_TRUE(anzeige().timerAn);
    fenster->ablauf().lasseTaktLaufen(false);
    takt();
    fenster->aktion(Befehl::Spielabbrechen).trigger();
    Weiterleiste& leiste = weg().leiste();
    ASSERT_TRUE(leiste.isVisible());
    EXPECT_FALSE(leiste.naechstes().isVisible());
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    EXPECT_TRUE(anzeige().timerAn);
    EXPECT_EQ(geladen(), "04-stapel.qv");
    oeffneWahl();
    ASSERT_TRUE(wahl().feld().auswahl());
    EXPECT_EQ(wahl().feld().auswahl()->pfad.filename(), "04-stapel.qv");
    wahl().reject();

    // "Level laden" with a level from elsewhere: the described game.
    const fs::path fremd = pfad("anderswo/fremd.qv");
    fs::create_directories(fremd.parent_path());
    fs::copy_file(orte.mitgeliefert / "04-stapel.qv", fremd);
    fs::copy_file(orte.mitgeliefert / "04-stapel.bmp", fremd.parent_path() / "04-stapel.bmp");
    fenster->aktion(Befehl::Spielabbrechen).trigger();
    leiste.hide();
    gewaehlt = fremd;
    fenster->aktion(Befehl::Levelladen).trigger();
    fenster->aktion(Befehl::Spielstarten).trigger();
    EXPECT_FALSE(weg().aufDemWeg());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0"));
    boxen.mitEnter = false;
    verliere();
    EXPECT_EQ(boxen.knoepfe.back(), QStringList{QStringLiteral("OK")}) << "the game's own box";
    EXPECT_FALSE(leiste.isVisible());
    EXPECT_TRUE(anzeige().menue.an(Befehl::Levelladen)) << "the level is unloaded, as the game does it";

    oeffneWahl();
    const kampagne::Kapitel& eigene = wahl().feld().levelwahl().kapitel.back();
    EXPECT_EQ(eigene.art, kampagne::Kapitelart::Eigene);
    ASSERT_EQ(eigene.levels.size(), 1u);
    EXPECT_EQ(eigene.levels[0].pfad, fs::weakly_canonical(fremd));
    EXPECT_EQ(eigene.levels[0].herkunft, kampagne::Herkunft::Geoeffnet);
}

// Keys move through the tiles across the chapters and the mouse chooses with a double click;
// Esc closes the chooser and leaves the game as it was. Every tile gets its thumbnail.
TEST_F(LevelwahlFensterTest, TastenMausUndVorschauen)
{
    fs::copy_file(orte.mitgeliefert / "04-stapel.qv", orte.eigene / "mein.qv");
    fs::copy_file(orte.mitgeliefert / "04-stapel.bmp", orte.eigene / "04-stapel.bmp");
    oeffneWahl();
    Kachelfeld& feld = wahl().feld();
    ASSERT_EQ(feld.anzahlKacheln(), 4);
    const auto name = [&] { return feld.auswahl() ? feld.auswahl()->pfad.filename().string() : std::string("-"); };
    QTest::keyClick(&feld, Qt::Key_Right);
    EXPECT_EQ(name(), "02-stadt.qv");
    QTest::keyClick(&feld, Qt::Key_Down);
    EXPECT_EQ(name(), "mein.qv") << "down into the next chapter, the player's own";
    QTest::keyClick(&feld, Qt::Key_Up);
    EXPECT_EQ(name(), "01-weite.qv") << "the row above, nearest column";
    QTest::keyClick(&feld, Qt::Key_Left);
    EXPECT_EQ(name(), "01-weite.qv") << "the first stays the first";
    QTest::keyClick(&feld, Qt::Key_End);
    EXPECT_EQ(name(), "mein.qv");
    QTest::keyClick(&feld, Qt::Key_Home);
    EXPECT_EQ(name(), "01-weite.qv");
    QTRY_COMPARE(feld.fehlendeVorschauen(), 0);

    QTest::keyClick(&feld, Qt::Key_Escape);
    EXPECT_FALSE(wahl().isVisible());
    EXPECT_FALSE(anzeige().timerAn);
    EXPECT_TRUE(anzeige().menue.an(Befehl::Levelladen)) << "nothing loaded";

    oeffneWahl();
    QTest::mouseDClick(&feld, Qt::LeftButton, {}, feld.kachelRechteck(2).center());
    EXPECT_EQ(geladen(), "04-stapel.qv");
    EXPECT_TRUE(anzeige().timerAn);
}

// The thumbnail is the level as the game paints it: the picture, the pads where the loader
// puts them, the waiting passenger; made small.
TEST_F(LevelwahlFensterTest, VorschauZeigtBildUndPads)
{
    QImage rot(750, 500, QImage::Format_RGB32);
    rot.fill(QColor(200, 30, 30));
    ASSERT_TRUE(rot.save(QString::fromStdString((orte.eigene / "rot.bmp").string())));
    std::ofstream(orte.eigene / "rot.qv") << "[Level]\nBitmap=rot.bmp\n[2]\nLeft=350\ntop=250\n";
    const Spritebilder bilder = Spritebilder::lade();
    const QImage v = maleVorschau(orte.eigene / "rot.qv", bilder);
    ASSERT_EQ(v.size(), VorschauGroesse);
    const auto istRot = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; };
    EXPECT_TRUE(istRot(v.pixel(10, 110))) << "the picture";
    EXPECT_TRUE(istRot(v.pixel(170, 10)));
    // Pad 2 at (350..400, 250..259) is (84..96, 60..62) at 180 x 120.
    EXPECT_FALSE(istRot(v.pixel(90, 61))) << "pad 2 over the picture";
    // Pads whose sections are missing stand at (5, 5), where the loader puts them.
    EXPECT_FALSE(istRot(v.pixel(3, 2)));

    std::ofstream(orte.eigene / "ohne.qv") << "[Level]\nBitmap=fehlt.bmp\n[2]\nLeft=350\ntop=250\n";
    const QImage ohne = maleVorschau(orte.eigene / "ohne.qv", bilder);
    EXPECT_FALSE(istRot(ohne.pixel(10, 110))) << "a missing picture: the window's background";
}

// Par flights: a shipped level's par flight file is played through the rules out of sight, a
// player's level without one is searched by the autopilot; both are kept by level hash and
// shown. A win earns its medal against the par: the same flight as the par is silver, and the
// notice of the new best names it.
TEST_F(LevelwahlFensterTest, ParFluegeUndMedaillen)
{
    // An easy level of the player's: the pads in a row on the ground below the start.
    std::ofstream leicht(orte.eigene / "leicht.qv");
    for (int n = 2; n <= 9; ++n)
        leicht << "[" << n << "]\nLeft=" << 150 + (n - 2) * 60 << "\ntop=450\n";
    leicht << "[Info]\nName=Leicht\n";
    leicht.close();

    oeffneWahl();
    const std::string sha1 = *rekorde::sha256VonDatei((orte.mitgeliefert / "01-weite.qv").string());
    const std::string shaLeicht = *rekorde::sha256VonDatei((orte.eigene / "leicht.qv").string());
    const auto par = [&](const fs::path& p) { return wahl().feld().levelwahl().finde(p)->parTakte; };
    EXPECT_FALSE(par(orte.mitgeliefert / "01-weite.qv")) << "not known when the chooser opens";
    QTRY_VERIFY_WITH_TIMEOUT(weg().parsuche().offen() == 0, 120000);
    const std::int64_t takte1 = *par(orte.mitgeliefert / "01-weite.qv");
    EXPECT_GT(takte1, 0);
    ASSERT_TRUE(par(orte.eigene / "leicht.qv")) << "found by the autopilot";
    EXPECT_TRUE(fs::exists(pfad("par") / (sha1 + ".txt")));
    EXPECT_TRUE(fs::exists(pfad("par") / (shaLeicht + ".txt")));
    wahl().reject();

    // The par flight is the winning script: the same flight, as fast as the par, earns Autopilot. With
    // "Geist: Autopilot" and no win of the player's yet, the ghost flies the par: the same places.
    QAction* autopilot = fenster->extras().menue().menue().findChild<QAction*>(QStringLiteral("GeistAutopilot"));
    ASSERT_TRUE(autopilot);
    EXPECT_FALSE(autopilot->isChecked()) << "off as the game comes";
    autopilot->trigger();
    weg().spiele(orte.mitgeliefert / "01-weite.qv");
    fenster->ablauf().lasseTaktLaufen(false);
    ASSERT_TRUE(fenster->extras().geistflug().fliegtPar());
    fliegeSkript(orte.mitgeliefert / "01-weite-sieg.txt", [this] {
        const rekorde::Geist* geist = fenster->extras().geistflug().geist();
        ASSERT_TRUE(geist);
        EXPECT_EQ(geist->taxi(), anzeige().taxi);
    });
    ASSERT_TRUE(weg().leiste().isVisible());
    fenster->extras().aufnahme().speichereAusstehende();
    const QString meldung = fenster->extras().aufnahme().meldung().text();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Neue Bestleistung auf Weites Land:"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral(" – Medaille: Autopilot"))) << meldung.toStdString();
    oeffneWahl();
    const kampagne::Level* weite = wahl().feld().levelwahl().finde(orte.mitgeliefert / "01-weite.qv");
    EXPECT_EQ(weite->medaille, kampagne::Medaille::Autopilot);
    EXPECT_EQ(weite->beste->schnellsterSieg, takte1);
    EXPECT_EQ(kampagne::fortschrittVon(wahl().feld().levelwahl().kapitel[0]).autopilot, 1);
}

// Esc closes the loss box with "Nochmal" in it, as it closes the game's own: its "OK", the panel after.
TEST_F(LevelwahlFensterTest, VerlorenBoxSchliesstMitEsc)
{
    weg().spiele(orte.mitgeliefert / "04-stapel.qv");
    ASSERT_TRUE(anzeige().timerAn);
    fenster->ablauf().lasseTaktLaufen(false);
    boxen.mitEsc = true;
    verliere();
    EXPECT_EQ(boxen.knoepfe.back(), (QStringList{QStringLiteral("OK"), QStringLiteral("Nochmal")}));
    QTRY_VERIFY(weg().leiste().isVisible());
    EXPECT_FALSE(anzeige().timerAn) << "no new game";
}

// In English no German level or chapter name shows: the chooser's tiles and chapters, the win
// panel, the window's caption, the notice of a new best and the best list take [Info]'s English.
TEST_F(LevelwahlFensterTest, EnglischOhneDeutscheLevelnamen)
{
    QAction* englisch = fenster->extras().menue().menue().findChild<QAction*>(QStringLiteral("Englisch"));
    ASSERT_TRUE(englisch);
    englisch->trigger();
    const QStringList deutsch{QStringLiteral("Weites Land"), QStringLiteral("Dächer der Stadt"),
                              QStringLiteral("Der Stapelturm"), QStringLiteral("Anflug")};
    const auto ohneDeutsch = [&](const QString& text) {
        for (const QString& d : deutsch)
            EXPECT_FALSE(text.contains(d)) << text.toStdString();
    };
    oeffneWahl();
    QStringList namen;
    for (const kampagne::Kapitel& k : wahl().feld().levelwahl().kapitel) {
        ohneDeutsch(kapitelName(k));
        for (const kampagne::Level& l : k.levels) {
            namen << QString::fromStdString(l.name);
            ohneDeutsch(QString::fromStdString(l.name + " " + l.info.beschreibung));
        }
    }
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Wide Land"), QStringLiteral("City Rooftops"),
                                  QStringLiteral("The Stacked Tower")}));
    EXPECT_EQ(kapitelName(wahl().feld().levelwahl().kapitel[0]), QStringLiteral("Approach"));

    QTest::keyClick(&wahl().feld(), Qt::Key_Return);
    EXPECT_EQ(geladen(), "01-weite.qv");
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0 – Wide Land"));
    fenster->ablauf().lasseTaktLaufen(false);
    fliegeSkript(orte.mitgeliefert / "01-weite-sieg.txt");
    ASSERT_TRUE(weg().leiste().isVisible());
    const auto* text = weg().leiste().findChild<QLabel*>(QStringLiteral("Weitertext"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().contains(QStringLiteral("Wide Land"))) << text->text().toStdString();
    ohneDeutsch(text->text());
    EXPECT_TRUE(weg().leiste().naechstes().text().contains(QStringLiteral("City Rooftops")));
    ohneDeutsch(weg().leiste().naechstes().text());

    fenster->extras().aufnahme().speichereAusstehende();
    const QString meldung = fenster->extras().aufnahme().meldung().text();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Wide Land"))) << meldung.toStdString();
    ohneDeutsch(meldung);
    const std::vector<rekorde::Eintrag> fluege = fenster->extras().aufnahme().flugbuch().fluege();
    ASSERT_FALSE(fluege.empty());
    EXPECT_EQ(levelName(fluege[0]), QStringLiteral("Wide Land")) << "as the best list names it";
    fenster->extras().menue().menue().findChild<QAction*>(QStringLiteral("Deutsch"))->trigger();
}

// "quorvel --levelwahl" asks for the chooser at start; it goes with no level file or script.
TEST(Befehlszeile, Levelwahl)
{
    const Startauswertung a = werteStartoptionenAus({QStringLiteral("quorvel"), QStringLiteral("--levelwahl")});
    ASSERT_EQ(a.art, Startauswertung::Art::Starten);
    EXPECT_TRUE(a.optionen.levelwahl);
    EXPECT_FALSE(werteStartoptionenAus({QStringLiteral("quorvel")}).optionen.levelwahl);
    const QString q = QStringLiteral("quorvel"), wahl = QStringLiteral("--levelwahl");
    for (const QStringList& falsch : {QStringList{q, wahl, QStringLiteral("a.qv")},
                                      QStringList{q, wahl, QStringLiteral("--ansehen"), QStringLiteral("s.txt")}})
        EXPECT_EQ(werteStartoptionenAus(falsch).art, Startauswertung::Art::Fehler) << falsch.join(' ').toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen");
    QApplication anwendung(argc, argv);
    richteAnwendungEin(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
