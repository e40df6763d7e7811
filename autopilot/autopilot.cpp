// The autopilot: one search per leg of the route, each from where the last one landed.
#include "autopilot.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace quorvel::autopilot {
namespace {

// The places where a taxi sinking softly onto pad n gets the landing counted, and the
// distances to them; worked out when first asked for. The game decides each place: where
// the foot also touches a pad with a lower number, that pad takes the landing.
class Padkarten {
public:
    Padkarten(const Karte& karte, Simulator& sim, const Wache& wache) : karte_(karte), sim_(sim), wache_(wache) {}

    struct Pad {
        std::size_t beruehrt = 0;  // places where the taxi's foot touches the pad
        std::vector<Punkt> zaehlt; // those where a soft landing counts
        Entfernungen hin;
    };

    const Pad& zu(int n)
    {
        auto [eintrag, neu] = pads_.try_emplace(n);
        if (neu) {
            Pad& pad = eintrag->second;
            const std::vector<Punkt> stellen = Karte::landestellen(sim_.pad(n));
            pad.beruehrt = stellen.size();
            wache_.pruefe();
            for (const Punkt p : stellen)
                if (zaehlt(p, n))
                    pad.zaehlt.push_back(p);
            pad.hin = karte_.entfernungen(pad.zaehlt, wache_);
        }
        return eintrag->second;
    }

    // Whether some free place to land on pad von lies on a way to pad nach.
    bool verbunden(int von, int nach)
    {
        const Entfernungen& weiter = zu(nach).hin;
        const std::vector<Punkt>& stellen = zu(von).zaehlt;
        return std::any_of(stellen.begin(), stellen.end(),
                           [&](Punkt p) { return karte_.frei(p) && weiter.bei(p) != Entfernungen::Unerreichbar; });
    }

    std::uint64_t bytes() const
    {
        std::uint64_t summe = 0;
        for (const auto& [n, pad] : pads_)
            summe += pad.hin.bytes() + pad.zaehlt.capacity() * sizeof(Punkt);
        return summe;
    }

private:
    bool zaehlt(Punkt p, int n)
    {
        Flugzustand f = sim_.start();
        f.taxi = p;
        f.geschwY = 1;
        f.ziel = n;
        const Ausgang a = sim_.takt(f, {}).ausgang;
        return a == Ausgang::ZielErreicht || a == Ausgang::Gewonnen;
    }

