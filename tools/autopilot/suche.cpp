// The leg search: weighted A* over flight states, moves held for a few ticks, every tick run by the game.
#include "suche.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstdio>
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
// Indexed by the ticks held, so states are kept after 1, 3 and 6 ticks. Entry 0 only fills the
// place, since the count starts at 1.
constexpr std::array<bool, LaengsterZug + 1> ZugEndetNach{false, true, false, true, false, false, true};

// Settings of the estimate: V is the top speed assumed, W the weight on the estimate, aX, aAuf and
// aAb the braking rates sideways, while sinking and while rising, strafe the ticks added when the
// braking path is blocked. art picks the estimate: 0 is distance over V, 1 bremsHeuristik,
// anything else zeitHeuristik, where 3 adds the blocked path check.
struct Knoepfe {
    double V = 3, W = 2, aX = 0.5, aAuf = 0.3, aAb = 0.2, strafe = 30;
    int art = 0;
};
// An environment variable that is not set leaves its default in place.
Knoepfe leseKnoepfe()
{
    Knoepfe k;
    const auto lies = [](const char* n, double& w) { if (const char* t = std::getenv(n)) w = std::atof(t); };
    lies("QP_V", k.V);
    lies("QP_W", k.W);
    lies("QP_AX", k.aX);
    lies("QP_AAUF", k.aAuf);
    lies("QP_AAB", k.aAb);
    lies("QP_STRAFE", k.strafe);
    double art = 0;
    lies("QP_ART", art);
    k.art = static_cast<int>(art);
    return k;
}
// Read once when the program starts, so all searches of one process share the same settings.
const Knoepfe K = leseKnoepfe();

// A waypoint counts as passed within this many pixels on both axes.
constexpr int WegpunktNaehe = 6;

// States closer than a pixel and a tenth of a pixel per tick count as one.
std::uint64_t schluessel(const Flugzustand& f, std::uint8_t etappe)
{
    // Tenths shifted to stay positive: -1.23 becomes -12, then 2036. The clamp keeps the result
    // within 1 to 4095, which fits the 12 bits each speed has in the key.
    const auto zehntel = [](double v) {
        const double z = std::clamp(std::nearbyint(v * 10), -2047.0, 2047.0);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(z) + 2048);
    };
    const auto x = static_cast<std::uint64_t>(f.taxi.left - Raster::MinLeft);
    const auto y = static_cast<std::uint64_t>(f.taxi.top - Raster::MinTop);
    // From the lowest bit: 10 bits Left, 10 bits Top, 12 for each speed, 1 for resting, then the
    // stage. Left and Top must stay below 1024 after the shift or they would spill into their
    // neighbours. The ticks flown are not part of the key.
    return x | y << 10 | zehntel(f.geschwX) << 20 | zehntel(f.geschwY) << 32 | std::uint64_t{f.gelandet} << 44 |
           std::uint64_t{etappe} << 45;
}

// A set of 64-bit keys, open addressing; 0 marks a free slot.
class Schluesselmenge {
public:
    // The number of slots must stay a power of two, because setze masks the hash instead of
    // dividing.
    Schluesselmenge() : plaetze_(1 << 16, 0) {}

