// The leg search: weighted A* over flight states, keys held for a few ticks, every tick run by the game.
#include "suche.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <queue>

namespace quorvel::autopilot {
namespace {

// The key combinations tried. Left and right together cancel (up to the last
// bit of the speed), so those two would only repeat "none" and "up".
constexpr std::array<Tasten, 6> Zuege{{
    {false, false, false},
    {false, false, true},
    {true, false, false},
    {false, true, false},
    {true, false, true},
    {false, true, true},
}};

// A move holds its keys for one of these numbers of ticks (the longest last).
constexpr std::array<int, 3> Haltedauern{2, 4, 8};

// The estimate of the ticks left assumes the Suchart's cruising speed; it is weighed more than the
// ticks flown, which makes the search bolder than a shortest-flight search.
// Ticks added to the estimate when braking straight on from here would end in rock.
constexpr double Bremsstrafe = 30;

// States whose positions lie in one square of this many pixels, and whose speeds round to the
// same multiple of this many pixels per tick, count as one (the first one found is kept).
constexpr int Lageraster = 2;
constexpr double Geschwraster = 0.2;

// A waypoint counts as passed within this many pixels on both axes.
constexpr int WegpunktNaehe = 6;

std::uint64_t schluessel(const Flugzustand& f, std::uint8_t etappe)
{
    const auto geschw = [](double v) {
        const double stufe = std::clamp(std::nearbyint(v / Geschwraster), -2047.0, 2047.0);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(stufe) + 2048);
    };
    static_assert(Raster::Breite <= 1024 && Raster::Hoehe <= 1024);
    const auto x = static_cast<std::uint64_t>((f.taxi.left - Raster::MinLeft) / Lageraster);
    const auto y = static_cast<std::uint64_t>((f.taxi.top - Raster::MinTop) / Lageraster);
    return x | y << 10 | geschw(f.geschwX) << 20 | geschw(f.geschwY) << 32 | std::uint64_t{f.gelandet} << 44 |
           std::uint64_t{etappe} << 45;
}

// A set of 64-bit keys, open addressing; 0 marks a free slot.
class Schluesselmenge {
public:
    Schluesselmenge() : plaetze_(1 << 16, 0) {}

    // True when the key was new.
    bool fuegeEin(std::uint64_t schluessel)
    {
        if ((anzahl_ + 1) * 2 > plaetze_.size())
            wachse();
        return setze(plaetze_, schluessel + 1);
    }
    std::uint64_t bytes() const { return plaetze_.size() * sizeof(std::uint64_t); }

private:
    static std::size_t streue(std::uint64_t k)
    {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }
    bool setze(std::vector<std::uint64_t>& plaetze, std::uint64_t k)
    {
        const std::size_t maske = plaetze.size() - 1;
        for (std::size_t i = streue(k) & maske;; i = (i + 1) & maske) {
            if (plaetze[i] == k)
                return false;
            if (plaetze[i] == 0) {
                plaetze[i] = k;
                ++anzahl_;
                return true;
            }
        }
    }
    void wachse()
    {
        std::vector<std::uint64_t> neu(plaetze_.size() * 2, 0);
        anzahl_ = 0;
        for (const std::uint64_t k : plaetze_)
            if (k != 0)
                setze(neu, k);
        plaetze_.swap(neu);
    }

    std::vector<std::uint64_t> plaetze_;
    std::size_t anzahl_ = 0;
};

std::uint8_t tastenNummer(const Tasten& t) { return static_cast<std::uint8_t>(t.links | t.rechts << 1 | t.hoch << 2); }
Tasten tastenAus(std::uint8_t n) { return {(n & 1) != 0, (n & 2) != 0, (n & 4) != 0}; }

struct Knoten {
    Flugzustand flug;
    std::uint32_t eltern = 0;
    std::uint32_t takte = 0;   // ticks flown since the leg began
    std::uint8_t tasten = 0;   // the move that led here
    std::uint8_t zugTakte = 0; // and how long it held them; 0 at the leg's start
    std::uint8_t etappe = 0;   // waypoints passed
};

struct Eintrag {
    double f;
    std::uint32_t knoten;
    // The smallest f first; among equals the state found first.
    friend bool operator<(const Eintrag& a, const Eintrag& b) { return a.f != b.f ? a.f > b.f : a.knoten > b.knoten; }
};

class Suche {
public:
    Suche(Simulator& simulator, const Leitweg& leitweg, const Flugwerte& werte, const Suchgrenzen& grenzen,
          const Suchart& art)
        : sim_(simulator), leitweg_(leitweg), werte_(werte), grenzen_(grenzen), art_(art)
    {
        assert(werte.schub > 0 && werte.bremseQuer > 0 && werte.bremseFallen > 0 && werte.bremseSteigen > 0);
        assert(art.reisegeschw > 0 && art.gewicht >= 1);
    }

