// Measuring a level: a map of where the taxi fits, the widest way along each leg of the route, the room at each pad.
#include "messen.h"

#include "game/physik.h"
#include "game/route.h"
#include "skript/skript.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <vector>

namespace quorvel::levelbau {
namespace {

// Every taxi position that still overlaps the playfield: Left -24 .. 749, Top -14 .. 499.
constexpr int MinLeft = 1 - TaxiBreite, MaxLeft = SpielfeldBreite - 1;
constexpr int MinTop = 1 - TaxiHoehe, MaxTop = SpielfeldHoehe - 1;
// That makes 774 columns and 514 rows, 397,836 positions, and every array of the map has this
// size.
constexpr int Breite = MaxLeft - MinLeft + 1, Hoehe = MaxTop - MinTop + 1;

// Row by row, shifted by the minimum so that (-24, -14) becomes 0 and (-24, -13) becomes 774.
// Nothing is checked here, so callers ask imRaster first or loop within the limits.
std::size_t index(int left, int top)
{
    return static_cast<std::size_t>(top - MinTop) * Breite + static_cast<std::size_t>(left - MinLeft);
}
bool imRaster(int left, int top) { return left >= MinLeft && left <= MaxLeft && top >= MinTop && top <= MaxTop; }

// Where a taxi touches nothing, and its free play across the passage it is in there.
class Raumkarte {
public:
    explicit Raumkarte(const LevelInhalt& level) : frei_(Breite * Hoehe, 0), spielraum_(Breite * Hoehe, -1)
    {
        std::vector<Rechteck> fest;
        // Only obstacles numbered up to anzahl block the taxi; the pads are added as solid boxes
        // as well.
        for (const Hindernis& h : level.hindernisse)
            if (h.index <= level.anzahl)
                fest.push_back(h.rechteck);
        for (const Punkt& pad : level.pads)
            fest.push_back(rechteckAus(pad, PadBreite, PadHoehe));
        for (int top = MinTop; top <= MaxTop; ++top)
            for (int left = MinLeft; left <= MaxLeft; ++left) {
                const Rechteck taxi = rechteckAus({left, top}, TaxiBreite, TaxiHoehe);
                frei_[index(left, top)] = std::none_of(fest.begin(), fest.end(),
                                                       [&](const Rechteck& r) { return Ueberlappen(r, taxi); });
            }
        // The runs of free positions in each row and each column.
        std::vector<int> zeile(Breite * Hoehe, 0), spalte(Breite * Hoehe, 0);
        // Each position of a run receives the length of the whole run, so a later lookup needs no
        // walking. The edge of the grid ends a run like a wall does.
        for (int top = MinTop; top <= MaxTop; ++top)
            for (int left = MinLeft; left <= MaxLeft;) {
                int ende = left;
                while (ende <= MaxLeft && frei(ende, top))
                    ++ende;
                for (int x = left; x < ende; ++x)
                    zeile[index(x, top)] = ende - left;
                // On a blocked position the run is empty and ende equals left; the step of at
                // least one keeps the loop from standing still.
                left = std::max(ende, left + 1);
            }
        for (int left = MinLeft; left <= MaxLeft; ++left)
            for (int top = MinTop; top <= MaxTop;) {
                int ende = top;
                while (ende <= MaxTop && frei(left, ende))
                    ++ende;
                for (int y = top; y < ende; ++y)
                    spalte[index(left, y)] = ende - top;
                top = std::max(ende, top + 1);
            }
        // The shorter of the two runs is the way across the passage. A run of 10 positions allows
        // 9 pixels of movement, hence the minus one; blocked positions keep -1.
        for (std::size_t i = 0; i < frei_.size(); ++i)
            if (frei_[i])
                spielraum_[i] = std::min(zeile[i], spalte[i]) - 1;
        // Only the row runs are kept, for daneben; the column runs have done their work in
        // spielraum_.
        zeile_ = std::move(zeile);
    }

    bool frei(int left, int top) const { return imRaster(left, top) && frei_[index(left, top)]; }
    int spielraum(int left, int top) const { return imRaster(left, top) ? spielraum_[index(left, top)] : -1; }
    // Free play sideways and how far up the taxi can rise, for a free position.
    int daneben(int left, int top) const { return zeile_[index(left, top)] - 1; }
    // Counts upwards until a position is blocked or leaves the grid. From top 446 under an open
    // sky the taxi reaches -14, which gives 460.
    int darueber(int left, int top) const
    {
        int n = 0;
        while (frei(left, top - n - 1))
            ++n;
        return n;
    }

