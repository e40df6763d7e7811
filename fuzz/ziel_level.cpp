// Fuzz target: a level file and its background picture loaded through "Level laden", then a short game.
//
// Input: the first byte picks the picture's file name (and the keys held in the game), the bytes up to
// the first NUL are the level file "level.qv", the rest is the picture. The seeds name the picture in
// their "Bitmap" value.
#include "hilfe.h"

#include "game/spiel.h"
#include "bild/bildladen.h"
#include "game/geometrie.h"
#include "level/dateiumgebung.h"
#include "level/leveldatei.h"
#include "level/levelleser.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quorvel;

// Qt's image readers report damaged pictures on standard error; the load's result says enough.
const bool qtStill = (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);

constexpr std::array<std::string_view, 8> BildNamen{
    "bild.bmp", "bild.jpg", "bild.jpeg", "bild.ico", "bild.BMP", "bild.JPG", "bild.gif", "bild.emf",
};

// Ticks of the short game after a successful load: enough for a fall off the field, crashes and a landing.
constexpr int Takte = 120;

// The world of the game: the real picture loader, keys from the input, boxes closed at once.
class FuzzUmgebung final : public DateiUmgebung {
public:
    FuzzUmgebung(std::string level, const unsigned tastenMuster)
        : DateiUmgebung([this](const std::string& pfad) {
            ++bilderGeladen;
            return ladeHintergrundbild(pfad);
        })
        , level_(std::move(level))
        , tastenMuster_(tastenMuster)
    {
    }

    void spieleKlang(Klang) override {}
    void zeigeExplosion() override {}
    void friere(int) override {}
    void zeigeMeldung(const std::string& text) override { meldungen.push_back(text); }
    void zeigeGewinnfenster() override { ++gewinnfenster; }
    void zeigeFehler(const std::string& text) override { fehler.push_back(text); }
    bool gedrueckt(const Pfeil pfeil) override
    {
        // The keys change with the tick, so that a game both climbs and falls.
        const unsigned bits = tastenMuster_ >> (takt % 3);
        switch (pfeil) {
        case Pfeil::Links: return (bits & 1) != 0;
        case Pfeil::Rechts: return (bits & 2) != 0;
        case Pfeil::Hoch: return (bits & 4) != 0 && takt % 4 != 0;
        }
        return false;
    }
    std::optional<std::string> waehleLevel() override { return level_; }
    void beende() override {}

    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
    int gewinnfenster = 0;
    int bilderGeladen = 0;
    int takt = 0;

private:
    std::string level_;
    unsigned tastenMuster_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    const std::size_t trenner = rest.find('\0');
    const std::string_view leveltext = rest.substr(0, trenner);
    const std::string_view bild = trenner == std::string_view::npos ? std::string_view{} : rest.substr(trenner + 1);

    // Pictures are looked for only beside the level, so that no input reaches other files.
    const LevelInhalt soll = leseLevelInhalt(leveltext);
    if (soll.bitmap.find('/') != std::string::npos)
        return 0;

    const test::TempOrdner& ordner = fuzz::eigenerOrdner();
    std::filesystem::remove(ordner.pfad("level.qv"));
    for (const std::string_view name : BildNamen)
        std::filesystem::remove(ordner.pfad(std::string(name)));
    ordner.schreibe("level.qv", leveltext);
    ordner.schreibe(std::string(BildNamen[daten[0] % BildNamen.size()]), bild);
    const std::string was = "level " + fuzz::zumZeigen(leveltext) + " with " +
                            std::string(BildNamen[daten[0] % BildNamen.size()]);

    // The level file as the tick reads it: what is on disk, and again after it was saved anew
    // (here one line longer, so that its size tells the change).
    {
        Leveldatei datei(ordner.pfad("level.qv"));
        QUORVEL_PRUEFE(*datei.inhalt() == soll, "level file reads differently: " + was);
        const std::string neu = "[Kollision]\nAnzahl=7\n" + std::string(leveltext);
        ordner.schreibe("level.qv", neu);
        QUORVEL_PRUEFE(*datei.inhalt() == leseLevelInhalt(neu), "change not seen: " + was);
        ordner.schreibe("level.qv", leveltext);
    }

    FuzzUmgebung umgebung(ordner.pfad("level.qv"), daten[0] >> 3);
    Spiel spiel(umgebung);
    spiel.ladeLevel();
    const Anzeige& a = spiel.anzeige();
    const Spielzustand& z = spiel.zustand();

    QUORVEL_PRUEFE(a.pads == soll.pads, "pads differ from the file: " + was);
    QUORVEL_PRUEFE(umgebung.bilderGeladen <= 1, was);
    QUORVEL_PRUEFE(umgebung.fehler.size() <= 1, was);
    if (!umgebung.fehler.empty()) {
        // A picture that can't be loaded stops the load: the player may load again.
        QUORVEL_PRUEFE(a.menue.an(Befehl::Levelladen) && !a.menue.an(Befehl::Spielstarten), was);
        // The box's text ends in a dot, or in a character that sorts before it such as ")".
        const std::string& box = umgebung.fehler[0];
        QUORVEL_PRUEFE(!box.empty() && static_cast<unsigned char>(box.back()) <= '.',
                       "error box '" + box + "' for " + was);
        QUORVEL_PRUEFE(a.hintergrund == nullptr, was);
        return 0;
    }
    QUORVEL_PRUEFE(!a.menue.an(Befehl::Levelladen) && a.menue.an(Befehl::Spielstarten), was);
    QUORVEL_PRUEFE(z.hoechsterHindernisIndex == soll.anzahl && z.leben == 3 && z.ziel == 2, was);
    if (a.hintergrund) {
        QUORVEL_PRUEFE(umgebung.bilderGeladen == 1, was);
        QUORVEL_PRUEFE(a.hintergrund->breite >= 1 && a.hintergrund->breite <= SpielfeldBreite, was);
        QUORVEL_PRUEFE(a.hintergrund->hoehe >= 1 && a.hintergrund->hoehe <= SpielfeldHoehe, was);
        QUORVEL_PRUEFE(a.hintergrund->pixel.size() ==
                           static_cast<std::size_t>(a.hintergrund->breite) * static_cast<std::size_t>(a.hintergrund->hoehe),
                       was);
    }

    // A short game on the level: it ends only by a loss or a win, and lives only go down.
    spiel.starteSpiel();
    QUORVEL_PRUEFE(a.timerAn, was);
    std::int32_t leben = z.leben;
    for (umgebung.takt = 0; umgebung.takt < Takte && a.timerAn; ++umgebung.takt) {
        spiel.tick();
        QUORVEL_PRUEFE(z.leben >= 0 && z.leben <= leben, was);
        leben = z.leben;
        if (!a.timerAn) {
            QUORVEL_PRUEFE(a.menue.an(Befehl::Levelladen) && !a.menue.an(Befehl::Pause) && !a.menue.an(Befehl::Spielabbrechen), was);
            QUORVEL_PRUEFE((z.leben == 0 && umgebung.meldungen == std::vector<std::string>{"Verloren!"}) ||
                               umgebung.gewinnfenster == 1,
                           was);
        }
    }
    return 0;
}