    // True when the key was new.
    bool fuegeEin(std::uint64_t schluessel)
    {
        // At most half the slots are ever filled, so the probing in setze always meets a free one
        // and ends. With 65536 slots, the table doubles once 32768 keys are in.
        if ((anzahl_ + 1) * 2 > plaetze_.size())
            wachse();
        // The key of a state may be 0, which marks a free slot, so keys are stored one higher.
        // They use 53 bits at most, so the addition can't wrap.
        return setze(plaetze_, schluessel + 1);
    }
    std::uint64_t bytes() const { return plaetze_.size() * sizeof(std::uint64_t); }

private:
    // The mask looks only at the low bits. The shifts bring the speeds, the resting bit and the
    // stage down there, so states at one position don't pile up in one run of slots.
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
    // A key's slot depends on the table size, so each one is placed anew. They already carry the
    // added 1 and therefore go straight to setze, which also counts them again from 0.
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

// Bit 1 is left, 2 right, 4 up: left and up together give 5. tastenAus undoes it.
std::uint8_t tastenNummer(const Tasten& t) { return static_cast<std::uint8_t>(t.links | t.rechts << 1 | t.hoch << 2); }
Tasten tastenAus(std::uint8_t n) { return {(n & 1) != 0, (n & 2) != 0, (n & 4) != 0}; }

// A flight state with the move that reached it. eltern is an index into knoten_, not a pointer,
// because that vector moves its contents as it grows.
struct Knoten {
    Flugzustand flug;
    std::uint32_t eltern = 0;
    std::uint32_t takte = 0; // ticks flown since the leg began
    std::uint8_t tasten = 0; // the move that led here
    // Ticks the move was held. 0 marks the root, and weg stops there.
    std::uint8_t zugTakte = 0;
    std::uint8_t etappe = 0; // waypoints passed
};

struct Eintrag {
    double f;
    std::uint32_t knoten;
    // The smallest f first; among equals the state found first.
    friend bool operator<(const Eintrag& a, const Eintrag& b)
    {
        // The queue hands out its largest entry, so the comparison is turned round: f = 10 comes
        // out before f = 12. The tie rule makes the order of expansion repeatable.
        return a.f != b.f ? a.f > b.f : a.knoten > b.knoten;
    }
};

// One search for one leg. laufe takes the most promising state from the queue, erweitere flies
// each move from it in the simulator, and behalte filters, rates and queues the results. The
// counters and tables are never reset, so each leg needs its own object.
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
        // The start may already lie on the first waypoints; those count as passed.
        wurzel.etappe = naechsteEtappe(0, start.taxi);
        // Nothing has been visited yet, so a refusal here can only mean that the map knows no way
        // from the start.
        if (!behalte(wurzel))
            return Fehlgrund{Grund::Unerreichbar, "", stand()};
        while (!offen_.empty()) {
            const std::uint32_t i = offen_.top().knoten;
            offen_.pop();
            // Reading the clock at each state would be wasteful. The count starts at 0, so a stop
            // request or a passed deadline ends the search before the first expansion. 4096 is a
            // multiple of 64, which the nested report relies on.
            if (stand_.erweitert % 64 == 0) {
                if (auto halt = pruefeGrenzen())
                    return *halt;
                if (stand_.erweitert % 4096 == 0 && grenzen_.melde)
                    grenzen_.melde(stand());
            }
            ++stand_.erweitert;
            if (dump_) std::fprintf(dump_, "%d %d %g %g %d\n", knoten_[i].flug.taxi.left, knoten_[i].flug.taxi.top, knoten_[i].flug.geschwX, knoten_[i].flug.geschwY, knoten_[i].takte);
            if (auto gefunden = erweitere(i))
                return *gefunden;
            // Memory is checked after each expansion, since one expansion can add many states.
            if (stand().bytes > grenzen_.speicherBytes)
                return Fehlgrund{Grund::SpeicherAus, "", stand()};
        }
        // An empty queue means that all states kept were expanded without a landing that counts.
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

