// Fault cases of the files we write: a full disk, a file size limit, a link or device where a file should be.
#include "hilfe.h"

#include "editor/editorfenster.h"
#include "level/atomar.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

std::set<std::string> namenIn(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

// A solver that answers at once with the keys of a shipped winning script.
class FesterLoeser final : public editor::Loeser {
public:
    editor::Pruefergebnis pruefe(const editor::Pruefauftrag& auftrag, const std::function<void(const editor::Prueffortschritt&)>&,
                                 std::stop_token) override
    {
        const auto folge = editor::leseSiegFolge(leseDatei(LevelOrdner + "/04-stapel-sieg.txt"));
        editor::Loesung loesung{std::get<std::vector<editor::Tastenschritt>>(folge), {}};
        loesung.bahn = editor::fliegeNach(auftrag.level, loesung.folge).bahn;
        return loesung;
    }
};

// The editor with 04-stapel (a 700-byte level, as small as every shipped one) opened from folder
// and changed; then the write is made to fail by mach_voll.
struct Fall {
    const char* was;
    bool brauchtRoot;
};
void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.was; }

class EditorSpeichern : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (GetParam().brauchtRoot) {
            platte = std::make_unique<KleinesDateisystem>(16);
            if (!platte->bereit())
                GTEST_SKIP() << platte->grund();
            ordner = platte->pfad();
        } else {
            ordner = hier.path().toStdString();
        }
        level = ordner / "04-stapel.qv";
        fs::copy_file(LevelOrdner + "/04-stapel.qv", level);
        original = leseDatei(level);
        QString fehler;
        ASSERT_TRUE(fenster.oeffne(QString::fromStdString(level.string()), fehler)) << fehler.toStdString();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.aendere(QStringLiteral("Pad 2"), [](editor::LevelDokument& d) { d.setzePad(2, {160, 161}); });
        ASSERT_TRUE(fenster.istGeaendert());
    }

    // The real failure: the tmpfs filled to its last byte, or a file size limit below the level's size.
    std::unique_ptr<Dateigroessengrenze> machVoll()
    {
        if (platte) {
            platte->fuelle();
            return nullptr;
        }
        return std::make_unique<Dateigroessengrenze>(100);
    }

    QTemporaryDir hier;
    std::unique_ptr<KleinesDateisystem> platte;
    fs::path ordner;
    fs::path level;
    std::string original;
    editor::EditorFenster fenster;
};