    std::variant<Teilstrecke, Fehlgrund> laufe(const Flugzustand& start)
    {
        ziel_ = start.ziel;
        Knoten wurzel;
        wurzel.flug = start;
        wurzel.etappe = naechsteEtappe(0, start.taxi);
        if (!behalte(wurzel))
            return Fehlgrund{Grund::Unerreichbar, "", stand()};
        while (!offen_.empty()) {
            const std::uint32_t i = offen_.top().knoten;
            offen_.pop();
            if (stand_.erweitert % 1024 == 0 && grenzen_.melde)
                grenzen_.melde(stand());
            // An expansion flies dozens of ticks: the clock is cheap beside it.
            if (auto halt = pruefeGrenzen())
                return *halt;
            ++stand_.erweitert;
            if (auto gefunden = erweitere(i))
                return *gefunden;
            if (stand().bytes > grenzen_.speicherBytes)
                return Fehlgrund{Grund::SpeicherAus, "", stand()};
        }
        return Fehlgrund{Grund::KeineWeicheLandung, erschoepft(), stand(),
                         sackgassen_ > 0 ? Landefall::Sackgassen : harteLandungen_ > 0 ? Landefall::ZuHart : Landefall::KeinFlug,
                         sackgassen_ > 0 ? std::uint64_t(sackgassen_) : std::uint64_t(harteLandungen_), knoten_.size()};
    }

private:
    std::optional<Fehlgrund> pruefeGrenzen() const
    {
        if (grenzen_.halt.stop_requested())
            return Fehlgrund{Grund::Abgebrochen, "", stand()};
        if (std::chrono::steady_clock::now() > grenzen_.frist)
            return Fehlgrund{Grund::ZeitAus, "", stand()};
        if (grenzen_.schritte != 0 && stand_.erweitert >= grenzen_.schritte)
            return Fehlgrund{Grund::SchritteAus, "", stand()};
        return std::nullopt;
    }

    Suchstand stand() const
    {
        Suchstand s = stand_;
        s.gespeichert = knoten_.size();
        s.bytes = knoten_.capacity() * sizeof(Knoten) + besucht_.bytes() + offen_.size() * sizeof(Eintrag);
        s.naechste = naechste_ == Entfernungen::Unerreichbar ? naechste_ : naechste_ / Entfernungen::ProPixel;
        return s;
    }

    std::uint8_t naechsteEtappe(std::uint8_t etappe, Punkt taxi) const
    {
        while (etappe < leitweg_.etappen.size()) {
            const Punkt w = leitweg_.etappen[etappe].wegpunkt;
            if (std::abs(w.left - taxi.left) > WegpunktNaehe || std::abs(w.top - taxi.top) > WegpunktNaehe)
                break;
            ++etappe;
        }
        return etappe;
    }

    // The way left from p to the landing, in fifths of a pixel; Unerreichbar where the map knows none.
    std::uint32_t restweg(Punkt p, std::uint8_t etappe) const
    {
        if (etappe < leitweg_.etappen.size()) {
            const Leitweg::Etappe& e = leitweg_.etappen[etappe];
            const std::uint32_t d = e.hin.bei(p);
            return d == Entfernungen::Unerreichbar ? d : d + e.rest;
        }
        return leitweg_.hin.bei(p);
    }

    // Keeps a state not seen before and queues it; false when it is known or leads nowhere.
    bool behalte(const Knoten& k)
    {
        const std::uint32_t rest = restweg(k.flug.taxi, k.etappe);
        if (rest == Entfernungen::Unerreichbar)
            return false;
        if (!besucht_.fuegeEin(schluessel(k.flug, k.etappe)))
            return false;
        if (k.etappe == leitweg_.etappen.size())
            naechste_ = std::min(naechste_, rest);
        knoten_.push_back(k);
        offen_.push({k.takte + art_.gewicht * restzeit(k, rest), static_cast<std::uint32_t>(knoten_.size() - 1)});
        return true;
    }

