// Records in the real main window on Qt's offscreen platform: games recorded as they are played, bests and their notice, write failures, watching, the ghost, the command line.
#include "level/atomar.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"
#include "ui/anwendung.h"
#include "ui/aufnahme.h"
#include "ui/beendesignale.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/extrasmenue.h"
#include "ui/geistflug.h"
#include "ui/gewinnfenster.h"
#include "ui/hauptfenster.h"
#include "ui/levelorte.h"
#include "ui/qt_umgebung.h"
#include "ui/spielablauf.h"
#include "ui/spielansicht.h"
#include "sprites/sprites.h"
#include "ui/startoptionen.h"
#include "ui/zuschauen.h"

#include "testhilfe/fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "testhilfe/dateiinhalt.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

using namespace quorvel;
using namespace quorvel::ui;
namespace fs = std::filesystem;

namespace {

const QString Levels = QStringLiteral(QUORVEL_LEVELS_DIR);

using quorvel::test::liesDatei;

// The last line the replay tool prints for a script file.
QJsonObject letzteReplayZeile(const QString& skript)
{
    QProcess replay;
    replay.start(QStringLiteral(QUORVEL_REPLAY), {skript});
    EXPECT_TRUE(replay.waitForFinished(60000));
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
    const QList<QByteArray> zeilen = replay.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(zeilen.last()).object();
}

// Closes every message box that opens with OK and remembers its text.
class BoxSchliesser {
public:
    BoxSchliesser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte.push_back(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }
    QStringList texte;

private:
    QTimer timer_;
};

class FlugFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // Par flights that other window tests left in Qt's test folder would add a medal to the notices.
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        QDir(parOrdner()).removeRecursively();
        oeffne();
    }
    void TearDown() override
    {
        if (fenster)
            fenster->gewinnfenster().hide();
        fenster.reset();
    }

    fs::path flugOrdner() const { return QFile::encodeName(ordner.filePath(QStringLiteral("fluege"))).toStdString(); }
    QString settingsDatei() const { return ordner.filePath(QStringLiteral("quorvel.conf")); }

    // A main window over the test's settings and record folder, as the next start of the game.
    void oeffne(rekorde::Flugbuch::Schreiber schreiber = {})
    {
        fenster.reset();
        fenster = std::make_unique<Hauptfenster>(anwendungsTitel(QStringLiteral("/usr/games/quorvel")),
                                                 std::make_unique<Einstellungen>(settingsDatei()));
        fenster->extras().aufnahme().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(flugOrdner(), rekorde::Flugbuch::Uhr{},
                                                                                   std::move(schreiber)));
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
    const Anzeige& anzeige() { return fenster->ablauf().spiel().anzeige(); }
    rekorde::Flugbuch& buch() { return fenster->extras().aufnahme().flugbuch(); }

    // "Level laden" picking the file, then "Spiel starten"; the test drives the ticks itself.
    void starte(const QString& level)
    {
        gewaehlt = level;
        befehl(Befehl::Levelladen).trigger();
        befehl(Befehl::Spielstarten).trigger();
        ASSERT_TRUE(anzeige().timerAn);
        fenster->ablauf().lasseTaktLaufen(false);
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

    // A script's game played by a player pressing its keys, each tick's keys held through it;
    // vorDemLetztenTakt runs before the game's last tick.
    void spieleMitTasten(const QString& skript, const std::function<void()>& vorDemLetztenTakt = {})
    {
        const std::string text = liesDatei(QFile::encodeName(skript).toStdString());
        rekorde::GelesenesSkript s = rekorde::leseSkript(text, "skript", QFile::encodeName(QFileInfo(skript).absolutePath()).toStdString());
        ASSERT_TRUE(s.folge) << s.fehler;
        std::vector<skript::Skriptbefehl> schritte;
        while (auto b = s.folge->naechster())
            schritte.push_back(*b);
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            const skript::Skriptbefehl& b = schritte[i];
            if (b.menue == Befehl::Levelladen) {
                starte(QFile::decodeName(b.pfad->c_str()));
            } else if (!b.menue) {
                if (i + 1 == schritte.size() && vorDemLetztenTakt)
                    vorDemLetztenTakt();
                takt(b.tasten);
            }
        }
    }

    QTemporaryDir ordner;
    QString gewaehlt;
    std::unique_ptr<Hauptfenster> fenster;
    BoxSchliesser schliesser;
};

// ---------------------------------------------------------------------------
// Recording