// Ctrl+S on a disk that can't take the level: a box names the reason, the "*" stays, and the
// level file is byte for byte what it was, with no temporary file beside it.
TEST_P(EditorSpeichern, SpeichernScheitertSichtbarUndDieDateiBleibt)
{
    const std::set<std::string> vorher = [&] { auto n = namenIn(ordner); n.insert(KleinesDateisystem::Fuellname); return n; }();
    BoxSchliesser boxen;
    {
        const auto grenze = machVoll();
        QTest::keyClick(&fenster, Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_EQ(boxen.boxen.size(), 1u) << "a box says that the level was not saved";
    const QString text = boxen.boxen[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("lässt sich nicht speichern"))) << text.toStdString();
    const QString grund = QString::fromLocal8Bit(std::strerror(platte ? ENOSPC : EFBIG));
    EXPECT_TRUE(text.contains(grund)) << text.toStdString();
    EXPECT_TRUE(fenster.istGeaendert());
    EXPECT_TRUE(fenster.isWindowModified()) << "the * stays";
    EXPECT_EQ(leseDatei(level), original);
    std::set<std::string> nachher = namenIn(ordner);
    nachher.insert(KleinesDateisystem::Fuellname);
    EXPECT_EQ(nachher, vorher) << "no temporary file is left";
}

// The copy that a test flight or the proof plays from goes to the temporary folder; the winning
// script goes beside the saved level. Neither is ever left half written.
TEST_P(EditorSpeichern, ProbekopieUndSiegflugScheiternSichtbar)
{
    fenster.setzeLoeser(std::make_shared<FesterLoeser>());
    QString fehler;
    ASSERT_TRUE(fenster.speichereNach(QString::fromStdString(level.string()), fehler)) << fehler.toStdString();
    QSignalSpy fertig(&fenster, &editor::EditorFenster::pruefungFertig);
    fenster.pruefeLoesbarkeit();
    ASSERT_TRUE(fertig.wait(30000));
    ASSERT_TRUE(fenster.loesung());
    const fs::path sieg = ordner / "04-stapel-sieg.txt";
    {
        const auto grenze = machVoll();
        EXPECT_FALSE(fenster.schreibeSiegflug(fehler));
    }
    EXPECT_TRUE(fehler.contains(QStringLiteral("Die Datei ist unverändert"))) << fehler.toStdString();
    EXPECT_FALSE(fs::exists(sieg));

    // The test flight's copy of unsaved changes, in a temporary folder on the full disk.
    fenster.aendere(QStringLiteral("Pad 2"), [](editor::LevelDokument& d) { d.setzePad(2, {100, 131}); });
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(ordner.string()));
    fehler.clear();
    QString kopie;
    {
        const auto grenze = machVoll();
        kopie = fenster.spielbareDatei(fehler);
    }
    qputenv("TMPDIR", tmp);
    EXPECT_TRUE(kopie.isEmpty()) << "a copy was claimed: " << kopie.toStdString() << " of "
                                 << fs::file_size(kopie.toStdString()) << " bytes";
    EXPECT_FALSE(fehler.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EditorSpeichern,
                         ::testing::Values(Fall{"VolleFestplatte", true}, Fall{"Dateigroessengrenze", false}),
                         [](const auto& info) { return std::string(info.param.was); });

// The writer itself: on a full disk the old file stays byte for byte; only a regular file or
// none is replaced: a link, a device node, a FIFO or a folder in its place is left as it was.
TEST(AtomarSchreiben, VollePlatteUndWasKeineDateiIst)
{
    KleinesDateisystem platte(16);
    if (platte.bereit()) {
        const fs::path datei = platte.pfad() / "datei.txt";
        ASSERT_FALSE(schreibeAtomar(datei, "alt"));
        platte.fuelle();
        const std::optional<Schreibfehler> f = schreibeDatei(datei, std::string(3000, 'n'));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->schritt, Schreibfehler::Schritt::Schreiben);
        EXPECT_EQ(f->fehler, ENOSPC);
        EXPECT_EQ(leseDatei(datei), "alt");
        EXPECT_EQ(namenIn(platte.pfad()), (std::set<std::string>{"datei.txt", KleinesDateisystem::Fuellname}));
    } else {
        std::cout << "[ SKIPPED  ] the full disk: " << platte.grund() << '\n';
    }

    QTemporaryDir hier;
    const fs::path o = hier.path().toStdString();
    ASSERT_EQ(::mknod((o / "geraet").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0 || errno == EPERM, true);
    const bool mitGeraet = fs::exists(o / "geraet");
    ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0600), 0);
    fs::create_directory(o / "ordner");
    std::ofstream(o / "ziel") << "ziel";
    fs::create_symlink(o / "ziel", o / "verweis");
    fs::create_symlink(mitGeraet ? o / "geraet" : o / "fifo", o / "verweis-geraet");
    for (const char* name : {"geraet", "fifo", "ordner", "verweis", "verweis-geraet"}) {
        if (std::string(name) == "geraet" && !mitGeraet)
            continue;
        SCOPED_TRACE(name);
        const fs::file_status vorher = fs::symlink_status(o / name);
        const std::optional<Schreibfehler> f = schreibeDatei(o / name, "neu");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->schritt, Schreibfehler::Schritt::KeineDatei);
        EXPECT_EQ(fs::symlink_status(o / name).type(), vorher.type());
    }
    EXPECT_EQ(leseDatei(o / "ziel"), "ziel");
    if (mitGeraet) {
        EXPECT_TRUE(fs::is_character_file(o / "geraet"));
    }

    // The new file keeps the old one's permissions.
    ::chmod((o / "ziel").c_str(), 0640);
    ASSERT_FALSE(schreibeAtomar(o / "ziel", "neu"));
    EXPECT_EQ(fs::status(o / "ziel").permissions(), fs::perms(0640));
}

} // namespace
} // namespace quorvel::stoerfall
