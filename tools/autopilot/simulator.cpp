// The pilot's one door to the rules: a real Spiel on a private copy of the level, one tick per call.
//
// Everything the autopilot knows of Spiel and Umgebung is in this file. The game reads its level
// from a file, so the level is written to a private temporary folder (which also keeps the search
// safe from edits of the real file while it runs); the flight state is written into the game
// before each tick and read back after it.
#include "simulator.h"

#include "game/spiel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quorvel::autopilot {
namespace {

// The world of a simulated game: keys from the pilot; a crash, a landing and
// the win are noted; pictures are never decoded, the rules don't look at them.
class StillUmgebung final : public Umgebung {
public:
    void spieleSound(int nummer) override { gelandet = gelandet || nummer == 4; }
    void zeigeExplosion() override { abgestuerzt = true; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil pfeil) override
    {
        switch (pfeil) {
        case Pfeil::Links: return tasten.links;
        case Pfeil::Rechts: return tasten.rechts;
        case Pfeil::Hoch: return tasten.hoch;
        }
        return false;
    }
    std::optional<std::string> waehleLevel() override { return level; }
    BildErgebnis ladeBild(const std::string& pfad) override
    {
        return lader ? lader(pfad) : BildErgebnis{std::make_shared<Bild>(), ""};
    }
    void beende() override {}

    void vergiss() { abgestuerzt = gewonnen = gelandet = false; }

    Tasten tasten;
    std::string level;
    BildLader lader; // none: every picture loads as an empty one
    std::string fehler;
    bool abgestuerzt = false;
    bool gewonnen = false;
    bool gelandet = false;
};

// The level as a file the game reads back to the same contents (the picture left out).
std::string levelText(const LevelInhalt& level)
{
    std::string text = "; the autopilot's copy of a level\n";
    for (int n = ErstesPad; n <= LetztesPad; ++n) {
        const Punkt& p = level.pads[static_cast<std::size_t>(n - ErstesPad)];
        text += "[" + std::to_string(n) + "]\nLeft=" + std::to_string(p.left) + "\ntop=" + std::to_string(p.top) + "\n";
    }
    text += "[Kollision]\nAnzahl=" + std::to_string(level.anzahl) + "\n";
    for (const Hindernis& h : level.hindernisse) {
        const std::string i = std::to_string(h.index);
        text += i + "_l=" + std::to_string(h.rechteck.left) + "\n" + i + "_t=" + std::to_string(h.rechteck.top) + "\n" +
                i + "_r=" + std::to_string(h.rechteck.right) + "\n" + i + "_b=" + std::to_string(h.rechteck.bottom) + "\n";
    }
    return text;
}

// A folder of our own in the temporary folder, removed with everything in it.
class PrivaterOrdner {
public:
    PrivaterOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "quorvel-pilot-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder for the level: " + std::string(std::strerror(errno)));
        pfad_ = muster;
    }
    ~PrivaterOrdner()
    {
        std::error_code egal;
        std::filesystem::remove_all(pfad_, egal);
    }
    PrivaterOrdner(const PrivaterOrdner&) = delete;
    PrivaterOrdner& operator=(const PrivaterOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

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
    PrivaterOrdner ordner;
    StillUmgebung umgebung;
    Spiel spiel{umgebung};
    Anzeige gestartet; // the window as "Spiel starten" left it; a win resets the playfield
    Flugzustand start;
};

Simulator::Simulator(const LevelInhalt& level)
    : s_(std::make_unique<Spielraum>())
{
    const std::filesystem::path datei = s_->ordner.pfad() / "level.qv";
    std::ofstream aus(datei, std::ios::binary);
    aus << levelText(level);
    aus.close();
    if (!aus)
        throw std::runtime_error("cannot write the level to " + datei.string());
    s_->umgebung.level = datei.string();
    s_->spiel.Levelladen1Click();
    s_->spiel.Spielstarten1Click();
    if (!s_->spiel.anzeige().timer1)
        throw std::runtime_error("the level does not start: " + s_->umgebung.fehler);
    s_->gestartet = s_->spiel.anzeige();
    const Spielzustand& z = s_->spiel.zustand();
    s_->start = {s_->spiel.anzeige().taxi, z.GeschwX, z.GeschwY, z.Gelandet, z.Ziel, z.Unterwegs, z.Takte, z.Dauer};
}

Simulator::~Simulator() = default;

Flugzustand Simulator::start() const { return s_->start; }

Punkt Simulator::pad(int n) const { return s_->gestartet.pad(n); }

Taktausgang Simulator::takt(Flugzustand& f, const Tasten& tasten)
{
    Spiel& spiel = s_->spiel;
    if (!spiel.anzeige().timer1)
        spiel.anzeige() = s_->gestartet; // after a win: the playfield as at the start
    Spielzustand& z = spiel.zustand();
    z.GeschwX = f.geschwX;
    z.GeschwY = f.geschwY;
    z.Gelandet = f.gelandet;
    z.Leben = 3;
    z.Ziel = f.ziel;
    z.Unterwegs = f.unterwegs;
    z.Takte = f.takte;
    z.Dauer = f.dauer;
    spiel.anzeige().taxi = f.taxi;
    const Punkt vorher = f.taxi;
    const bool sinkt = f.geschwY > 0;
    const std::int32_t ziel = f.ziel;

    StillUmgebung& u = s_->umgebung;
    u.vergiss();
    u.tasten = tasten;
    spiel.Timer1Timer();

    const int pad = sinkt ? padUnterFuss(s_->gestartet, vorher) : 0;
    if (u.abgestuerzt)
        return {Ausgang::Absturz, pad};
    if (u.gewonnen)
        return {Ausgang::Gewonnen, ziel};
    f = {spiel.anzeige().taxi, z.GeschwX, z.GeschwY, z.Gelandet, z.Ziel, z.Unterwegs, z.Takte, z.Dauer};
    if (z.Ziel != ziel)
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
    StillUmgebung umgebung;
    umgebung.level = levelPfad;
    umgebung.lader = lader;
    Spiel spiel(umgebung);
    spiel.Levelladen1Click();
    if (spiel.anzeige().menue.spielstarten)
        return "";
    return umgebung.fehler.empty() ? "the level does not load" : umgebung.fehler;
}

} // namespace quorvel::autopilot