// A game won with the arrow keys on the window is recorded; the replay tool plays the record
// to the window's end and to the same last line as the script the keys came from. It is the
// level's first win: a new best, told in a notice of its own, with the game's windows as they are.
TEST_F(FlugFensterTest, GespieltesSpielWirdAufgezeichnetUndSpieltSichGleich)
{
    spieleMitTasten(Levels + QStringLiteral("/04-stapel-sieg.txt"));
    ASSERT_TRUE(fenster->gewinnfenster().isVisible());
    EXPECT_TRUE(buch().fluege().empty()) << "written a moment after the game ends";
    QTRY_COMPARE(buch().fluege().size(), 1u);
    const rekorde::Eintrag e = buch().fluege().front();
    EXPECT_EQ(e.kopf.level, "04-stapel.qv");
    EXPECT_EQ(e.kopf.ergebnis.ausgang, rekorde::Ausgang::Gewonnen);
    EXPECT_EQ(e.kopf.ergebnis.takte, 1724);
    EXPECT_TRUE(e.kopf.geprueft);
    EXPECT_TRUE(fenster->extras().aufnahme().letzterFehler().isEmpty());

    const QJsonObject ende = letzteReplayZeile(QFile::decodeName(e.datei.c_str()));
    EXPECT_EQ(ende[QStringLiteral("Label5")].toString().toStdString(), anzeige().geldText);
    EXPECT_EQ(ende[QStringLiteral("Label1")].toString().toStdString(), anzeige().lebenText);
    EXPECT_EQ(ende[QStringLiteral("Label4")].toString().toStdString(), anzeige().dauerText);
    EXPECT_EQ(ende[QStringLiteral("Geld")].toInt(), 0);
    EXPECT_EQ(QString::fromUtf8(anzeige().geldText.c_str()), QStringLiteral("Geld: %1").arg(e.kopf.ergebnis.geld));
    EXPECT_EQ(ende, letzteReplayZeile(Levels + QStringLiteral("/04-stapel-sieg.txt")));

    Bestleistungsmeldung& meldung = fenster->extras().aufnahme().meldung();
    ASSERT_TRUE(meldung.isVisible());
    EXPECT_EQ(meldung.text().toStdString(),
              QStringLiteral("Neue Bestleistung auf Der Stapelturm: meistes Geld (%1), schnellster Sieg (86,20 s) "
                             "\u2013 Medaille: Bronze")
                  .arg(e.kopf.ergebnis.geld)
                  .toStdString())
        << "the level's name from its [Info], the medal against its par flight (29,70 s)";
    EXPECT_TRUE(meldung.isWindow());
    EXPECT_TRUE(meldung.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(schliesser.texte.isEmpty()) << "no box";
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0"));
    EXPECT_NE(QApplication::activeWindow(), &meldung) << "the notice takes no focus";
    EXPECT_EQ(QApplication::activeWindow(), &fenster->gewinnfenster());
}

// The window's result must be what the script comes to when played by the rules: a game whose
// Geld was changed behind the rules' back is kept among the last games but is no best.
TEST_F(FlugFensterTest, BestleistungNurWennDasSkriptGenauSoGewinnt)
{
    spieleMitTasten(Levels + QStringLiteral("/04-stapel-sieg.txt"), [this] { fenster->ablauf().spiel().zustand().geld += 100; });
    ASSERT_TRUE(fenster->gewinnfenster().isVisible());
    fenster->extras().aufnahme().speichereAusstehende();
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_EQ(buch().fluege().front().kopf.ergebnis.ausgang, rekorde::Ausgang::Gewonnen);
    EXPECT_FALSE(buch().fluege().front().kopf.geprueft);
    EXPECT_TRUE(buch().bestleistungen().empty());
    EXPECT_FALSE(fenster->extras().aufnahme().meldung().isVisible());
}

// Loss, "Spiel abbrechen" and closing the window end a record; a closed window writes at once.
TEST_F(FlugFensterTest, VerlorenAbgebrochenUndGeschlossen)
{
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    for (int i = 0; i < 2000 && anzeige().timerAn; ++i)
        takt();
    EXPECT_FALSE(anzeige().timerAn) << "three crashes";
    EXPECT_EQ(schliesser.texte, QStringList{QStringLiteral("Verloren!")});
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt({false, false, true});
    befehl(Befehl::Spielabbrechen).trigger();
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    fenster->close();
    const std::vector<rekorde::Eintrag> fluege = buch().fluege();
    ASSERT_EQ(fluege.size(), 3u);
    EXPECT_EQ(fluege[2].kopf.ergebnis.ausgang, rekorde::Ausgang::Verloren);
    EXPECT_EQ(fluege[1].kopf.ergebnis, (rekorde::Ergebnis{rekorde::Ausgang::Abgebrochen, 0, 1}));
    EXPECT_TRUE(liesDatei(fluege[1].datei).ends_with("start\ntick 1 U\nabort\n"));
    EXPECT_EQ(fluege[0].kopf.ergebnis.ausgang, rekorde::Ausgang::Abgebrochen);
}

// SIGTERM and SIGHUP, sent for real to this process, close the window as its close button does:
// the running game is kept as broken off.
TEST_F(FlugFensterTest, BeendesignaleSchliessenWieDasFenster)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        oeffne();
        const Beendesignale signale([&] { fenster->close(); });
        starte(Levels + QStringLiteral("/04-stapel.qv"));
        takt({false, false, true});
        ASSERT_EQ(::kill(::getpid(), signal), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster->isVisible(); }, 5000)) << "the window stays open";
        const std::vector<rekorde::Eintrag> fluege = buch().fluege();
        ASSERT_FALSE(fluege.empty());
        EXPECT_EQ(fluege[0].kopf.ergebnis, (rekorde::Ergebnis{rekorde::Ausgang::Abgebrochen, 0, 1}));
        EXPECT_TRUE(liesDatei(fluege[0].datei).ends_with("start\ntick 1 U\nabort\n"));
    }
}

