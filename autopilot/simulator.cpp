// The pilot's one door to the rules: a real Spiel on the level held in memory, one tick per call.
//
// Everything the autopilot knows of Spiel and Umgebung is in this file. The game gets the level
// as a FesterLevel, so no file is read while searching and an edit of the real file can't
// disturb a running search; the flight state is written into the game before each tick and
// read back after it.
//
// The tick walks every obstacle up to the level's count, which makes a tick on a level of a
// million obstacles a million times dearer. So the game gets the level with one obstacle, the
// whole playfield, and the Hindernisbild tells before each tick whether the level's own obstacles
// hit the taxi where it stands: the count is set to 0 (the playfield counts) when they do, to -1
// (none counts) when they don't. The tick checks obstacles only where the taxi already overlaps
// the playfield, so the playfield hits exactly when the picture says so.
#include "simulator.h"

#include "game/spiel.h"
#include "skript/stillewelt.h"

#include <stdexcept>

namespace quorvel::autopilot {
namespace {

// The world of a simulated game: keys from the pilot; a crash, a landing and the win are
// noted; the level comes from memory and its picture is never decoded, the rules don't look at it.
class SimulatorUmgebung final : public Umgebung {
public:
    explicit SimulatorUmgebung(const LevelInhalt& level)
        : level_(std::make_shared<FesterLevel>("level.qv", std::make_shared<const LevelInhalt>(level)))
    {
    }

    void spieleKlang(Klang klang) override { gelandet = gelandet || klang == Klang::Landung; }
    void zeigeExplosion() override { abgestuerzt = true; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil pfeil) override
    {
        return tasten.an(pfeil);
    }
    std::optional<std::string> waehleLevel() override { return level_->pfad(); }
    std::shared_ptr<Levelquelle> oeffneLevel(const std::string&) override { return level_; }
    BildErgebnis ladeHintergrund(const std::string&, const std::string&) override
    {
        return {std::make_shared<Bild>(), ""};
    }
    void beende() override {}

    void vergiss() { abgestuerzt = gewonnen = gelandet = false; }

    Tasten tasten;
    std::string fehler;
    bool abgestuerzt = false;
    bool gewonnen = false;
    bool gelandet = false;

private:
    std::shared_ptr<FesterLevel> level_;
};


// The level as the pilot's game gets it: the pads and the picture, one obstacle over the whole playfield.
LevelInhalt ohneHindernisse(const LevelInhalt& level)
{
    LevelInhalt spielLevel;
    spielLevel.pads = level.pads;
    spielLevel.bitmap = level.bitmap;
    spielLevel.anzahl = 0;
    spielLevel.hindernisse = {Hindernis{0, Spielfeld}};
    return spielLevel;
}

// The lowest pad whose rectangle the taxi's foot touches: the one a sinking taxi meets first.
int padUnterFuss(const Anzeige& a, Punkt taxi)
{
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        if (Ueberlappen(fussRechteck(taxi), rechteckAus(a.pad(n), PadBreite, PadHoehe)))
            return n;
    return 0;
}

} // namespace

struct Simulator::Spielraum {
    Spielraum(const LevelInhalt& level, const Wache& wache) : hindernisse(level, wache), umgebung(ohneHindernisse(level)) {}
    Hindernisbild hindernisse;
    SimulatorUmgebung umgebung;
    Spiel spiel{umgebung};
    Anzeige gestartet; // the window as "Spiel starten" left it; a win resets the playfield
    Flugzustand start;
};

Simulator::Simulator(const LevelInhalt& level, const Wache& wache)
    : s_(std::make_unique<Spielraum>(level, wache))
{
    s_->spiel.ladeLevel();
    s_->spiel.starteSpiel();
    if (!s_->spiel.anzeige().timerAn)
        throw std::runtime_error("the level does not start: " + s_->umgebung.fehler);
    s_->gestartet = s_->spiel.anzeige();
    const Spielzustand& z = s_->spiel.zustand();
    s_->start = {s_->spiel.anzeige().taxi, z.geschwX, z.geschwY, z.gelandet, z.ziel, z.unterwegs, z.takte, z.dauer};
}

Simulator::~Simulator() = default;

Flugzustand Simulator::start() const { return s_->start; }

Punkt Simulator::pad(int n) const { return s_->gestartet.pad(n); }

std::uint64_t Simulator::bytes() const { return s_->hindernisse.bytes(); }

Taktausgang Simulator::takt(Flugzustand& f, const Tasten& tasten)
{
    Spiel& spiel = s_->spiel;
    if (!spiel.anzeige().timerAn)
        spiel.anzeige() = s_->gestartet; // after a win: the playfield as at the start
    Spielzustand& z = spiel.zustand();
    z.geschwX = f.geschwX;
    z.geschwY = f.geschwY;
    z.gelandet = f.gelandet;
    z.leben = Spiel::StartLeben;
    z.ziel = f.ziel;
    z.unterwegs = f.unterwegs;
    z.takte = f.takte;
    z.dauer = f.dauer;
    z.hoechsterHindernisIndex = s_->hindernisse.beruehrt(f.taxi) ? 0 : -1;
    spiel.anzeige().taxi = f.taxi;
    const Punkt vorher = f.taxi;
    const bool sinkt = f.geschwY > 0;
    const std::int32_t ziel = f.ziel;

    SimulatorUmgebung& u = s_->umgebung;
    u.vergiss();
    u.tasten = tasten;
    spiel.tick();

    const int pad = sinkt ? padUnterFuss(s_->gestartet, vorher) : 0;
    if (u.abgestuerzt)
        return {Ausgang::Absturz, pad};
    if (u.gewonnen)
        return {Ausgang::Gewonnen, ziel};
    f = {spiel.anzeige().taxi, z.geschwX, z.geschwY, z.gelandet, z.ziel, z.unterwegs, z.takte, z.dauer};
    if (z.ziel != ziel)
        return {Ausgang::ZielErreicht, ziel};
    if (u.gelandet)
        return {Ausgang::Gelandet, pad};
    return {Ausgang::Fliegt, 0};
}

bool Simulator::frei(Punkt taxi)
{
    Flugzustand f = s_->start;
    f.taxi = taxi;
    f.geschwX = f.geschwY = 0;
    f.gelandet = false;
    return takt(f, {}).ausgang != Ausgang::Absturz;
}

std::string ladefehler(const std::string& levelPfad, const BildLader& lader)
{
    skript::StilleWelt umgebung(lader);
    umgebung.dialog = levelPfad;
    Spiel spiel(umgebung);
    spiel.ladeLevel();
    if (spiel.anzeige().menue.an(Befehl::Spielstarten))
        return "";
    return umgebung.fehler.empty() ? "the level does not load" : umgebung.fehler;
}

} // namespace quorvel::autopilot