    // The positions of a taxi resting on the pad: its foot on the pad's top, its body above it.
    std::vector<Punkt> ruheplaetze(Punkt pad) const
    {
        std::vector<Punkt> plaetze;
        // Three heights count as resting: for a pad at 461 these are the tops 444, 445 and 446.
        // The left values run over every column where taxi and pad share at least one pixel.
        for (int top = pad.top - TaxiHoehe - 2; top <= pad.top - TaxiHoehe; ++top)
            for (int left = pad.left - TaxiBreite + 1; left < pad.left + PadBreite; ++left)
                if (frei(left, top))
                    plaetze.push_back({left, top});
        return plaetze;
    }

private:
    std::vector<std::uint8_t> frei_;
    std::vector<int> spielraum_;
    std::vector<int> zeile_;
};

// Union-find over the positions, and one node more for the start and for each pad.
class Verbund {
public:
    // At first every node is its own root, so no two positions are connected.
    explicit Verbund(std::size_t n) : eltern_(n) { std::iota(eltern_.begin(), eltern_.end(), std::size_t{0}); }
    std::size_t wurzel(std::size_t i)
    {
        // Each step hangs the node on its grandparent, which shortens the path for later searches
        // without changing the group.
        while (eltern_[i] != i)
            i = eltern_[i] = eltern_[eltern_[i]];
        return i;
    }
    // True only when two separate groups became one. The search for the narrow places relies on
    // this to skip positions that connected nothing new.
    bool vereine(std::size_t a, std::size_t b)
    {
        a = wurzel(a);
        b = wurzel(b);
        if (a == b)
            return false;
        eltern_[a] = b;
        return true;
    }

private:
    std::vector<std::size_t> eltern_;
};

// For every leg, the widest way: the positions are added from the widest passage down, and a
// leg's narrowest passage is the one whose position first joins its two ends.
std::vector<Engstelle> engstellen(const Raumkarte& karte, const LevelInhalt& level)
{
    const std::size_t feld = static_cast<std::size_t>(Breite) * Hoehe;
    // The extra nodes follow the grid: the start is feld, pad 2 is feld + 1 and pad n is feld + n
    // - 1, so LetztesPad extra nodes are enough.
    const auto knotenVon = [&](int pad) { return feld + static_cast<std::size_t>(pad == 0 ? 0 : pad - 1); };
    Verbund verbund(feld + LetztesPad);
    // The pads' resting places and the start, each joined to its node when the position comes in.
    std::vector<std::size_t> ende(feld, 0);
    const auto pad = [&](int n) { return level.pads[static_cast<std::size_t>(n - ErstesPad)]; };
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        for (const Punkt p : karte.ruheplaetze(pad(n)))
            ende[index(p.left, p.top)] = knotenVon(n);
    // If the start position is blocked, its node is never joined to anything and the first leg
    // keeps -1.
    if (karte.frei(TaxiStart.left, TaxiStart.top))
        ende[index(TaxiStart.left, TaxiStart.top)] = knotenVon(0);

    // The first leg leads from the start to the first pad of the route, then one leg follows for
    // each halt. A spielraum of -1 marks a leg as not yet connected.
    std::vector<Engstelle> beine;
    beine.push_back({-1, {}, 0, Route.front().pad});
    for (const Halt& halt : Route)
        beine.push_back({-1, {}, halt.pad, halt.naechstes});

    // Positions by their free play, the widest first.
    std::vector<std::vector<Punkt>> nachSpielraum;
    for (int top = MinTop; top <= MaxTop; ++top)
        for (int left = MinLeft; left <= MaxLeft; ++left)
            if (const int s = karte.spielraum(left, top); s >= 0) {
                if (nachSpielraum.size() <= static_cast<std::size_t>(s))
                    nachSpielraum.resize(static_cast<std::size_t>(s) + 1);
                nachSpielraum[static_cast<std::size_t>(s)].push_back({left, top});
            }
    std::vector<std::uint8_t> dabei(feld, 0);
    std::size_t offen = beine.size();
    // Going from wide to narrow makes the first connection the best one. If one way narrows to 12
    // and another to 7, the leg is already joined at 12 and the 7 is never recorded. The loop may
    // stop as soon as no leg is open.
    for (int s = static_cast<int>(nachSpielraum.size()) - 1; s >= 0 && offen > 0; --s)
        for (const Punkt p : nachSpielraum[static_cast<std::size_t>(s)]) {
            const std::size_t i = index(p.left, p.top);
            dabei[i] = 1;
            // A 0 in ende means the position is no end of a leg; real node numbers start at feld
            // and can't be 0.
            bool neu = ende[i] != 0 && verbund.vereine(i, ende[i]);
            // Diagonal neighbours count as connected too. Neighbours not yet added are narrower or
            // come later in the same bucket, and they make the connection themselves on their
            // turn.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (imRaster(p.left + dx, p.top + dy) && dabei[index(p.left + dx, p.top + dy)])
                        neu = verbund.vereine(i, index(p.left + dx, p.top + dy)) || neu;
            if (!neu)
                continue;
            // Only a join can close a leg, so the test runs after one. One position may close
            // several legs at once, and each records it as its narrowest place.
            for (Engstelle& bein : beine)
                if (bein.spielraum < 0 && verbund.wurzel(knotenVon(bein.von)) == verbund.wurzel(knotenVon(bein.nach))) {
                    bein.spielraum = s;
                    bein.ort = p;
                    --offen;
                }
        }
    return beine;
}

Landeraum landeraum(const Raumkarte& karte, int n, Punkt pad)
{
    Landeraum raum{n, -1, -1};
    // Only the lowest of the three resting heights counts here, with the taxi's foot directly on
    // the pad.
    for (const Punkt p : karte.ruheplaetze(pad))
        if (p.top == pad.top - TaxiHoehe) {
            const int daneben = karte.daneben(p.left, p.top), darueber = karte.darueber(p.left, p.top);
            // The best place is the one whose smaller value is largest: 20 beside and 60 above
            // beats 80 beside and 10 above. On a tie the leftmost place stays, and with no free
            // place both values remain -1.
            if (std::min(daneben, darueber) > std::min(raum.daneben, raum.darueber))
                raum = {n, daneben, darueber};
        }
    return raum;
}

} // namespace

Messung miss(const LevelInhalt& level)
{
    const Raumkarte karte(level);
    Messung m;
    const std::vector<Engstelle> beine = engstellen(karte, level);
    // A leg without any way has -1 and therefore wins over every passable one. Among equals the
    // earliest leg of the route is reported.
    m.engstelle = *std::min_element(beine.begin(), beine.end(),
                                    [](const Engstelle& a, const Engstelle& b) { return a.spielraum < b.spielraum; });
    for (int n = ErstesPad; n <= LetztesPad; ++n) {
        const Landeraum raum = landeraum(karte, n, level.pads[static_cast<std::size_t>(n - ErstesPad)]);
        // The first pad is taken unconditionally, because the default of -1 could never be
        // undercut. Beside and above are compared separately, so the two results may name
        // different pads.
        if (n == ErstesPad || raum.daneben < m.daneben.daneben)
            m.daneben = raum;
        if (n == ErstesPad || raum.darueber < m.darueber.darueber)
            m.darueber = raum;
    }
    return m;
}

std::optional<std::int64_t> skriptTakte(std::string_view skript)
{
    std::int64_t takte = 0;
    bool gestartet = false;
    while (!skript.empty()) {
        const std::size_t ende = skript.find('\n');
        const skript::Skriptzeile zeile = skript::leseZeile(skript.substr(0, ende));
        // A last line without a line break finds npos, and then the whole rest is consumed.
        skript.remove_prefix(ende == std::string_view::npos ? skript.size() : ende + 1);
        // A string as the result makes the whole script invalid, even after the start; results
        // that are neither a string nor a command are passed over.
        if (std::holds_alternative<std::string>(zeile))
            return std::nullopt;
        if (const auto* befehl = std::get_if<skript::Skriptbefehl>(&zeile)) {
            // Periods count only once the start was seen: 5 before it and 10 and 20 after it give
            // 30. A second start does not reset the sum, and other menu commands add nothing.
            if (befehl->menue == Befehl::Spielstarten)
                gestartet = true;
            else if (!befehl->menue && gestartet)
                takte += befehl->perioden;
        }
    }
    if (!gestartet)
        return std::nullopt;
    return takte;
}

double schwierigkeit(std::int64_t parTakte, const Messung& m)
{
    assert(parTakte >= 0);
    // The 5 limits a share when the room is zero, and -1 counts like 0, so the passage adds at
    // most 60 points and each pad value at most 30.
    const auto eng = [](int spielraum, double gewicht) { return gewicht / (std::max(spielraum, 0) + 5.0); };
    // A par flight of 60 seconds with a passage of 10, 25 beside and 45 above scores 60 + 20 + 5 +
    // 3 = 88.
    return static_cast<double>(parTakte) / TakteProSekunde + eng(m.engstelle.spielraum, 300) +
           eng(m.daneben.daneben, 150) + eng(m.darueber.darueber, 150);
}

} // namespace quorvel::levelbau
