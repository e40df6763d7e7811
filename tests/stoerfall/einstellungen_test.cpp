// Fault cases of the settings file: a link to a device, a FIFO, a folder or a huge file where quorvel.conf should be.
#include "hilfe.h"

#include "ui/anwendung.h"
#include "ui/einstellungen.h"
#include "ui/extras.h"
#include "ui/extrasmenue.h"
#include "ui/groesse.h"
#include "ui/hauptfenster.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;

// What the place of quorvel.conf is: its type, where a link leads, and a regular file's bytes (or their hash).
std::string zustand(const fs::path& p)
{
    const fs::file_status s = fs::symlink_status(p);
    std::string text = std::to_string(static_cast<int>(s.type()));
    if (fs::is_symlink(s))
        text += " -> " + fs::read_symlink(p).string() + " " + std::to_string(static_cast<int>(fs::status(p).type()));
    if (fs::is_regular_file(p)) {
        const std::string inhalt = leseDatei(p);
        text += " " + std::to_string(inhalt.size()) + " bytes, " + (inhalt.size() < 100 ? inhalt : std::to_string(std::hash<std::string>{}(inhalt)));
    }
    return text;
}

struct Fall {
    const char* was;
    // Makes quorvel.conf in ordner; false when the machine can't (a device node needs root).
    std::function<bool(const fs::path& ordner, const fs::path& datei)> richteEin;
    bool liestWerte; // groesse=2 in the file counts (a link to a regular file is read)
};
void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.was; }

bool geraet(const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; } // like /dev/zero

const std::string Werte = "[anzeige]\ngroesse=2\n";

const Fall Faelle[] = {
    {"VerweisAufGeraet", [](const fs::path& o, const fs::path& d) { return geraet(o / "null") && (fs::create_symlink(o / "null", d), true); }, false},
    {"Geraet", [](const fs::path&, const fs::path& d) { return geraet(d); }, false},
    {"Fifo", [](const fs::path&, const fs::path& d) { return ::mkfifo(d.c_str(), 0600) == 0; }, false},
    {"VerweisAufFifo", [](const fs::path& o, const fs::path& d) { return ::mkfifo((o / "fifo").c_str(), 0600) == 0 && (fs::create_symlink(o / "fifo", d), true); }, false},
    {"Ordner", [](const fs::path&, const fs::path& d) { return fs::create_directory(d); }, false},
    {"VerweisAufDatei", [](const fs::path& o, const fs::path& d) { std::ofstream(o / "echt.conf") << Werte; fs::create_symlink(o / "echt.conf", d); return true; }, true},
    {"UeberGrenze", [](const fs::path&, const fs::path& d) {
         std::ofstream aus(d);
         aus << Werte << "[muell]\n";
         for (int i = 0; aus.tellp() <= ui::Einstellungen::MaxGroesse; ++i)
             aus << "schluessel" << i << "=wert\n";
         return true; }, false},
};

class Einstellungsdatei : public ::testing::TestWithParam<Fall> {};

// The file is opened without waiting (a FIFO never holds up the start), and only a regular file
// or a new one is ever written: whatever else stands there stays as it was, the player's choice
// (M: sound off) holds for the run, and stderr says so in one line.
TEST_P(Einstellungsdatei, WirdNurAlsGewoehnlicheDateiGelesenUndGeschrieben)
{
    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path datei = ordner / "quorvel.conf";
    if (!GetParam().richteEin(ordner, datei))
        GTEST_SKIP() << "cannot make this on this machine (a device node needs root): " << std::strerror(errno);
    const std::string vorher = zustand(datei);
    const QString name = QString::fromStdString(datei.string());

    StderrMitschnitt fehlerausgabe;
    // Reading it must not wait for a writer. If it does, a writer is let in so that the test ends.
    auto gelesen = std::async(std::launch::async, [&] { return std::make_unique<ui::Einstellungen>(name); });
    if (gelesen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        const int schreiber = ::open(datei.c_str(), O_WRONLY | O_NONBLOCK);
        ADD_FAILURE() << "opening the settings waited for a writer (the game would not start)";
        gelesen.wait();
        ::close(schreiber);
        return;
    }
    std::unique_ptr<ui::Einstellungen> einstellungen = gelesen.get();

    ui::Hauptfenster fenster(ui::anwendungsTitel(QStringLiteral("quorvel")), std::move(einstellungen));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(fenster.extras().einstellungen().zahl(ui::schluessel::Groesse, 1, 1, 4), GetParam().liestWerte ? 2 : 1);
    QAction* tonAktion = fenster.extras().menue().menue().findChild<QAction*>(QStringLiteral("Ton"));
    ASSERT_TRUE(tonAktion);
    QAction& ton = *tonAktion;
    ASSERT_TRUE(ton.isChecked());
    ton.trigger();
    EXPECT_FALSE(ton.isChecked());
    EXPECT_FALSE(fenster.extras().einstellungen().wahrheit(ui::schluessel::Ton, true)) << "the choice holds for the run";
    EXPECT_FALSE(fenster.extras().einstellungen().dauerhaft());
    EXPECT_EQ(zustand(datei), vorher) << "left as it was";
    const std::string text = fehlerausgabe.text();
    std::size_t zeilen = 0;
    for (std::size_t i = text.find(datei.string()); i != std::string::npos; i = text.find(datei.string(), i + 1))
        ++zeilen;
    EXPECT_EQ(zeilen, 1u) << "one line on stderr names the file: " << text;
}

INSTANTIATE_TEST_SUITE_P(, Einstellungsdatei, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.was); });

} // namespace
} // namespace quorvel::stoerfall
