// Fault cases of two game windows on one records folder: games ended at the same moment by SIGTERM to both processes.
#include "hilfe.h"

#include "level/atomar.h"
#include "rekorde/flugbuch.h"
#include "ui/anwendung.h"
#include "ui/aufnahme.h"
#include "ui/beendesignale.h"
#include "ui/extras.h"
#include "ui/hauptfenster.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <signal.h>

namespace quorvel::stoerfall {

// Plays one game window on the given level and records folder, and returns the event loop's exit
// code, which the test reads as the process's own. Control runs through exec(): the timer below
// starts the game, and SIGTERM closes the window.
int alsSpiel(const char* level, const char* fluege)
{
    ui::Hauptfenster fenster(ui::anwendungsTitel(QStringLiteral("quorvel")));
    fenster.extras().aufnahme().setzeFlugbuch(std::make_unique<rekorde::Flugbuch>(fluege));
    // Answers the file dialog at once, since nobody is there to choose. The lambda holds its own
    // string.
    fenster.umgebung().dateiwahl = [datei = std::string(level)]() -> std::optional<std::string> { return datei; };
    // As the game's main sets it up.
    const ui::Beendesignale signale([&fenster] { fenster.close(); });
    fenster.show();
    // A zero timer fires only once exec() runs, so "bereit" also tells that the signal handling is
    // in place and a game is started.
    QTimer::singleShot(0, &fenster, [&fenster] {
        fenster.aktion(Befehl::Levelladen).trigger();
        fenster.aktion(Befehl::Spielstarten).trigger();
        std::printf("bereit\n");
        // Into a pipe stdout is fully buffered: without the flush the parent would wait out its 20
        // seconds.
        std::fflush(stdout);
    });
    return QApplication::exec();
}

namespace {

namespace fs = std::filesystem;

// Two windows of the game on one records folder, each with a game running, both sent SIGTERM at
// the same moment, ten times: each closes its window and keeps its game, twenty records in all.
TEST(ZweiFenster, BeideSpieleEndenZugleichUndBleiben)
{
    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path fluege = ordner / "fluege";
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Keeps whatever the game stores below the home folder inside the temporary one.
    umgebung.insert(QStringLiteral("HOME"), QString::fromStdString((ordner / "heim").string()));
    const QStringList argumente{QStringLiteral("--als-spiel"), QStringLiteral(QUORVEL_LEVELS_DIR "/01-weite.qv"),
                                QString::fromStdString(fluege.string())};
    constexpr int Runden = 10;
    for (int runde = 0; runde < Runden; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        std::array<QProcess, 2> spiele;
        for (QProcess& spiel : spiele) {
            spiel.setProcessEnvironment(umgebung);
            spiel.start(QCoreApplication::applicationFilePath(), argumente);
        }
        for (QProcess& spiel : spiele) {
            QByteArray ausgabe;
            // Output may arrive in pieces, so it is collected. The wait also ends when the process
            // dies, and the state check after it tells the two apart.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                ausgabe += spiel.readAllStandardOutput();
                return ausgabe.contains("bereit") || spiel.state() == QProcess::NotRunning;
            }, 20000));
            ASSERT_EQ(spiel.state(), QProcess::Running) << spiel.readAllStandardError().toStdString();
        }
        // Both get the signal before either is waited for; waiting in this loop would end the
        // games one after the other.
        for (QProcess& spiel : spiele)
            ::kill(static_cast<pid_t>(spiel.processId()), SIGTERM);
        for (QProcess& spiel : spiele) {
            ASSERT_TRUE(spiel.waitForFinished(10000));
            // A process killed by SIGTERM's default action would give CrashExit here.
            EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(spiel.exitCode(), 0) << spiel.readAllStandardError().toStdString();
        }
    }
    // The folder outlives the rounds, so 2 * 10 = 20 records must have gathered; one game
    // overwriting another's record would leave fewer.
    const std::vector<rekorde::Eintrag> gespeichert = rekorde::Flugbuch(fluege).fluege();
    EXPECT_EQ(gespeichert.size(), 2u * Runden);
    for (const rekorde::Eintrag& e : gespeichert)
        EXPECT_EQ(e.kopf.ergebnis.ausgang, rekorde::Ausgang::Abgebrochen) << e.datei;
    for (const auto& e : fs::directory_iterator(fluege))
        EXPECT_FALSE(e.path().filename().string().starts_with(TempVorsilbe)) << e.path();
}

} // namespace
} // namespace quorvel::stoerfall
