// Fault cases of every writer of the game: kill -9 of a process in the middle of its writes, and a
// real full disk under the records and the settings.
#include "hilfe.h"

#include "level/atomar.h"
#include "rekorde/flug.h"
#include "rekorde/flugbuch.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <set>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;
using namespace quorvel::rekorde;

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

// A game broken off after some ticks on the shipped level, as the recorder hands it over.
Flug abgebrochenerFlug(std::int64_t takte)
{
    Flug flug;
    flug.levelPfad = LevelOrdner + "/01-weite.qv";
    flug.kopf.level = "01-weite.qv";
    for (std::int64_t i = 0; i < takte; ++i)
        flug.fuegeTaktHinzu({i % 3 == 0, false, i % 2 == 0});
    flug.kopf.ergebnis = {Ausgang::Abgebrochen, 0, takte};
    return flug;
}

std::set<std::string> namenIn(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

// A process that writes records and settings as fast as it can is killed with SIGKILL at random
// moments, 25 times. After every kill each record in the folder is whole (the store lists it and
// its script ends with the broken-off game's last line), the settings file holds one of the two
// values it was given, whole; only the writer's own temporary files can be left, and the store
// opens and writes on.
TEST(KillNeun, MittenImSchreibenBleibtJedeDateiGanz)
{
    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path fluege = ordner / "fluege";
    const QString conf = QString::fromStdString((ordner / "quorvel.conf").string());
    const Flug flug = abgebrochenerFlug(3000); // some 15 KB: a write takes a while
    const std::string ende = "abort\n";
    std::mt19937 zufall(17);
    std::set<std::string> halbe; // temporary files of writes that a kill cut off
    for (int runde = 0; runde < 25; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            Flugbuch buch(fluege);
            ui::Einstellungen einstellungen(conf);
            for (int i = 0;; ++i) {
                buch.speichere(flug);
                einstellungen.setze(ui::schluessel::Ton, i % 2 == 0);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + zufall() % 40000));
        ASSERT_EQ(::kill(kind, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        if (!fs::exists(fluege))
            continue;
        const std::vector<Eintrag> eintraege = Flugbuch(fluege).fluege();
        std::size_t records = 0;
        for (const std::string& name : namenIn(fluege)) {
            if (name.starts_with(TempVorsilbe)) {
                halbe.insert(name);
                continue;
            }
            if (!name.starts_with("flug-"))
                continue;
            ++records;
            const std::string text = leseDatei(fluege / name);
            EXPECT_TRUE(text.ends_with(ende)) << name << " is cut: " << text.size() << " bytes";
        }
        EXPECT_EQ(eintraege.size(), records) << "every record is listed";
        // A kill between a record's write and the clean-up after it leaves one more than the
        // last 50 (a kill before the write loses nothing): the next whole save tidies up.
        EXPECT_LE(records, 50u + static_cast<std::size_t>(runde) + 1) << "at most one more a kill";
        if (QFile::exists(conf)) {
            const std::string text = leseDatei(conf.toStdString());
            EXPECT_TRUE(text == "[ton]\nan=true\n" || text == "[ton]\nan=false\n") << text;
        }
    }
    std::cout << "[          ] " << halbe.size() << " of 25 kills came in the middle of a record's write\n";
    // The store writes on after all that.
    const Flugbuch::Speicherung s = Flugbuch(fluege).speichere(flug);
    EXPECT_TRUE(s.eintrag) << s.fehler;
    std::size_t records = 0;
    for (const std::string& name : namenIn(fluege))
        records += name.starts_with("flug-") ? 1 : 0;
    EXPECT_LE(records, 50u) << "the store keeps its bound once a save runs to its end";
}

// Two games ended at the same moment by two processes on one records folder (two windows of the
// game), twenty times, with a clock that gives both the same millisecond: all forty are kept, each
// whole under a name of its own.
TEST(ZweiFenster, ZugleichBeendeteSpieleBleibenAlle)
{
    QTemporaryDir tmp;
    const fs::path fluege = fs::path(tmp.path().toStdString()) / "fluege";
    for (int runde = 0; runde < 20; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        int startschuss[2];
        ASSERT_EQ(::pipe(startschuss), 0);
        pid_t kinder[2];
        for (int i = 0; i < 2; ++i) {
            kinder[i] = ::fork();
            ASSERT_GE(kinder[i], 0);
            if (kinder[i] == 0) {
                ::close(startschuss[1]);
                Flugbuch buch(fluege, [] { return std::string("2026-12-18T10:00:00.000Z"); });
                const Flug flug = abgebrochenerFlug(200 + i);
                char c = 0;
                [[maybe_unused]] const ssize_t n = ::read(startschuss[0], &c, 1); // both go when the pipe closes
                ::_exit(buch.speichere(flug).eintrag ? 0 : 1);
            }
        }
        ::close(startschuss[0]);
        ::usleep(20000);
        ::close(startschuss[1]);
        for (const pid_t kind : kinder) {
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the record was written";
        }
    }
    std::size_t records = 0, kurz = 0, lang = 0;
    for (const std::string& name : namenIn(fluege)) {
        EXPECT_FALSE(name.starts_with(TempVorsilbe)) << name;
        if (!name.starts_with("flug-"))
            continue;
        ++records;
        const std::string text = leseDatei(fluege / name);
        kurz += text.find("# Takte: 200\n") != std::string::npos;
        lang += text.find("# Takte: 201\n") != std::string::npos;
    }
    EXPECT_EQ(records, 40u);
    EXPECT_EQ(kurz, 20u);
    EXPECT_EQ(lang, 20u);
    EXPECT_EQ(Flugbuch(fluege).fluege().size(), 40u);
}

// Each writer on a real full file system (a tmpfs of 16 KB filled to the last byte): the write is
// reported as failed and the old file stays byte for byte, with nothing half written beside it.
TEST(VollePlatte, AufzeichnungUndEinstellungen)
{
    KleinesDateisystem platte(16);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund();
    const fs::path fluege = platte.pfad() / "fluege";
    Flugbuch buch(fluege);
    const Flugbuch::Speicherung erster = buch.speichere(abgebrochenerFlug(10));
    ASSERT_TRUE(erster.eintrag) << erster.fehler;
    const QString conf = QString::fromStdString((platte.pfad() / "quorvel.conf").string());
    ui::Einstellungen einstellungen(conf);
    einstellungen.setze(ui::schluessel::Ton, false);
    ASSERT_TRUE(einstellungen.dauerhaft());
    const std::string alteEinstellungen = leseDatei(conf.toStdString());
    const std::set<std::string> vorher = namenIn(fluege);
    platte.fuelle();

    const Flugbuch::Speicherung zweiter = buch.speichere(abgebrochenerFlug(3000));
    EXPECT_FALSE(zweiter.eintrag);
    EXPECT_NE(zweiter.fehler.find("No space left on device"), std::string::npos) << zweiter.fehler;
    EXPECT_EQ(namenIn(fluege), vorher) << "nothing half written is left";
    EXPECT_EQ(buch.fluege().size(), 1u);

    ui::Einstellungen wieder(conf);
    wieder.setze(ui::schluessel::PauseBeiFokusverlust, true);
    EXPECT_FALSE(wieder.dauerhaft()) << "the choice is kept in memory only";
    EXPECT_EQ(leseDatei(conf.toStdString()), alteEinstellungen);
}

// The real game, started on a level with folders of its own, then ended by a signal: SIGTERM and
// SIGHUP close its window (it exits by itself, status 0), SIGKILL just ends it. Whichever, nothing
// is left in its temporary folder (its sounds live in memory).
TEST(KillNeun, DasSpielLaesstNichtsZurueck)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(::strsignal(signal));
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath(QStringLiteral("tmp"));
        QDir(tmp.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(tmp.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("TMPDIR"), tmp.filePath(QStringLiteral("tmp")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("run")));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("data")));
        QProcess spiel;
        spiel.setProcessEnvironment(umgebung);
        spiel.start(QStringLiteral(QUORVEL_SPIEL), {QString::fromStdString(LevelOrdner + "/01-weite.qv")});
        ASSERT_TRUE(spiel.waitForStarted(5000));
        QTest::qWait(1500); // the window is up, the sounds are loaded
        ASSERT_EQ(spiel.state(), QProcess::Running) << spiel.readAllStandardError().toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(spiel.processId()), signal), 0);
        ASSERT_TRUE(spiel.waitForFinished(10000));
        if (signal == SIGKILL) {
            EXPECT_EQ(spiel.exitStatus(), QProcess::CrashExit);
        } else {
            EXPECT_EQ(spiel.exitStatus(), QProcess::NormalExit) << "the signal closed the window";
            EXPECT_EQ(spiel.exitCode(), 0);
        }
        EXPECT_TRUE(QDir(tmp.filePath(QStringLiteral("tmp"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << QDir(tmp.filePath(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
    }
}

} // namespace
} // namespace quorvel::stoerfall