// A level whose path no script can name is played, and the player is told that it is not recorded;
// an ordinary path right after is recorded again, without the notice.
TEST_F(FlugFensterTest, PfadMitZeilenumbruchWirdNichtStillUebergangen)
{
    const QString level = QStringLiteral("[2]\nLeft=300\ntop=400\n[Kollision]\nAnzahl=0\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n");
    for (const QString& name : {QStringLiteral("zwei\nZeilen.qv"), QStringLiteral("leer.qv ")}) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(level.toUtf8());
        datei.close();
        starte(pfad);
        EXPECT_TRUE(fenster->extras().aufnahme().meldung().isVisible());
        EXPECT_TRUE(fenster->extras().aufnahme().meldung().text().contains(QStringLiteral("nicht aufgezeichnet")));
        EXPECT_FALSE(fenster->extras().aufnahme().letzterFehler().isEmpty());
        takt();
        befehl(Befehl::Spielabbrechen).trigger();
        fenster->extras().aufnahme().speichereAusstehende();
        EXPECT_TRUE(buch().fluege().empty());
        fenster->extras().aufnahme().meldung().hide();
    }
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    EXPECT_FALSE(fenster->extras().aufnahme().meldung().isVisible());
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_EQ(buch().fluege().size(), 1u);
}

// A write into a full disk or a folder that can't be made loses no record, shows nothing, and
// the game goes on: the next game starts, and is written once writing works again.
TEST_F(FlugFensterTest, SchreibfehlerHaeltDasSpielNichtAn)
{
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->extras().aufnahme().speichereAusstehende();
    const std::vector<rekorde::Eintrag> vorher = buch().fluege();
    ASSERT_EQ(vorher.size(), 1u);
    const std::string inhalt = liesDatei(vorher[0].datei);

    // A full disk, for a won game: no record, no notice, no box.
    bool voll = true;
    oeffne([&voll](const fs::path& pfad, std::string_view text) -> std::optional<std::string> {
        if (voll)
            return "cannot write " + pfad.string() + ": " + std::strerror(ENOSPC);
        return schreibeAtomar(pfad, text);
    });
    spieleMitTasten(Levels + QStringLiteral("/04-stapel-sieg.txt"));
    EXPECT_TRUE(fenster->gewinnfenster().isVisible());
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(fenster->extras().aufnahme().letzterFehler().contains(QStringLiteral("No space left on device")));
    EXPECT_FALSE(fenster->extras().aufnahme().meldung().isVisible());
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_EQ(liesDatei(vorher[0].datei), inhalt);
    voll = false;
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(fenster->extras().aufnahme().letzterFehler().isEmpty());
    EXPECT_EQ(buch().fluege().size(), 2u);

    // The folder's place taken by a file: the folder can't be made.
    const fs::path datei = fs::path(flugOrdner()).parent_path() / "keinOrdner";
    std::ofstream(datei) << "x";
    fenster->extras().aufnahme().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(datei));
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_FALSE(fenster->extras().aufnahme().letzterFehler().isEmpty());
    EXPECT_EQ(liesDatei(datei), "x");
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    EXPECT_TRUE(anzeige().timerAn) << "the game goes on";
    EXPECT_TRUE(schliesser.texte.isEmpty()) << "no box";
}

// ---------------------------------------------------------------------------
// Watching

// A level without pads: the taxi flies free.
QString schreibeLevel(const QTemporaryDir& ordner, const QString& name = QStringLiteral("frei.qv"))
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("[Kollision]\nAnzahl=-1\n");
    return pfad;
}

QString schreibeSkript(const QTemporaryDir& ordner, const QByteArray& text, const QString& name = QStringLiteral("skript.txt"))
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(text);
    return pfad;
}

// The taxi's place after each tick, as the replay tool prints it.
std::vector<Punkt> replayOrte(const QString& skript)
{
    QProcess replay;
    replay.start(QStringLiteral(QUORVEL_REPLAY), {skript});
    EXPECT_TRUE(replay.waitForFinished(60000));
    std::vector<Punkt> orte;
    for (const QByteArray& zeile : replay.readAllStandardOutput().trimmed().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(zeile).object();
        if (o[QStringLiteral("cmd")].toString() == QStringLiteral("tick")) {
            const QJsonArray taxi = o[QStringLiteral("taxi")].toArray();
            orte.push_back({taxi[0].toInt(), taxi[1].toInt()});
        }
    }
    return orte;
}