    // Each key combination held for each of the hold lengths: the new states, or the landing.
    std::optional<std::variant<Teilstrecke, Fehlgrund>> erweitere(std::uint32_t i)
    {
        for (const Tasten& tasten : Zuege) {
            Knoten kind = knoten_[i];
            kind.eltern = i;
            kind.tasten = tastenNummer(tasten);
            for (int t = 1, dauer = 0; t <= Haltedauern.back(); ++t) {
                const Flugzustand vorher = kind.flug;
                const Taktausgang aus = sim_.takt(kind.flug, tasten);
                kind.takte += 1;
                kind.zugTakte = static_cast<std::uint8_t>(t);
                if (aus.ausgang == Ausgang::Absturz) {
                    harteLandungen_ += aus.pad == ziel_;
                    break;
                }
                if (aus.ausgang == Ausgang::ZielErreicht || aus.ausgang == Ausgang::Gewonnen) {
                    if (auto strecke = landung(kind, vorher))
                        return *strecke;
                    break;
                }
                kind.etappe = naechsteEtappe(kind.etappe, kind.flug.taxi);
                const bool ende = t == Haltedauern[static_cast<std::size_t>(dauer)];
                dauer += ende;
                if (ende || aus.ausgang == Ausgang::Gelandet)
                    behalte(kind);
            }
        }
        return std::nullopt;
    }

    // The least ticks to cover d pixels and stop at the end, starting at speed u toward it,
    // speeding up and braking at the thrust, cruising at the Suchart's speed. Speed beyond the cruising
    // speed costs the square of the excess: it is rarely worth its risk.
    double zeitLaengs(double d, double u) const
    {
        const double a = werte_.schub, v = art_.reisegeschw;
        if (u < 0) // first stop, then on from rest
            return -u / a + zeitLaengs(d + u * u / (2 * a), 0);
        if (u * u / (2 * a) > d) // too fast to stop in time: past the end, and back
            return u / a + zeitLaengs(u * u / (2 * a) - d, 0);
        if (u > v)
            return zeitLaengs(d, v) + (u - v) * (u - v) / (2 * a * v);
        const double spitze = std::sqrt(a * d + u * u / 2);
        if (spitze <= v)
            return (spitze - u) / a + spitze / a;
        return (v - u) / a + v / a + (d - (v * v - u * u) / (2 * a) - v * v / (2 * a)) / v;
    }

    // The estimate of the ticks left: the taxi's speed split along the way left (its direction
    // from the map's slope) and across it; the time along it, or to take out the speed across
    // it, whichever is longer; and a penalty when braking straight on would end in rock.
    double restzeit(const Knoten& k, std::uint32_t restHier) const
    {
        const Flugzustand& f = k.flug;
        const auto d = [&](int dx, int dy) { return restweg({f.taxi.left + dx, f.taxi.top + dy}, k.etappe); };
        const auto steigung = [](std::uint32_t minus, std::uint32_t hier, std::uint32_t plus) {
            const bool m = minus != Entfernungen::Unerreichbar, p = plus != Entfernungen::Unerreichbar;
            if (m && p)
                return (double(plus) - double(minus)) / 2;
            if (p)
                return double(plus) - double(hier);
            if (m)
                return double(hier) - double(minus);
            return 0.0;
        };
        double gx = steigung(d(-1, 0), restHier, d(1, 0));
        double gy = steigung(d(0, -1), restHier, d(0, 1));
        const double betrag = std::hypot(gx, gy);
        double laengs = 0, quer = std::hypot(f.geschwX, f.geschwY);
        if (betrag > 0) {
            gx /= -betrag;
            gy /= -betrag;
            laengs = f.geschwX * gx + f.geschwY * gy;
            quer = std::abs(f.geschwX * gy - f.geschwY * gx);
        }
        double zeit = std::max(zeitLaengs(restHier / double(Entfernungen::ProPixel), laengs), quer / werte_.schub);

        const double sx = f.geschwX * std::abs(f.geschwX) / (2 * werte_.bremseQuer);
        const double sy = f.geschwY > 0 ? f.geschwY * f.geschwY / (2 * werte_.bremseFallen)
                                        : -f.geschwY * f.geschwY / (2 * werte_.bremseSteigen);
        const int schritte = static_cast<int>(std::ceil(std::min(std::max(std::abs(sx), std::abs(sy)), 1000.0)));
        for (int i = 1; i <= schritte; ++i) {
            const Punkt p{f.taxi.left + static_cast<int>(std::lround(sx * i / schritte)),
                          f.taxi.top + static_cast<int>(std::lround(sy * i / schritte))};
            if (restweg(p, k.etappe) == Entfernungen::Unerreichbar) {
                zeit += Bremsstrafe;
                break;
            }
        }
        return zeit;
    }

