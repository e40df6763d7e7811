// The leg search: weighted A* over flight states, moves held for a few ticks, every tick run by the game.
#include "suche.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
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

// A move holds its keys this many ticks at most; shorter holds end at the marked lengths.
constexpr int LaengsterZug = 6;
constexpr std::array<bool, LaengsterZug + 1> ZugEndetNach{false, true, false, true, false, false, true};

// The heuristic: the way left at this many pixels per tick, weighted against the ticks flown.
constexpr double Reisegeschw = 3.0;
constexpr double Gewicht = 2.0;

// A waypoint counts as passed within this many pixels on both axes.
constexpr int WegpunktNaehe = 6;

// States closer than a pixel and a tenth of a pixel per tick count as one.
std::uint64_t schluessel(const Flugzustand& f, std::uint8_t etappe)
{
    const auto zehntel = [](double v) {
        const double z = std::clamp(std::nearbyint(v * 10), -2047.0, 2047.0);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(z) + 2048);
    };
    const auto x = static_cast<std::uint64_t>(f.taxi.left - Raster::MinLeft);
    const auto y = static_cast<std::uint64_t>(f.taxi.top - Raster::MinTop);
    return x | y << 10 | zehntel(f.geschwX) << 20 | zehntel(f.geschwY) << 32 | std::uint64_t{f.gelandet} << 44 |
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
    std::uint32_t takte = 0; // ticks flown since the leg began
    std::uint8_t tasten = 0; // the move that led here
    std::uint8_t zugTakte = 0;
    std::uint8_t etappe = 0; // waypoints passed
};

struct Eintrag {
    double f;
    std::uint32_t knoten;
    // The smallest f first; among equals the state found first.
    friend bool operator<(const Eintrag& a, const Eintrag& b)
    {
        return a.f != b.f ? a.f > b.f : a.knoten > b.knoten;
    }
};

class Suche {
public:
    Suche(Simulator& simulator, const Leitweg& leitweg, const Suchgrenzen& grenzen)
        : sim_(simulator), leitweg_(leitweg), grenzen_(grenzen)
    {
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
            if (stand_.erweitert % 64 == 0) {
                if (auto halt = pruefeGrenzen())
                    return *halt;
                if (stand_.erweitert % 4096 == 0 && grenzen_.melde)
                    grenzen_.melde(stand());
            }
            ++stand_.erweitert;
            if (auto gefunden = erweitere(i))
                return *gefunden;
            if (stand().bytes > grenzen_.speicherBytes)
                return Fehlgrund{Grund::SpeicherAus, "", stand()};
        }
        return Fehlgrund{Grund::KeineWeicheLandung, erschoepft(), stand()};
    }

private:
    std::optional<Fehlgrund> pruefeGrenzen() const
    {
        if (grenzen_.halt.stop_requested())
            return Fehlgrund{Grund::Abgebrochen, "", stand()};
        if (std::chrono::steady_clock::now() > grenzen_.frist)
            return Fehlgrund{Grund::ZeitAus, "", stand()};
        return std::nullopt;
    }

    Suchstand stand() const
    {
        Suchstand s = stand_;
        s.gespeichert = knoten_.size();
        s.bytes = knoten_.size() * sizeof(Knoten) + besucht_.bytes() + offen_.size() * sizeof(Eintrag);
        s.naechste = naechste_ / Entfernungen::ProPixel;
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

    // The way left to the landing, in fifths of a pixel; Unerreichbar when the map knows none.
    std::uint32_t restweg(const Flugzustand& f, std::uint8_t etappe) const
    {
        if (etappe < leitweg_.etappen.size()) {
            const Leitweg::Etappe& e = leitweg_.etappen[etappe];
            const std::uint32_t d = (f.gelandet ? e.gleitend : e.hin).bei(f.taxi);
            return d == Entfernungen::Unerreichbar ? d : d + e.rest;
        }
        return (f.gelandet ? leitweg_.gleitend : leitweg_.hin).bei(f.taxi);
    }

    // Keeps a state not seen before and queues it; false when it is known or leads nowhere.
    bool behalte(const Knoten& k)
    {
        const std::uint32_t rest = restweg(k.flug, k.etappe);
        if (rest == Entfernungen::Unerreichbar)
            return false;
        if (!besucht_.fuegeEin(schluessel(k.flug, k.etappe)))
            return false;
        if (k.etappe == leitweg_.etappen.size())
            naechste_ = std::min(naechste_, rest);
        const double h = rest / double(Entfernungen::ProPixel) / Reisegeschw;
        knoten_.push_back(k);
        offen_.push({k.takte + Gewicht * h, static_cast<std::uint32_t>(knoten_.size() - 1)});
        return true;
    }

    std::optional<std::variant<Teilstrecke, Fehlgrund>> erweitere(std::uint32_t i)
    {
        for (const Tasten& tasten : Zuege) {
            Knoten kind = knoten_[i];
            kind.eltern = i;
            kind.tasten = tastenNummer(tasten);
            for (int t = 1; t <= LaengsterZug; ++t) {
                const Taktausgang aus = sim_.takt(kind.flug, tasten);
                kind.takte += 1;
                kind.zugTakte = static_cast<std::uint8_t>(t);
                if (aus.ausgang == Ausgang::Absturz) {
                    if (aus.pad == ziel_)
                        ++harteLandungen_;
                    break;
                }
                if (aus.ausgang == Ausgang::ZielErreicht || aus.ausgang == Ausgang::Gewonnen)
                    return Teilstrecke{weg(kind), kind.flug, aus.ausgang == Ausgang::Gewonnen, stand()};
                kind.etappe = naechsteEtappe(kind.etappe, kind.flug.taxi);
                if (ZugEndetNach[static_cast<std::size_t>(t)] || aus.ausgang == Ausgang::Gelandet)
                    behalte(kind);
            }
        }
        return std::nullopt;
    }

    std::vector<Schritt> weg(const Knoten& ende) const
    {
        std::vector<Schritt> rueckwaerts;
        for (const Knoten* k = &ende; k->zugTakte != 0; k = &knoten_[k->eltern])
            rueckwaerts.push_back({tastenAus(k->tasten), k->zugTakte});
        std::vector<Schritt> schritte;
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
        if (harteLandungen_ > 0)
            return "every landing on pad " + std::to_string(ziel_) + " that the search tried was too hard (" +
                   std::to_string(harteLandungen_) + " tried, " + std::to_string(knoten_.size()) + " states searched)";
        return "the whole reachable space was searched (" + std::to_string(knoten_.size()) +
               " states) without touching pad " + std::to_string(ziel_) + " from above slowly enough";
    }

    Simulator& sim_;
    const Leitweg& leitweg_;
    const Suchgrenzen& grenzen_;
    std::int32_t ziel_ = 0;
    std::vector<Knoten> knoten_;
    std::priority_queue<Eintrag> offen_;
    Schluesselmenge besucht_;
    Suchstand stand_;
    std::uint32_t naechste_ = Entfernungen::Unerreichbar;
    std::uint64_t harteLandungen_ = 0;
};

} // namespace

std::variant<Teilstrecke, Fehlgrund> sucheTeilstrecke(Simulator& simulator, const Flugzustand& flug,
                                                      const Leitweg& leitweg, const Suchgrenzen& grenzen)
{
    return Suche(simulator, leitweg, grenzen).laufe(flug);
}

} // namespace quorvel::autopilot