// While a script is watched its keys fly the game, the player's are ignored, the game's own
// timer stays off; the watched game is never recorded, and it ends with the script.
TEST_F(FlugFensterTest, ZuschauenFliegtMitDenTastenDesSkripts)
{
    schreibeLevel(ordner);
    const QString skript = schreibeSkript(ordner, "# no header: nothing to check\nload frei.qv\nstart\ntick 12 U\n"
                                                  "tick 6 LU\ntick 4 -\ntick 9 R\npause\nresume\ntick 3 U\n");
    const std::vector<Punkt> erwartet = replayOrte(skript);
    ASSERT_EQ(erwartet.size(), 34u);
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    ASSERT_TRUE(zuschauen.seheAn(skript, 8));
    EXPECT_TRUE(zuschauen.schautZu());
    EXPECT_TRUE(zuschauen.zuschauTakt().isActive());
    EXPECT_EQ(zuschauen.zuschauTakt().interval(), 6);
    zuschauen.zuschauTakt().stop(); // the test takes the steps itself
    QWindow* w = fenster->windowHandle();
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        if (i == 10) {
            // A pause that isn't the script's, as when the window loses the focus, holds the watch.
            fenster->ablauf().fuehreAus(Befehl::Pause);
            const Punkt hier = anzeige().taxi;
            for (int j = 0; j < 3; ++j)
                zuschauen.schaueWeiter();
            EXPECT_EQ(anzeige().taxi, hier);
            EXPECT_TRUE(zuschauen.schautZu());
            fenster->ablauf().fuehreAus(Befehl::Fortsetzen);
        }
        QTest::keyPress(w, Qt::Key_Down);
        QTest::keyPress(w, Qt::Key_Right);
        zuschauen.schaueWeiter();
        QTest::keyRelease(w, Qt::Key_Right);
        QTest::keyRelease(w, Qt::Key_Down);
        ASSERT_EQ(anzeige().taxi, erwartet[i]) << "tick " << i + 1;
        ASSERT_TRUE(anzeige().timerAn);
        ASSERT_FALSE(fenster->ablauf().spieltakt().isActive()) << "the watch's timer drives the game";
    }
    EXPECT_TRUE(zuschauen.schautZu());
    zuschauen.schaueWeiter();
    EXPECT_FALSE(zuschauen.schautZu()) << "the script has ended";
    EXPECT_FALSE(anzeige().timerAn) << "and so has its game";
    EXPECT_TRUE(anzeige().menue.an(Befehl::Levelladen));
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(buch().fluege().empty()) << "a watched game is not recorded";
    EXPECT_FALSE(fenster->umgebung().tastenquelle);

    // The player's own next game is recorded again, with the player's keys.
    starte(ordner.filePath(QStringLiteral("frei.qv")));
    takt({true, false, false});
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->extras().aufnahme().speichereAusstehende();
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_TRUE(liesDatei(buch().fluege()[0].datei).ends_with("start\ntick 1 L\nabort\n"));
}

// A watched win ends in the win window; a watched game is never a best, and no notice comes.
// The real timer runs it at the speed asked for.
TEST_F(FlugFensterTest, ZuschauenEinesSiegesImTempo)
{
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    const std::pair<int, int> tempi[] = {{1, 50}, {2, 25}, {3, 16}, {7, 7}, {8, 6}};
    for (const auto& [tempo, millisekunden] : tempi) {
        ASSERT_TRUE(zuschauen.seheAn(Levels + QStringLiteral("/04-stapel-sieg.txt"), tempo));
        EXPECT_EQ(zuschauen.zuschauTakt().interval(), millisekunden) << tempo;
        EXPECT_EQ(fenster->umgebung().zeitraffer, tempo);
        zuschauen.beende();
        EXPECT_EQ(fenster->umgebung().zeitraffer, 1);
    }
    ASSERT_TRUE(zuschauen.seheAn(Levels + QStringLiteral("/04-stapel-sieg.txt"), 8));
    zuschauen.zuschauTakt().stop();
    while (zuschauen.schautZu())
        zuschauen.schaueWeiter();
    EXPECT_TRUE(fenster->gewinnfenster().isVisible());
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(buch().fluege().empty());
    EXPECT_FALSE(fenster->extras().aufnahme().meldung().isVisible());

    fenster->gewinnfenster().hide();
    const QString kurz = schreibeSkript(ordner, "load " + QFile::encodeName(schreibeLevel(ordner)) + "\nstart\ntick 40 U\n");
    ASSERT_TRUE(zuschauen.seheAn(kurz, 8));
    QTRY_VERIFY_WITH_TIMEOUT(!zuschauen.schautZu(), 10000);
}

