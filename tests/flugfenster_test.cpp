// Records in the real main window on Qt's offscreen platform: games recorded as they are played, bests and their notice, write failures, watching, the ghost, the command line.
#include "rekorde/atomar.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"
#include "ui/anwendung.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/extrasmenue.h"
#include "ui/flugaufsicht.h"
#include "ui/gewinnfenster.h"
#include "ui/hauptfenster.h"
#include "ui/qt_umgebung.h"
#include "ui/spielansicht.h"
#include "ui/startoptionen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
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

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

using namespace quorvel;
using namespace quorvel::ui;
namespace fs = std::filesystem;

namespace {

const QString Levels = QStringLiteral(QUORVEL_LEVELS_DIR);

std::string liesDatei(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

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
        fenster->flugaufsicht().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(flugOrdner(), rekorde::Flugbuch::Uhr{},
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

    QAction& extra(const char* name) { return fenster->extras().menue().aktion(name); }
    QAction& befehl(Befehl b) { return fenster->aktion(b); }
    const Anzeige& anzeige() { return fenster->spiel().anzeige(); }
    rekorde::Flugbuch& buch() { return fenster->flugaufsicht().flugbuch(); }

    // "Level laden" picking the file, then "Spiel starten"; the test drives the ticks itself.
    void starte(const QString& level)
    {
        gewaehlt = level;
        befehl(Befehl::Levelladen).trigger();
        befehl(Befehl::Spielstarten).trigger();
        ASSERT_TRUE(anzeige().timerAn);
        fenster->lasseTaktLaufen(false);
    }

    // One tick with the arrow keys held down on the window, as a player would.
    void takt(const replay::Tasten& t = {})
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
        fenster->takt();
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
        std::vector<replay::Skriptbefehl> schritte;
        while (auto b = s.folge->naechster())
            schritte.push_back(*b);
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            const replay::Skriptbefehl& b = schritte[i];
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
    EXPECT_TRUE(buch().fluege().empty()) << "written just after the game's last handler";
    QTRY_COMPARE(buch().fluege().size(), 1u);
    const rekorde::Eintrag e = buch().fluege().front();
    EXPECT_EQ(e.kopf.level, "04-stapel.qv");
    EXPECT_EQ(e.kopf.ergebnis.ausgang, rekorde::Ausgang::Gewonnen);
    EXPECT_EQ(e.kopf.ergebnis.takte, 1724);
    EXPECT_TRUE(e.kopf.geprueft);
    EXPECT_TRUE(fenster->flugaufsicht().letzterFehler().isEmpty());

    const QJsonObject ende = letzteReplayZeile(QFile::decodeName(e.datei.c_str()));
    EXPECT_EQ(ende[QStringLiteral("Label5")].toString().toStdString(), anzeige().geldText);
    EXPECT_EQ(ende[QStringLiteral("Label1")].toString().toStdString(), anzeige().lebenText);
    EXPECT_EQ(ende[QStringLiteral("Label4")].toString().toStdString(), anzeige().dauerText);
    EXPECT_EQ(ende[QStringLiteral("Geld")].toInt(), 0);
    EXPECT_EQ(QString::fromUtf8(anzeige().geldText.c_str()), QStringLiteral("Geld: %1").arg(e.kopf.ergebnis.geld));
    EXPECT_EQ(ende, letzteReplayZeile(Levels + QStringLiteral("/04-stapel-sieg.txt")));

    Bestleistungsmeldung& meldung = fenster->flugaufsicht().meldung();
    ASSERT_TRUE(meldung.isVisible());
    EXPECT_EQ(meldung.text(), QStringLiteral("Neue Bestleistung auf 04-stapel.qv: meistes Geld (%1), schnellster Sieg (86,20 s)")
                                  .arg(e.kopf.ergebnis.geld));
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
    spieleMitTasten(Levels + QStringLiteral("/04-stapel-sieg.txt"), [this] { fenster->spiel().zustand().geld += 100; });
    ASSERT_TRUE(fenster->gewinnfenster().isVisible());
    fenster->flugaufsicht().speichereAusstehende();
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_EQ(buch().fluege().front().kopf.ergebnis.ausgang, rekorde::Ausgang::Gewonnen);
    EXPECT_FALSE(buch().fluege().front().kopf.geprueft);
    EXPECT_TRUE(buch().bestleistungen().empty());
    EXPECT_FALSE(fenster->flugaufsicht().meldung().isVisible());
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

// A write into a full disk or a folder that can't be made loses no record, shows nothing, and
// the game goes on: the next game starts, and is written once writing works again.
TEST_F(FlugFensterTest, SchreibfehlerHaeltDasSpielNichtAn)
{
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->flugaufsicht().speichereAusstehende();
    const std::vector<rekorde::Eintrag> vorher = buch().fluege();
    ASSERT_EQ(vorher.size(), 1u);
    const std::string inhalt = liesDatei(vorher[0].datei);

    // A full disk, for a won game: no record, no notice, no box.
    bool voll = true;
    oeffne([&voll](const fs::path& pfad, std::string_view text) -> std::optional<std::string> {
        if (voll)
            return "cannot write " + pfad.string() + ": " + std::strerror(ENOSPC);
        return rekorde::schreibeAtomar(pfad, text);
    });
    spieleMitTasten(Levels + QStringLiteral("/04-stapel-sieg.txt"));
    EXPECT_TRUE(fenster->gewinnfenster().isVisible());
    fenster->flugaufsicht().speichereAusstehende();
    EXPECT_TRUE(fenster->flugaufsicht().letzterFehler().contains(QStringLiteral("No space left on device")));
    EXPECT_FALSE(fenster->flugaufsicht().meldung().isVisible());
    ASSERT_EQ(buch().fluege().size(), 1u);
    EXPECT_EQ(liesDatei(vorher[0].datei), inhalt);
    voll = false;
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->flugaufsicht().speichereAusstehende();
    EXPECT_TRUE(fenster->flugaufsicht().letzterFehler().isEmpty());
    EXPECT_EQ(buch().fluege().size(), 2u);

    // The folder's place taken by a file: the folder can't be made.
    const fs::path datei = fs::path(flugOrdner()).parent_path() / "keinOrdner";
    std::ofstream(datei) << "x";
    fenster->flugaufsicht().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(datei));
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    takt();
    befehl(Befehl::Spielabbrechen).trigger();
    fenster->flugaufsicht().speichereAusstehende();
    EXPECT_FALSE(fenster->flugaufsicht().letzterFehler().isEmpty());
    EXPECT_EQ(liesDatei(datei), "x");
    starte(Levels + QStringLiteral("/04-stapel.qv"));
    EXPECT_TRUE(anzeige().timerAn) << "the game goes on";
    EXPECT_TRUE(schliesser.texte.isEmpty()) << "no box";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    QStandardPaths::setTestModeEnabled(true); // never the player's settings and records
    QApplication anwendung(argc, argv);
    richteAnwendungEin(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