    // Size, memory and nearest distance are worked out on demand. The memory is counted from the
    // elements held, not from what the vectors have reserved.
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
        // Waypoints are passed strictly in order, but one position may pass several. For a
        // waypoint at (100, 40), a taxi at (106, 34) counts and one at (107, 40) doesn't.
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
            // Unerreichbar is a marker, not a length: adding the rest to it would turn it into an
            // ordinary number that callers no longer recognise.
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
        // The first arrival at a key wins; a later state with the same key is dropped even if it
        // took fewer ticks. Asking the map first keeps hopeless states out of the set.
        if (!besucht_.fuegeEin(schluessel(k.flug, k.etappe)))
            return false;
        // Only the last stage counts toward the nearest approach reported; before that, the rest
        // includes the detour over waypoints.
        if (k.etappe == leitweg_.etappen.size())
            naechste_ = std::min(naechste_, rest);
        // With the defaults, 300 fifths are 60 pixels, or 20 ticks at speed 3. Weighted by 2 and
        // added to 10 ticks flown, f is 50. A weight above 1 favours states near the goal over a
        // proof that the flight is the shortest.
        const double h = K.art == 0 ? rest / double(Entfernungen::ProPixel) / K.V
                       : K.art == 1 ? bremsHeuristik(k, rest) : zeitHeuristik(k, rest);
        knoten_.push_back(k);
        offen_.push({k.takte + K.W * h, static_cast<std::uint32_t>(knoten_.size() - 1)});
        return true;
    }

    std::optional<std::variant<Teilstrecke, Fehlgrund>> erweitere(std::uint32_t i)
    {
        for (const Tasten& tasten : Zuege) {
            // A copy, not a reference: behalte appends to knoten_ and may move its contents while
            // this move is still being flown.
            Knoten kind = knoten_[i];
            kind.eltern = i;
            kind.tasten = tastenNummer(tasten);
            for (int t = 1; t <= LaengsterZug; ++t) {
                // landung flies the landing tick again, so it needs the state from before that
                // tick.
                const Flugzustand vorher = kind.flug;
                const Taktausgang aus = sim_.takt(kind.flug, tasten);
                kind.takte += 1;
                kind.zugTakte = static_cast<std::uint8_t>(t);
                if (aus.ausgang == Ausgang::Absturz) {
                    // A crash on the target pad is remembered for the message in erschoepft.
                    // Longer holds of the same keys would begin with the same crash, so the move
                    // ends here.
                    if (aus.pad == ziel_)
                        ++harteLandungen_;
                    break;
                }
                // The first landing that counts ends the whole search; remaining moves and queued
                // states are not tried.
                if (aus.ausgang == Ausgang::ZielErreicht || aus.ausgang == Ausgang::Gewonnen)
                    return landung(kind, vorher);
                // Checked at every tick, also at those where no state is kept, so a waypoint
                // crossed in the middle of a hold still counts.
                kind.etappe = naechsteEtappe(kind.etappe, kind.flug.taxi);
                // A touchdown on another pad is kept whatever the length, so that later moves can
                // start from rest there.
                if (ZugEndetNach[static_cast<std::size_t>(t)] || aus.ausgang == Ausgang::Gelandet)
                    behalte(kind);
            }
        }
        return std::nullopt;
    }

    // The least ticks to cover d pixels and stop, starting at speed u toward the end, with top speed V.
    static double zeit1d(double d, double u)
    {
        const double a = K.aX, V = K.V;
        // Moving away from the goal: brake first, then start from rest with the drift added. At a
        // = 0.5, u = -1 and d = 10 that is 2 ticks and then 11 pixels.
        if (u < 0)
            return -u / a + zeit1d(d + u * u / (2 * a), 0);
        // Too fast to stop in time: brake past the goal and come back from rest. With u = 3 and d
        // = 5, the taxi stops after 9 pixels and has 4 to return. The inner call has speed 0, so
        // it doesn't recurse again.
        if (u * u / (2 * a) > d)
            return u / a + zeit1d(u * u / (2 * a) - d, 0);
        // The peak speed at which speeding up from u and braking to 0 together cover exactly d. If
        // it stays within V, there is no stretch at constant speed.
        const double spitze = std::sqrt(a * d + u * u / 2);
        if (spitze <= V)
            return (spitze - u) / a + spitze / a;
        // Speed up to V, brake from V, and fly what is left at V. From rest with d = 30, a = 0.5
        // and V = 3: 6 + 6 ticks for 18 pixels, then 4 for the other 12, 16 in all.
        return (V - u) / a + V / a + (d - (V * V - u * u) / (2 * a) - V * V / (2 * a)) / V;
    }

    double zeitHeuristik(const Knoten& k, std::uint32_t restHier) const
    {
        const Flugzustand& f = k.flug;
        const auto d = [&](int dx, int dy) { return restweg({{f.taxi.left + dx, f.taxi.top + dy}, 0, 0, f.gelandet}, k.etappe); };
        // Slope of the way left along one axis: from both neighbours where possible, from one when
        // the other is unreachable, 0 when both are.
        const auto steigung = [](std::uint32_t minus, std::uint32_t hier, std::uint32_t plus) {
            const bool m = minus != Entfernungen::Unerreichbar, p = plus != Entfernungen::Unerreichbar;
            if (m && p) return (double(plus) - double(minus)) / 2;
            if (p) return double(plus) - double(hier);
            if (m) return double(hier) - double(minus);
            return 0.0;
        };
        double gx = steigung(d(-1, 0), restHier, d(1, 0)), gy = steigung(d(0, -1), restHier, d(0, 1));
        const double betrag = std::hypot(gx, gy);
        double u = 0, w = std::hypot(f.geschwX, f.geschwY);
        if (betrag > 0) {
            // The way left shrinks against its slope, hence the minus. u is then the speed toward
            // the goal and w the speed across it. Without a slope there is no direction, and the
            // whole speed counts as w.
            gx /= -betrag;
            gy /= -betrag;
            u = f.geschwX * gx + f.geschwY * gy;
            w = std::abs(f.geschwX * gy - f.geschwY * gx);
        }
        // Covering the way and killing the crosswise speed are taken to happen at the same time,
        // so the longer of the two counts.
        double t = std::max(zeit1d(restHier / double(Entfernungen::ProPixel), u), w / K.aX);
        if (K.art == 3) {
            const double vx = f.geschwX, vy = f.geschwY;
            // Stopping distance with its sign kept: vx = -3 gives -9 pixels. The braking rates are
            // fixed numbers here, not the ones from K.
            const double sx = vx * std::abs(vx) / (2 * 0.5);
            const double sy = vy > 0 ? vy * vy / (2 * 0.3) : -vy * vy / (2 * 0.2);
            const int n = static_cast<int>(std::ceil(std::max(std::abs(sx), std::abs(sy))));
            for (int i = 1; i <= n; ++i) {
                const Punkt p{f.taxi.left + static_cast<int>(std::lround(sx * i / n)), f.taxi.top + static_cast<int>(std::lround(sy * i / n))};
                if (restweg({p, 0, 0, f.gelandet}, k.etappe) == Entfernungen::Unerreichbar) {
                    t += K.strafe;
                    break;
                }
            }
        }
        return t;
    }

    // Ticks to brake to a stop, plus the way left from where the taxi would stop.
    double bremsHeuristik(const Knoten& k, std::uint32_t restHier) const
    {
        const Flugzustand& f = k.flug;
        const double vx = f.geschwX, vy = f.geschwY;
        const double sx = vx * std::abs(vx) / (2 * K.aX);
        // Sinking and rising brake at different rates: with the defaults, sinking at 2 takes about
        // 6.7 pixels to stop, rising at 2 takes 10.
        const double sy = vy > 0 ? vy * vy / (2 * K.aAuf) : -vy * vy / (2 * K.aAb);
        const double tb = std::max(std::abs(vx) / K.aX, vy > 0 ? vy / K.aAuf : -vy / K.aAb);
        // Enough points that neither axis moves more than about a pixel between two of them. At
        // rest n is 0, the loop is skipped and the rest from here stands.
        const int n = static_cast<int>(std::ceil(std::max(std::abs(sx), std::abs(sy))));
        std::uint32_t rest = restHier;
        double strafe = 0;
        for (int i = 1; i <= n; ++i) {
            const Punkt p{f.taxi.left + static_cast<int>(std::lround(sx * i / n)), f.taxi.top + static_cast<int>(std::lround(sy * i / n))};
            const std::uint32_t d = restweg({p, 0, 0, f.gelandet}, k.etappe);
            // The braking path leaves the reachable space: add the penalty and keep the rest of
            // the last point that was still reachable.
            if (d == Entfernungen::Unerreichbar) {
                strafe = K.strafe;
                break;
            }
            rest = d;
        }
        return tb + strafe + rest / double(Entfernungen::ProPixel) / K.V;
    }

    // The counted landing is decided before the tick reads the keys, so its tick is flown without
    // any: the taxi then rests on the pad for the next leg instead of lifting off at once.
    Teilstrecke landung(Knoten kind, Flugzustand vorher)
    {
        const Taktausgang aus = sim_.takt(vorher, Tasten{});
        assert(aus.ausgang == Ausgang::ZielErreicht || aus.ausgang == Ausgang::Gewonnen);
        // The keyless tick replaces the last tick of the move. If the move had only that one, its
        // length becomes 0, which weg would take for the root, so the path is built from the
        // parent instead. Up held for 3 ticks with the landing on the third becomes up for 2 and
        // no keys for 1.
        kind.zugTakte = static_cast<std::uint8_t>(kind.zugTakte - 1);
        std::vector<Schritt> schritte = weg(kind.zugTakte != 0 ? kind : knoten_[kind.eltern]);
        if (!schritte.empty() && schritte.back().tasten == Tasten{})
            ++schritte.back().takte;
        else
            schritte.push_back({Tasten{}, 1});
        return {std::move(schritte), vorher, aus.ausgang == Ausgang::Gewonnen, stand()};
    }

    // Follows the parents back to the root, turns the order round and joins neighbouring moves
    // with the same keys: right for 6 and right for 3 become one step of 9.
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
        // Crashes on the target pad show that it can be reached, so they give a more useful reason
        // than the general text.
        if (harteLandungen_ > 0)
            return "every landing on pad " + std::to_string(ziel_) + " that the search tried was too hard (" +
                   std::to_string(harteLandungen_) + " tried, " + std::to_string(knoten_.size()) + " states searched)";
        return "the whole reachable space was searched (" + std::to_string(knoten_.size()) +
               " states) without touching pad " + std::to_string(ziel_) + " from above slowly enough";
    }

    // Simulator, map and limits are only referred to and must outlive the search.
    Simulator& sim_;
    const Leitweg& leitweg_;
    const Suchgrenzen& grenzen_;
    std::int32_t ziel_ = 0;
    // States are only appended, never removed, so the indices in the queue and in eltern stay
    // valid.
    std::vector<Knoten> knoten_;
    std::priority_queue<Eintrag> offen_;
    Schluesselmenge besucht_;
    Suchstand stand_;
    std::uint32_t naechste_ = Entfernungen::Unerreichbar;
    std::uint64_t harteLandungen_ = 0;
    FILE* dump_ = std::getenv("QP_DUMP") ? std::fopen((std::string(std::getenv("QP_DUMP")) + std::to_string(std::rand())).c_str(), "w") : nullptr;
};

} // namespace

std::variant<Teilstrecke, Fehlgrund> sucheTeilstrecke(Simulator& simulator, const Flugzustand& flug,
                                                      const Leitweg& leitweg, const Suchgrenzen& grenzen)
{
    // The temporary object lives until laufe returns, and the result holds its own copy of the
    // steps.
    return Suche(simulator, leitweg, grenzen).laufe(flug);
}

} // namespace quorvel::autopilot