// Esc or any menu command, of the game or of the Extras, stops watching; the watched game ends.
TEST_F(FlugFensterTest, EscUndJederMenuebefehlBeendenDasZuschauen)
{
    schreibeLevel(ordner);
    const QString skript = schreibeSkript(ordner, "load frei.qv\nstart\ntick 5 U\ntick 200 -\n");
    struct Fall {
        const char* was;
        std::function<void()> tue;
    };
    QWindow* w = fenster->windowHandle();
    const Fall faelle[] = {
        {"Esc", [w] { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Pause by its shortcut", [w] { QTest::keySequence(w, QKeySequence(QStringLiteral("Ctrl+P"))); }},
        {"Spiel abbrechen", [this] { befehl(Befehl::Spielabbrechen).trigger(); }},
        {"Über....", [this] { befehl(Befehl::Ueber).trigger(); }},
        {"Extras: Ton", [this] { extra("Ton").trigger(); }},
        {"Extras: Geist", [this] { extra("Geist").trigger(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Zuschauen& zuschauen = fenster->extras().zuschauen();
        ASSERT_TRUE(zuschauen.seheAn(skript, 1));
        zuschauen.zuschauTakt().stop();
        for (int i = 0; i < 8; ++i)
            zuschauen.schaueWeiter();
        ASSERT_TRUE(anzeige().timerAn);
        fall.tue();
        EXPECT_FALSE(zuschauen.schautZu());
        EXPECT_FALSE(zuschauen.zuschauTakt().isActive());
        EXPECT_FALSE(anzeige().timerAn);
        EXPECT_TRUE(anzeige().menue.an(Befehl::Levelladen)) << "the watched game is broken off";
        EXPECT_FALSE(fenster->umgebung().tastenquelle);
    }
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(buch().fluege().empty());

    // "Pause bei Fokusverlust" holds the watch while the player is away; the player's own
    // command afterwards stops it.
    extra("Fokuspause").trigger();
    ASSERT_TRUE(fenster->extras().zuschauen().seheAn(skript, 1));
    fenster->extras().zuschauen().zuschauTakt().stop();
    for (int i = 0; i < 8; ++i)
        fenster->extras().zuschauen().schaueWeiter();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(anzeige().pauseSichtbar);
    EXPECT_TRUE(fenster->extras().zuschauen().schautZu());
    const Punkt hier = anzeige().taxi;
    fenster->extras().zuschauen().schaueWeiter();
    EXPECT_EQ(anzeige().taxi, hier);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    befehl(Befehl::Fortsetzen).trigger();
    EXPECT_FALSE(fenster->extras().zuschauen().schautZu());
    EXPECT_TRUE(anzeige().menue.an(Befehl::Levelladen));
    extra("Fokuspause").trigger();

    // In full screen the first Esc stops watching, the next one leaves full screen.
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get())) << "a window shortcut needs its window active";
    extra("Vollbild").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->isFullScreen(); }, 2000));
    ASSERT_TRUE(fenster->extras().zuschauen().seheAn(skript, 1));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(fenster->extras().zuschauen().schautZu());
    QTest::qWait(100);
    EXPECT_TRUE(fenster->isFullScreen());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->isFullScreen(); }, 2000));

    // A game of the player's own running when a watch starts is broken off and kept; a level
    // loaded but not started makes way for the script's, unrecorded.
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    starte(ordner.filePath(QStringLiteral("frei.qv")));
    takt();
    ASSERT_TRUE(zuschauen.seheAn(skript, 1));
    zuschauen.beende();
    gewaehlt = Levels + QStringLiteral("/04-stapel.qv");
    befehl(Befehl::Levelladen).trigger();
    ASSERT_TRUE(anzeige().menue.an(Befehl::Spielstarten));
    ASSERT_TRUE(zuschauen.seheAn(skript, 1));
    zuschauen.zuschauTakt().stop();
    zuschauen.schaueWeiter();
    EXPECT_TRUE(anzeige().timerAn);
    EXPECT_EQ(fenster->ablauf().schreiber().levelPfad(), QFile::encodeName(ordner.filePath(QStringLiteral("frei.qv"))).toStdString());
    zuschauen.beende();
    fenster->extras().aufnahme().speichereAusstehende();
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_EQ(buch().fluege()[0].kopf.ergebnis, (rekorde::Ergebnis{rekorde::Ausgang::Abgebrochen, 0, 1}));
}

// While a flight is watched a label over the view says "Wiedergabe" with the tempo and how far
// the script is; when the watch ends, at the script's end or by Esc, the label goes and the level
// the player had loaded is loaded again, ready to start.
TEST_F(FlugFensterTest, WiedergabeZeigtFortschrittUndDanachKommtDerLevelZurueck)
{
    schreibeLevel(ordner);
    const QString skript = schreibeSkript(ordner, "load frei.qv\nstart\ntick 10 U\npause\nresume\ntick 10 -\n");
    const auto* wiedergabe = fenster->findChild<QLabel*>(QStringLiteral("Wiedergabe"));
    ASSERT_TRUE(wiedergabe);
    EXPECT_FALSE(wiedergabe->isVisible());
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    struct Fall {
        const char* was;
        int tempo;
        bool mitEsc;
    };
    for (const Fall& fall : {Fall{"to the script's end", 4, false}, Fall{"stopped by Esc", 1, true}}) {
        SCOPED_TRACE(fall.was);
        gewaehlt = Levels + QStringLiteral("/04-stapel.qv");
        befehl(Befehl::Levelladen).trigger();
        ASSERT_TRUE(anzeige().menue.an(Befehl::Spielstarten));
        const std::string spielerLevel = fenster->ablauf().schreiber().levelPfad();
        const auto pads = anzeige().pads;

        ASSERT_TRUE(zuschauen.seheAn(skript, fall.tempo));
        zuschauen.zuschauTakt().stop(); // the test takes the steps itself
        EXPECT_TRUE(wiedergabe->isVisible());
        EXPECT_EQ(wiedergabe->text(), QStringLiteral("Wiedergabe ×%1 – 0 %").arg(fall.tempo));
        for (int i = 0; i < 10; ++i)
            zuschauen.schaueWeiter();
        EXPECT_EQ(wiedergabe->text(), QStringLiteral("Wiedergabe ×%1 – 50 %").arg(fall.tempo));
        EXPECT_NE(fenster->ablauf().schreiber().levelPfad(), spielerLevel) << "the script flies its own level";
        if (fall.mitEsc) {
            QTest::keyClick(fenster->windowHandle(), Qt::Key_Escape);
        } else {
            for (int i = 0; i < 20 && zuschauen.schautZu(); ++i)
                zuschauen.schaueWeiter();
        }
        ASSERT_FALSE(zuschauen.schautZu());
        EXPECT_FALSE(wiedergabe->isVisible());
        EXPECT_EQ(fenster->ablauf().schreiber().levelPfad(), spielerLevel);
        EXPECT_EQ(anzeige().pads, pads);
        EXPECT_TRUE(anzeige().menue.an(Befehl::Spielstarten)) << "loaded, not started";
        EXPECT_FALSE(anzeige().timerAn);
    }
    fenster->extras().aufnahme().speichereAusstehende();
    EXPECT_TRUE(buch().fluege().empty());

    // In English too.
    extra("Englisch").trigger();
    ASSERT_TRUE(zuschauen.seheAn(skript, 8));
    EXPECT_EQ(wiedergabe->text(), QStringLiteral("Replay ×8 – 0 %"));
    zuschauen.beende();
    extra("Deutsch").trigger();
}

