// Fault cases of the editor as a process: SIGTERM (a logout) and SIGKILL while a level is unsaved and a test flight runs.
#include "hilfe.h"

#include "editor/editorfenster.h"
#include "editor/probeordner.h"
#include "editor/wiederherstellung.h"
#include "ui/beendesignale.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <signal.h>
#include <unistd.h>

namespace quorvel::stoerfall {

namespace {

namespace fs = std::filesystem;

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

void aendereDasPad(editor::LevelDokument& d) { d.setzePad(2, {160, 161}); }

} // namespace

int alsEditor(const char* level)
{
    editor::EditorFenster fenster;
    QString fehler;
    if (!fenster.oeffne(QString::fromLocal8Bit(level), fehler))
        return 3;
    fenster.aendere(QStringLiteral("Pad 2"), aendereDasPad);
    // As the editor's main sets it up.
    const ui::Beendesignale signale([&fenster] { fenster.beendeDurchSignal(); });
    fenster.show();
    QTimer::singleShot(0, &fenster, [&fenster] {
        for (QAction* aktion : fenster.findChildren<QAction*>())
            if (aktion->shortcut() == QKeySequence(Qt::Key_F5)) {
                aktion->trigger(); // the test flight
                break;
            }
        std::printf("bereit\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

namespace {

// The state letter and parent of a process from /proc; nothing when it is gone.
struct Prozessstand {
    char zustand = '?';
    pid_t eltern = 0;
};
std::optional<Prozessstand> standVon(pid_t pid)
{
    const std::string stat = leseDatei("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t klammer = stat.rfind(')');
    if (klammer == std::string::npos)
        return std::nullopt;
    Prozessstand stand;
    if (std::sscanf(stat.c_str() + klammer + 1, " %c %d", &stand.zustand, &stand.eltern) != 2)
        return std::nullopt;
    return stand;
}

bool istBeendet(pid_t pid)
{
    const std::optional<Prozessstand> stand = standVon(pid);
    return !stand || stand->zustand == 'Z' || stand->zustand == 'X';
}

bool warteBis(const std::function<bool()>& bedingung, int millisekunden = 10000)
{
    for (int i = 0; i < millisekunden / 50 && !bedingung(); ++i)
        QTest::qWait(50);
    return bedingung();
}

std::vector<std::string> mitVorsilbe(const fs::path& ordner, const std::string& vorsilbe)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        if (it->path().filename().string().starts_with(vorsilbe))
            namen.push_back(it->path().filename().string());
    return namen;
}

// The editor (this program as alsEditor) on a copy of 04-stapel with an unsaved change, its test
// flight running, the player's home, data and temporary folders all in tmp.
class EditorSignal : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(arbeit);
        fs::create_directories(temp);
        fs::create_directories(heim);
        fs::copy_file(LevelOrdner + "/04-stapel.qv", level);
        fs::copy_file(LevelOrdner + "/04-stapel.bmp", arbeit / "04-stapel.bmp");
        original = leseDatei(level);
        editor::LevelDokument d(original);
        aendereDasPad(d);
        geaendert = d.bytes();
    }

    // Started and ready, with the pid of its game; false when either is missing.
    bool starte()
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("HOME"), QString::fromStdString(heim.string()));
        umgebung.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temp.string()));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((heim / "daten").string()));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((heim / "config").string()));
        umgebung.insert(QStringLiteral("PATH"), QString::fromStdString(fs::path(QUORVEL_SPIEL).parent_path().string()) +
                                                    QLatin1Char(':') + umgebung.value(QStringLiteral("PATH")));
        editor.setProcessEnvironment(umgebung);
        editor.setProcessChannelMode(QProcess::SeparateChannels);
        editor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--als-editor"), QString::fromStdString(level.string())});
        if (!editor.waitForStarted(5000))
            return false;
        QByteArray ausgabe;
        const bool bereit = warteBis(
            [&] {
                ausgabe += editor.readAllStandardOutput();
                return ausgabe.contains("bereit") || editor.state() != QProcess::Running;
            },
            20000);
        if (!bereit || editor.state() != QProcess::Running)
            return false;
        const pid_t eltern = static_cast<pid_t>(editor.processId());
        return warteBis([&] {
            for (const auto& e : fs::directory_iterator("/proc")) {
                const std::string name = e.path().filename().string();
                if (name.find_first_not_of("0123456789") != std::string::npos)
                    continue;
                const pid_t pid = std::stoi(name);
                if (const auto stand = standVon(pid); stand && stand->eltern == eltern &&
                    leseDatei(e.path() / "comm").starts_with("quorvel")) {
                    spiel = pid;
                    return true;
                }
            }
            return false;
        });
    }

    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path arbeit = ordner / "arbeit", temp = ordner / "tmp", heim = ordner / "heim";
    const fs::path level = arbeit / "04-stapel.qv";
    const fs::path kopien = heim / ".qttest" / "share" / "quorvel" / "editor-wiederherstellung";
    std::string original, geaendert;
    QProcess editor;
    pid_t spiel = 0;
};