    // The counted landing is decided before the tick reads the keys, so its tick is flown without
    // any: the taxi then rests on the pad for the next leg instead of lifting off at once.
    std::optional<Teilstrecke> landung(Knoten kind, Flugzustand vorher)
    {
        const Taktausgang aus = sim_.takt(vorher, Tasten{});
        assert(aus.ausgang == Ausgang::ZielErreicht || aus.ausgang == Ausgang::Gewonnen);
        if (aus.ausgang == Ausgang::ZielErreicht && leitweg_.weiterflugMoeglich && !leitweg_.weiterflugMoeglich(vorher)) {
            ++sackgassen_;
            return std::nullopt;
        }
        kind.zugTakte = static_cast<std::uint8_t>(kind.zugTakte - 1);
        std::vector<Tastenschritt> schritte = weg(kind.zugTakte != 0 ? kind : knoten_[kind.eltern]);
        if (!schritte.empty() && schritte.back().tasten == Tasten{})
            ++schritte.back().takte;
        else
            schritte.push_back({Tasten{}, 1});
        return Teilstrecke{std::move(schritte), vorher, aus.ausgang == Ausgang::Gewonnen, stand()};
    }

    std::vector<Tastenschritt> weg(const Knoten& ende) const
    {
        std::vector<Tastenschritt> rueckwaerts;
        for (const Knoten* k = &ende; k->zugTakte != 0; k = &knoten_[k->eltern])
            rueckwaerts.push_back({tastenAus(k->tasten), k->zugTakte});
        std::vector<Tastenschritt> schritte;
        for (auto s = rueckwaerts.rbegin(); s != rueckwaerts.rend(); ++s) {
            if (!schritte.empty() && schritte.back().tasten == s->tasten)
                schritte.back().takte += s->takte;
            else
                schritte.push_back(*s);
        }
        return schritte;
    }

    std::string erschoepft() const
    {
        const std::string pad = "pad " + std::to_string(ziel_);
        const std::string zustaende = std::to_string(knoten_.size()) + " states searched";
        if (sackgassen_ > 0)
            return "every landing on " + pad + " that the search found (" + std::to_string(sackgassen_) +
                   ") leaves the taxi where it cannot lift off toward the next pad; " + zustaende;
        if (harteLandungen_ > 0)
            return "every landing on " + pad + " that the search tried was too hard (" + std::to_string(harteLandungen_) +
                   " tried); " + zustaende;
        return "no flight reaches the space above " + pad + "; " + zustaende;
    }

    Simulator& sim_;
    const Leitweg& leitweg_;
    const Flugwerte& werte_;
    const Suchgrenzen& grenzen_;
    const Suchart art_;
    std::int32_t ziel_ = 0;
    std::vector<Knoten> knoten_;
    std::priority_queue<Eintrag> offen_;
    Schluesselmenge besucht_;
    Suchstand stand_;
    std::uint32_t naechste_ = Entfernungen::Unerreichbar;
    std::uint64_t harteLandungen_ = 0;
    std::uint64_t sackgassen_ = 0;
};

} // namespace

Flugwerte misseFlugwerte()
{
    Simulator sim{LevelInhalt{}};
    const auto nach = [&](double geschwX, double geschwY, const Tasten& tasten) {
        Flugzustand f = sim.start();
        f.taxi = {363, 200}; // in free air, far from the pads of an empty level
        f.geschwX = geschwX;
        f.geschwY = geschwY;
        [[maybe_unused]] const Taktausgang aus = sim.takt(f, tasten);
        assert(aus.ausgang == Ausgang::Fliegt);
        return f;
    };
    Flugwerte w;
    w.schub = nach(1, 0, {false, true, false}).geschwX - 1;
    w.bremseQuer = 2 - nach(2, 0, {true, false, false}).geschwX;
    w.bremseFallen = 2 - nach(0, 2, {false, false, true}).geschwY;
    w.bremseSteigen = nach(0, -2, {}).geschwY + 2;
    return w;
}

std::variant<Teilstrecke, Fehlgrund> sucheTeilstrecke(Simulator& simulator, const Flugzustand& flug,
                                                      const Leitweg& leitweg, const Flugwerte& werte,
                                                      const Suchgrenzen& grenzen, const Suchart& art)
{
    return Suche(simulator, leitweg, werte, grenzen, art).laufe(flug);
}

} // namespace quorvel::autopilot