// A recorded flight whose level file has changed says so and does not start; so does a script
// that can't be read. A script without a header has nothing to check.
TEST_F(FlugFensterTest, GeaenderterLevelOderKaputtesSkriptStartetNicht)
{
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    zuschauen.seheLetztenFlugAn();
    EXPECT_EQ(schliesser.texte, QStringList{QStringLiteral("Es ist noch kein Flug aufgezeichnet.")});
    EXPECT_FALSE(zuschauen.schautZu());

    const QString level = schreibeLevel(ordner, QStringLiteral("mein level.qv"));
    starte(level);
    takt({false, false, true});
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    QFile datei(level);
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write("[2]\nLeft=100\n");
    datei.close();
    schliesser.texte.clear();
    zuschauen.seheLetztenFlugAn();
    EXPECT_FALSE(zuschauen.schautZu());
    ASSERT_EQ(schliesser.texte.size(), 1);
    EXPECT_EQ(schliesser.texte[0], QStringLiteral("Der Level „mein level.qv“ hat sich geändert, seit der Flug aufgezeichnet "
                                                  "wurde: er lässt sich nicht mehr zeigen."));
    EXPECT_FALSE(anzeige().timerAn);

    QFile::rename(level, level + QStringLiteral(".weg"));
    schliesser.texte.clear();
    zuschauen.seheLetztenFlugAn();
    EXPECT_FALSE(zuschauen.schautZu());
    ASSERT_EQ(schliesser.texte.size(), 1);
    EXPECT_EQ(schliesser.texte[0], QStringLiteral("Der Level „mein level.qv“ lässt sich nicht mehr lesen (%1): der Flug "
                                                  "lässt sich nicht zeigen.").arg(level));

    schreibeLevel(ordner, QStringLiteral("mein level.qv")); // as it was
    zuschauen.seheLetztenFlugAn();
    EXPECT_TRUE(zuschauen.schautZu());
    zuschauen.beende();

    schliesser.texte.clear();
    EXPECT_FALSE(zuschauen.seheAn(schreibeSkript(ordner, "start\njump\n"), 1));
    EXPECT_FALSE(zuschauen.seheAn(ordner.filePath(QStringLiteral("fehlt.txt")), 1));
    EXPECT_FALSE(zuschauen.schautZu());
    ASSERT_EQ(schliesser.texte.size(), 2);
    // One language in the box: the line and the file, not the replay tool's English reason.
    EXPECT_EQ(schliesser.texte[0], QStringLiteral("Zeile 2 der Aufzeichnung „skript.txt“ ist kein Befehl des Spiels: der "
                                                  "Flug lässt sich nicht zeigen."));
    EXPECT_EQ(schliesser.texte[1], QStringLiteral("Die Aufzeichnung „%1“ lässt sich nicht lesen: der Flug lässt sich nicht "
                                                  "zeigen.").arg(ordner.filePath(QStringLiteral("fehlt.txt"))));

    // Each box in one language: in English no word of the German box, in German none of the English
    // one nor of the replay tool's reason.
    struct Sprachfall {
        const char* extra;
        QString zeile;
        QString unlesbar;
        QStringList fremd;
    };
    const Sprachfall faelle[] = {
        {"Englisch",
         QStringLiteral("Line 2 of the recording “skript.txt” is no command of the game: the flight can't be shown."),
         QStringLiteral("The recording “%1” can't be read: the flight can't be shown."),
         {QStringLiteral("Zeile"), QStringLiteral("Aufzeichnung"), QStringLiteral("Flug"), QStringLiteral("lässt")}},
        {"Deutsch",
         QStringLiteral("Zeile 2 der Aufzeichnung „skript.txt“ ist kein Befehl des Spiels: der Flug lässt sich nicht zeigen."),
         QStringLiteral("Die Aufzeichnung „%1“ lässt sich nicht lesen: der Flug lässt sich nicht zeigen."),
         {QStringLiteral("Line"), QStringLiteral("recording"), QStringLiteral("flight"), QStringLiteral("unknown"),
          QStringLiteral("cannot")}},
    };
    for (const Sprachfall& f : faelle) {
        SCOPED_TRACE(f.extra);
        extra(f.extra).trigger();
        schliesser.texte.clear();
        EXPECT_FALSE(zuschauen.seheAn(ordner.filePath(QStringLiteral("skript.txt")), 1));
        EXPECT_FALSE(zuschauen.seheAn(ordner.filePath(QStringLiteral("fehlt.txt")), 1));
        ASSERT_EQ(schliesser.texte.size(), 2);
        EXPECT_EQ(schliesser.texte[0], f.zeile);
        EXPECT_EQ(schliesser.texte[1], f.unlesbar.arg(ordner.filePath(QStringLiteral("fehlt.txt"))));
        for (const QString& text : schliesser.texte)
            for (const QString& wort : f.fremd)
                EXPECT_FALSE(text.contains(wort)) << wort.toStdString() << " in " << text.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The best list

// Stores the winning script's flight as the window would have recorded it.
rekorde::Eintrag speichereSieg(rekorde::Flugbuch& buch, const QString& skript)
{
    rekorde::GelesenesSkript s = rekorde::leseSkript(liesDatei(QFile::encodeName(skript).toStdString()), "sieg",
                                                     QFile::encodeName(QFileInfo(skript).absolutePath()).toStdString());
    std::optional<rekorde::Flug> flug = rekorde::spieleNach(std::move(*s.folge));
    EXPECT_TRUE(flug);
    const rekorde::Flugbuch::Speicherung gespeichert = buch.speichere(*flug);
    EXPECT_TRUE(gespeichert.eintrag && gespeichert.eintrag->kopf.geprueft);
    return *gespeichert.eintrag;
}

TEST_F(FlugFensterTest, BestleistungslisteNeuesteZuerstMitAnsehen)
{
    // Empty at first.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Bestleistungen"));
        EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("KeineBestleistungen")));
        gesehen = true;
        dialog->close();
    });
    extra("Bestleistungen").trigger();
    EXPECT_TRUE(gesehen);

    const rekorde::Eintrag alt = speichereSieg(buch(), Levels + QStringLiteral("/04-stapel-sieg.txt"));
    const rekorde::Eintrag neu = speichereSieg(buch(), Levels + QStringLiteral("/07-hoehle-sieg.txt"));
    gesehen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* liste = dialog->findChild<QTableWidget*>(QStringLiteral("Bestleistungsliste"));
        ASSERT_TRUE(liste);
        ASSERT_EQ(liste->rowCount(), 2);
        EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("Kristallhöhle")) << "the level's name from its [Info]";
        EXPECT_EQ(liste->item(1, 1)->text(), QStringLiteral("Der Stapelturm"));
        EXPECT_EQ(liste->item(0, 0)->text(), datumText(neu.kopf.datum));
        EXPECT_EQ(liste->item(1, 2)->text(), QStringLiteral("meistes Geld, schnellster Sieg"));
        EXPECT_EQ(liste->item(1, 3)->text(), QString::number(alt.kopf.ergebnis.geld));
        EXPECT_EQ(liste->item(1, 4)->text(), QStringLiteral("86,20 s"));
        gesehen = true;
        dialog->findChild<QPushButton*>(QStringLiteral("Ansehen1"))->click();
    });
    extra("Bestleistungen").trigger();
    EXPECT_TRUE(gesehen);
    Zuschauen& zuschauen = fenster->extras().zuschauen();
    ASSERT_TRUE(zuschauen.schautZu());
    zuschauen.zuschauTakt().stop();
    zuschauen.schaueWeiter();
    EXPECT_TRUE(anzeige().timerAn);
    EXPECT_EQ(rekorde::sha256VonDatei(fenster->ablauf().schreiber().levelPfad()), alt.kopf.sha256)
        << "the older flight's level, 04-stapel";
}