// Sets an environment variable while it lives.
class Umgebungswert {
public:
    Umgebungswert(const char* name, const fs::path& wert)
        : name_(name), gesetzt_(qEnvironmentVariableIsSet(name)), alt_(qgetenv(name))
    {
        qputenv(name, QByteArray::fromStdString(wert.string()));
    }
    ~Umgebungswert()
    {
        if (gesetzt_)
            qputenv(name_, alt_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool gesetzt_;
    QByteArray alt_;
};

// SIGTERM: the editor ends by itself (status 0) and keeps the unsaved level as a recovery copy
// (the level's file untouched); its test flight ends with it, its folder of copies goes. The next
// start offers the copy, and restored it is the unsaved state of that level.
TEST_F(EditorSignal, SigtermBehaeltDenLevelUndBeendetDenProbeflug)
{
    ASSERT_TRUE(starte()) << editor.readAllStandardError().toStdString();
    ASSERT_FALSE(mitVorsilbe(temp, editor::ProbeordnerVorsilbe).empty()) << "the test flight plays a copy";
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGTERM), 0);
    ASSERT_TRUE(editor.waitForFinished(15000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();
    EXPECT_TRUE(warteBis([&] { return istBeendet(spiel); })) << "the test flight ends with the editor";
    EXPECT_EQ(mitVorsilbe(temp, editor::ProbeordnerVorsilbe), std::vector<std::string>{});
    EXPECT_EQ(leseDatei(level), original) << "never over the user's file";
    const std::vector<std::string> gesichert = mitVorsilbe(kopien, "");
    ASSERT_EQ(gesichert.size(), 1u);
    EXPECT_TRUE(leseDatei(kopien / gesichert[0]).ends_with(geaendert));

    // The next start: the box offers it, "Ja" restores it.
    const Umgebungswert home("HOME", heim);
    editor::EditorFenster fenster;
    QTimer klicker;
    QStringList texte;
    QObject::connect(&klicker, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->objectName() == QLatin1String("Wiederherstellung")) {
            texte << box->text();
            box->button(QMessageBox::Yes)->click();
        }
    });
    klicker.start(5);
    EXPECT_TRUE(fenster.bieteWiederherstellungAn());
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains(QString::fromStdString(level.string()))) << texte[0].toStdString();
    EXPECT_EQ(fenster.pfad(), QString::fromStdString(level.string()));
    EXPECT_TRUE(fenster.istGeaendert());
    EXPECT_EQ(fenster.dokument().bytes(), geaendert);
    fenster.stapel().undo();
    EXPECT_EQ(fenster.dokument().bytes(), original) << "one step back: the level as saved";
    EXPECT_EQ(mitVorsilbe(kopien, ""), std::vector<std::string>{}) << "the copy is taken";
    EXPECT_FALSE(fenster.bieteWiederherstellungAn()) << "nothing more to offer";
    EXPECT_EQ(leseDatei(level), original);
}

// SIGKILL: nothing can be kept, but the test flight still ends (the game's parent died), and the
// folder of copies the editor left is removed at the next start; a live editor's folder stays.
TEST_F(EditorSignal, SigkillBeendetDenProbeflugUndDerNaechsteStartRaeumtAuf)
{
    ASSERT_TRUE(starte()) << editor.readAllStandardError().toStdString();
    const std::vector<std::string> verwaist = mitVorsilbe(temp, editor::ProbeordnerVorsilbe);
    ASSERT_EQ(verwaist.size(), 1u);
    ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), SIGKILL), 0);
    ASSERT_TRUE(editor.waitForFinished(15000));
    EXPECT_TRUE(warteBis([&] { return istBeendet(spiel); })) << "the test flight ends with the editor";
    EXPECT_EQ(mitVorsilbe(temp, editor::ProbeordnerVorsilbe), verwaist) << "a killed editor removes nothing";

    const Umgebungswert tmpdir("TMPDIR", temp);
    const editor::Probeordner lebend;
    ASSERT_TRUE(lebend.gueltig()) << lebend.fehler().toStdString();
    const fs::path frisch = temp / (std::string(editor::ProbeordnerVorsilbe) + "frisch"); // no lock file yet
    fs::create_directories(frisch);
    editor::raeumeVerwaisteProbeordnerAuf();
    EXPECT_FALSE(fs::exists(temp / verwaist[0])) << "the dead editor's folder goes";
    EXPECT_TRUE(fs::exists(lebend.pfad().toStdString())) << "a live editor's folder stays";
    EXPECT_TRUE(fs::exists(frisch)) << "a folder being made stays";
}

} // namespace
} // namespace quorvel::stoerfall