    const Karte& karte_;
    Simulator& sim_;
    const Wache& wache_;
    std::map<int, Pad> pads_;
};

// The guide of the leg to pad ziel, through those waypoints that lie in free space
// connected to the pad (others are left out).
Leitweg leitwegZu(const Karte& karte, Padkarten& padkarten, int ziel, const std::vector<Punkt>& wegpunkte,
                  const Wache& wache)
{
    Leitweg lw;
    lw.hin = padkarten.zu(ziel).hin;
    // A landing from which the next pad can't be reached is no good, unless no landing on this
    // pad can reach it: then the next leg is the one that can't be flown, and says so.
    lw.weiterflugMoeglich = [&padkarten, ziel](const Flugzustand& f) {
        return padkarten.zu(f.ziel).hin.bei(f.taxi) != Entfernungen::Unerreichbar || !padkarten.verbunden(ziel, f.ziel);
    };
    const Entfernungen* weiter = &lw.hin;
    std::uint32_t rest = 0;
    // A state counts the waypoints it passed in a byte.
    const std::size_t anzahl = std::min<std::size_t>(wegpunkte.size(), 255);
    std::vector<Leitweg::Etappe> rueckwaerts;
    rueckwaerts.reserve(anzahl); // weiter points into it
    for (auto w = wegpunkte.rbegin() + static_cast<std::ptrdiff_t>(wegpunkte.size() - anzahl); w != wegpunkte.rend(); ++w) {
        const std::uint32_t bis = weiter->bei(*w);
        if (!karte.frei(*w) || bis == Entfernungen::Unerreichbar)
            continue;
        Leitweg::Etappe e;
        e.wegpunkt = *w;
        e.hin = karte.entfernungen({*w}, wache);
        e.rest = rest + bis;
        rest = e.rest;
        rueckwaerts.push_back(std::move(e));
        weiter = &rueckwaerts.back().hin;
    }
    lw.etappen.assign(std::make_move_iterator(rueckwaerts.rbegin()), std::make_move_iterator(rueckwaerts.rend()));
    return lw;
}

std::string sekundenText(std::chrono::milliseconds ms)
{
    const auto n = ms.count();
    return std::to_string(n / 1000) + (n % 1000 == 0 ? "" : "." + std::to_string(1000 + n % 1000).substr(1)) + " s";
}

std::string megabyteText(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

std::uint64_t bytesVon(const Leitweg& leitweg)
{
    std::uint64_t summe = leitweg.hin.bytes();
    for (const Leitweg::Etappe& e : leitweg.etappen)
        summe += e.hin.bytes();
    return summe;
}

std::string punktText(Punkt p) { return "(" + std::to_string(p.left) + ", " + std::to_string(p.top) + ")"; }

std::string grundText(const Fehlgrund& f, const Teilstueck& teil, const Budget& budget, const Flugzustand& von)
{
    const std::string pad = "pad " + std::to_string(teil.nach);
    const std::string wieWeit = std::to_string(f.stand.gespeichert) + " states" +
                                (f.stand.naechste == Entfernungen::Unerreichbar
                                     ? std::string()
                                     : "; the nearest flight came within " + std::to_string(f.stand.naechste) +
                                           " pixels of the landing");
    switch (f.grund) {
    case Grund::Unerreichbar:
        return pad + " cannot be reached: no free way leads from the taxi at " + punktText(von.taxi) +
               " to the space above it";
    case Grund::KeineWeicheLandung: return "no soft landing on " + pad + " is possible: " + f.text;
    case Grund::ZeitAus:
        return "the time budget of " + sekundenText(budget.zeit) + " ended after " + wieWeit;
    case Grund::SpeicherAus:
        return "the memory budget of " + megabyteText(budget.speicherBytes) + " ended after " + wieWeit;
    case Grund::Abgebrochen: return "the search was cancelled after " + wieWeit;
    case Grund::SchritteAus:
        return "the budget of " + std::to_string(budget.schritte) + " search steps ended after " + wieWeit;
    case Grund::Fehler: return f.text;
    }
    return f.text;
}

// grundText's facts as plain data.
Fehlerangaben angabenZu(const Fehlgrund& f, const Flugzustand& von)
{
    Fehlerangaben a;
    a.zustaende = f.stand.gespeichert;
    if (f.stand.naechste != Entfernungen::Unerreichbar)
        a.naechste = f.stand.naechste;
    switch (f.grund) {
    case Grund::Unerreichbar:
        a.fall = Fehlerangaben::Fall::KeinFreierWeg;
        a.von = von.taxi;
        break;
    case Grund::KeineWeicheLandung:
        a.fall = Fehlerangaben::Fall::Landung;
        a.landefall = f.landefall;
        a.landungen = f.landungen;
        a.zustaende = f.zustaende;
        break;
    case Grund::ZeitAus:
    case Grund::SpeicherAus:
    case Grund::SchritteAus:
    case Grund::Abgebrochen: a.fall = Fehlerangaben::Fall::Budget; break;
    case Grund::Fehler: break;
    }
    return a;
}

// A pad that no landing can count on fails before any search.
std::optional<Fehlschlag> pruefeZiel(const Padkarten::Pad& pad, const Teilstueck& teil)
{
    const std::string name = "pad " + std::to_string(teil.nach);
    if (pad.beruehrt == 0)
        return Fehlschlag{teil, Grund::Unerreichbar,
                          beschreibe(teil) + ": " + name + " cannot be reached: it lies outside the playfield", {},
                          {Fehlerangaben::Fall::AusserhalbSpielfeld, {}, {}, 0, 0, 0, {}}};
    if (pad.zaehlt.empty())
        return Fehlschlag{teil, Grund::KeineWeicheLandung,
                          beschreibe(teil) + ": no soft landing on " + name +
                              " is possible: wherever the taxi touches it, a pad with a lower number takes the landing",
                          {}, {Fehlerangaben::Fall::NiedrigeresPad, {}, {}, 0, 0, 0, {}}};
    return std::nullopt;
}

// Plays the keys from the start once more: the taxi's path, and the proof that they win.
std::optional<std::vector<Punkt>> bahnVon(Simulator& sim, const std::vector<Tastenschritt>& schritte)
{
    Flugzustand f = sim.start();
    std::vector<Punkt> bahn{f.taxi};
    for (std::size_t s = 0; s < schritte.size(); ++s)
        for (std::int64_t t = 0; t < schritte[s].takte; ++t) {
            const Taktausgang aus = sim.takt(f, schritte[s].tasten);
            if (aus.ausgang == Ausgang::Absturz)
                return std::nullopt;
            bahn.push_back(f.taxi); // a winning tick leaves the taxi where it touched the pad
            if (aus.ausgang == Ausgang::Gewonnen)
                return s + 1 == schritte.size() && t + 1 == schritte[s].takte ? std::optional(bahn) : std::nullopt;
        }
    return std::nullopt;
}

std::int64_t takteVon(const Teilstrecke& strecke)
{
    std::int64_t takte = 0;
    for (const Tastenschritt& s : strecke.schritte)
        takte += s.takte;
    return takte;
}

} // namespace

std::vector<Suchart> artenFuerBestzeit()
{
    return {{6, 2}, {8, 2}, {10, 2}, {12, 2}, {5, 1.3}, {6, 1.5}, {8, 1.5}, {5, 1}, {6, 1.2}};
}

std::string beschreibe(const Teilstueck& teil)
{
    return (teil.von == 0 ? std::string("from the start") : "from pad " + std::to_string(teil.von)) + " to pad " +
           std::to_string(teil.nach);
}

namespace {

// The whole route, leg by leg; teil follows the leg at work. Throws Angehalten when the wache
// stops a stage outside the legs' searches (those end by themselves).
Suchergebnis fliegeRoute(const Auftrag& auftrag, const Wache& wache, Teilstueck& teil)
{
    std::unique_ptr<Simulator> sim;
    try {
        sim = std::make_unique<Simulator>(auftrag.level, wache);
    } catch (const std::exception& fehler) {
        return Fehlschlag{teil, Grund::Fehler, fehler.what()};
    }
    const Karte karte(*sim, wache);
    const Flugwerte werte = misseFlugwerte();
    Padkarten padkarten(karte, *sim, wache);

    Siegflug flug;
    std::uint64_t schritteUebrig = auftrag.budget.schritte;
    Flugzustand jetzt = sim->start();
    teil = {0, jetzt.ziel};
    // Eight legs at most; the guard only keeps a broken route from running on.
    for (int nummer = 1; nummer <= 8; ++nummer) {
        teil.nach = jetzt.ziel;
        const auto wege = auftrag.wege.find(teil.nach);
        const Leitweg leitweg = leitwegZu(karte, padkarten, teil.nach,
                                          wege == auftrag.wege.end() ? std::vector<Punkt>{} : wege->second, wache);
        if (auto fehl = pruefeZiel(padkarten.zu(teil.nach), teil)) {
            fehl->bisher = flug.schritte;
            return *fehl;
        }
        // The memory budget holds everything the search keeps: the obstacles' picture, the map,
        // the distances, and the states of this leg.
        const std::uint64_t belegt = sim->bytes() + karte.bytes() + padkarten.bytes() + bytesVon(leitweg);
        if (belegt >= auftrag.budget.speicherBytes)
            return Fehlschlag{teil, Grund::SpeicherAus,
                              beschreibe(teil) + ": the memory budget of " + megabyteText(auftrag.budget.speicherBytes) +
                                  " ended before the search began: the map of the level takes " + megabyteText(belegt),
                              {}, {Fehlerangaben::Fall::KarteZuGross, {}, {}, 0, 0, belegt, {}}};
        Suchgrenzen grenzen{wache.frist(), auftrag.budget.speicherBytes - belegt, auftrag.halt, {}};
        if (auftrag.fortschritt)
            grenzen.melde = [&](const Suchstand& stand) { auftrag.fortschritt({teil, nummer, stand}); };
        // The steps left for the route: each search takes what it expanded from them.
        const auto schritteVerbraucht = [&](const Suchstand& stand) {
            if (auftrag.budget.schritte != 0)
                schritteUebrig -= std::min(schritteUebrig, stand.erweitert);
        };
        if (auftrag.budget.schritte != 0) {
            if (schritteUebrig == 0)
                return Fehlschlag{teil, Grund::SchritteAus,
                                  beschreibe(teil) + ": the budget of " + std::to_string(auftrag.budget.schritte) +
                                      " search steps ended before the search of this leg began",
                                  flug.schritte, {Fehlerangaben::Fall::Budget, {}, {}, 0, 0, 0, {}}};
            grenzen.schritte = schritteUebrig;
        }

        auto ergebnis = sucheTeilstrecke(*sim, jetzt, leitweg, werte, grenzen);
        if (const auto* fehl = std::get_if<Fehlgrund>(&ergebnis))
            return Fehlschlag{teil, fehl->grund,
                              beschreibe(teil) + ": " + grundText(*fehl, teil, auftrag.budget, jetzt), flug.schritte,
                              angabenZu(*fehl, jetzt)};
        auto& strecke = std::get<Teilstrecke>(ergebnis);
        schritteVerbraucht(strecke.stand);
        Beinbericht bericht{teil, strecke.stand, 0, {}};
        // The other ways of searching, each with an even share of the time left: the leg keeps
        // the flight with the fewest ticks; a search that runs out of its share is passed over.
        const std::size_t weitere = auftrag.weitereArten.size();
        for (std::size_t i = 0; i < weitere && !auftrag.halt.stop_requested(); ++i) {
            const auto jetztZeit = std::chrono::steady_clock::now();
            const auto suchenNoch = static_cast<long>((8 - nummer) * weitere + (weitere - i));
            Suchgrenzen eigene = grenzen;
            eigene.frist = jetztZeit + std::max(wache.frist() - jetztZeit, std::chrono::steady_clock::duration{}) / suchenNoch;
            if (auftrag.budget.schritte != 0) {
                eigene.schritte = schritteUebrig / static_cast<std::uint64_t>(suchenNoch);
                if (eigene.schritte == 0)
                    continue;
            }
            auto anders = sucheTeilstrecke(*sim, jetzt, leitweg, werte, eigene, auftrag.weitereArten[i]);
            std::visit([&](const auto& a) { schritteVerbraucht(a.stand); }, anders);
            if (auto* t = std::get_if<Teilstrecke>(&anders); t && takteVon(*t) < takteVon(strecke)) {
                strecke = std::move(*t);
                bericht = {teil, strecke.stand, 0, auftrag.weitereArten[i]};
            }
        }
        for (const Tastenschritt& s : strecke.schritte) {
            bericht.takte += s.takte;
            if (!flug.schritte.empty() && flug.schritte.back().tasten == s.tasten)
                flug.schritte.back().takte += s.takte;
            else
                flug.schritte.push_back(s);
        }
        flug.berichte.push_back(bericht);
        if (strecke.gewonnen) {
            auto bahn = bahnVon(*sim, flug.schritte);
            if (!bahn)
                return Fehlschlag{teil, Grund::Fehler, "the flight found does not win when flown again from the start"};
            flug.bahn = std::move(*bahn);
            return flug;
        }
        jetzt = strecke.ende;
        teil.von = teil.nach;
    }
    return Fehlschlag{teil, Grund::Fehler, "the route did not end after eight legs"};
}

} // namespace

Suchergebnis findeFlug(const Auftrag& auftrag)
{
    const Wache wache(std::chrono::steady_clock::now() + auftrag.budget.zeit, auftrag.halt);
    Teilstueck teil{0, ErstesPad};
    if (auftrag.halt.stop_requested())
        return Fehlschlag{teil, Grund::Abgebrochen, beschreibe(teil) + ": the search was cancelled before it began"};
    try {
        return fliegeRoute(auftrag, wache, teil);
    } catch (const Angehalten& angehalten) {
        if (angehalten.abgebrochen)
            return Fehlschlag{teil, Grund::Abgebrochen,
                              beschreibe(teil) + ": the search was cancelled while the level was being mapped", {},
                              {Fehlerangaben::Fall::BeimKartieren, {}, {}, 0, 0, 0, {}}};
        return Fehlschlag{teil, Grund::ZeitAus,
                          beschreibe(teil) + ": the time budget of " + sekundenText(auftrag.budget.zeit) +
                              " ended while the level was being mapped",
                          {}, {Fehlerangaben::Fall::BeimKartieren, {}, {}, 0, 0, 0, {}}};
    }
}

std::string skriptText(const Siegflug& flug, const std::string& levelImSkript)
{
    return "# Flies the whole route of " + levelImSkript + " and wins.\n" + skript::flugZeilen(levelImSkript, flug.schritte);
}

} // namespace quorvel::autopilot