// ---------------------------------------------------------------------------
// The ghost

// Off on a fresh account and remembered; switched on, the ghost flies the level's fastest win
// from the player's "Spiel starten", tick by tick as the best run flew, whatever the player does,
// drawn half transparent; it goes with the player's game.
TEST_F(FlugFensterTest, GeistFliegtDieBestleistungImFenster)
{
    EXPECT_FALSE(extra("Geist").isChecked());
    EXPECT_TRUE(extra("Geist").isCheckable());
    // The records' items stand together, followed only by the help.
    const QList<QAction*> eintraege = fenster->extras().menue().menue().actions();
    const auto bestleistungen = std::find_if(eintraege.begin(), eintraege.end(), [](const QAction* a) {
        return a->objectName() == QStringLiteral("Bestleistungen");
    });
    ASSERT_GE(eintraege.end() - bestleistungen, 6);
    EXPECT_EQ(bestleistungen[0]->text(), QStringLiteral("Bestleistungen…"));
    EXPECT_EQ(bestleistungen[1]->text(), QStringLiteral("Letzten Flug ansehen"));
    EXPECT_EQ(bestleistungen[2]->text(), QStringLiteral("Geist"));
    EXPECT_EQ(bestleistungen[3]->text(), QStringLiteral("Geist: Autopilot"));
    EXPECT_TRUE(bestleistungen[4]->isSeparator());
    EXPECT_EQ(bestleistungen[5]->objectName(), QStringLiteral("Hilfe"));
    EXPECT_EQ(eintraege.end() - bestleistungen, 6);

    const QString sieg = Levels + QStringLiteral("/04-stapel-sieg.txt");
    speichereSieg(buch(), sieg);
    const std::vector<Punkt> orte = replayOrte(sieg);
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    EXPECT_FALSE(fenster->spielansicht().geist()) << "off by default";
    befehl(Befehl::Spielabbrechen).trigger();

    extra("Geist").trigger();
    oeffne();
    ASSERT_TRUE(extra("Geist").isChecked()) << "remembered";
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    ASSERT_TRUE(fenster->spielansicht().geist());
    EXPECT_EQ(fenster->spielansicht().geist()->taxi, TaxiStart);
    for (std::size_t i = 0; i < 300; ++i) {
        takt({i % 5 == 0, false, i % 2 == 0});
        ASSERT_TRUE(fenster->spielansicht().geist()) << i;
        ASSERT_EQ(fenster->spielansicht().geist()->taxi, orte[i]) << "tick " << i + 1;
    }
    EXPECT_NE(anzeige().taxi, orte[299]) << "the player flew otherwise";

    // Drawn at half strength over the playfield, behind the player's taxi.
    const Geistbild g = *fenster->spielansicht().geist();
    const QImage bild = fenster->spielansicht().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage taxi = Spritebilder::lade().fuerTaxi(g.bild).convertToFormat(QImage::Format_ARGB32);
    const QImage grund = QImage(Levels + QStringLiteral("/04-stapel.bmp")).convertToFormat(QImage::Format_RGB32);
    int geprueft = 0;
    for (int y = 0; y < taxi.height(); ++y)
        for (int x = 0; x < taxi.width(); ++x) {
            const QPoint p(g.taxi.left + x, g.taxi.top + y);
            const QRgb eigen = taxi.pixel(x, y);
            if (qAlpha(eigen) != 255 || !QRect(0, 0, 750, 500).contains(p) ||
                QRect(anzeige().taxi.left, anzeige().taxi.top, 25, 15).contains(p))
                continue;
            const QRgb unter = grund.pixel(p);
            const QRgb ist = bild.pixel(p);
            EXPECT_NEAR(qRed(ist), (qRed(eigen) + qRed(unter)) / 2, 2) << x << "," << y;
            EXPECT_NEAR(qGreen(ist), (qGreen(eigen) + qGreen(unter)) / 2, 2) << x << "," << y;
            if (++geprueft > 20)
                break;
        }
    EXPECT_GT(geprueft, 0);

    befehl(Befehl::Spielabbrechen).trigger();
    EXPECT_FALSE(fenster->spielansicht().geist()) << "gone with the player's game";
    extra("Geist").trigger();
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    EXPECT_FALSE(fenster->spielansicht().geist()) << "switched off";
}

// ---------------------------------------------------------------------------
// The command line

TEST(Startoptionen, AnsehenUndTempo)
{
    struct Fall {
        QStringList argumente;
        bool gut;
        QString ansehen;
        int tempo;
    };
    const Fall faelle[] = {
        {{"--ansehen", "flug.txt"}, true, "flug.txt", 1},
        {{"--ansehen", "flug.txt", "--tempo", "8"}, true, "flug.txt", 8},
        {{"--tempo", "3", "--ansehen=a b.txt"}, true, "a b.txt", 3},
        {{"--ansehen", "flug.txt", "--tempo", "9"}, false, "", 1},
        {{"--ansehen", "flug.txt", "--tempo", "0"}, false, "", 1},
        {{"--ansehen", "flug.txt", "--tempo", "zwei"}, false, "", 1},
        {{"--tempo", "2"}, false, "", 1},
        {{"--ansehen"}, false, "", 1},
        {{"--ansehen", "flug.txt", "level.qv"}, false, "", 1},
        {{"level.qv"}, true, "", 1},
    };
    for (const Fall& f : faelle) {
        const Startauswertung a = werteStartoptionenAus(QStringList{"quorvel"} + f.argumente);
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        EXPECT_EQ(a.art == Startauswertung::Art::Starten, f.gut) << a.text.toStdString();
        if (f.gut) {
            EXPECT_EQ(a.optionen.ansehen, f.ansehen);
            EXPECT_EQ(a.optionen.tempo, f.tempo);
        }
    }
    EXPECT_TRUE(werteStartoptionenAus({"quorvel", "--help"}).text.contains(QStringLiteral("--ansehen <SCRIPT>")));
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
