// The pilot's controller: a wished speed toward the next point, turned into keys, checked by looking ahead.
#include "pilot.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel::autopilot {
namespace {

// A sideways speed that closes the distance but never rounds to standing still.
double querGeschw(int dx, double hoechstens)
{
    if (std::abs(dx) <= 1)
        return 0.0;
    const double betrag = std::clamp(std::abs(dx) * 0.12, 0.7, hoechstens);
    return dx < 0 ? -betrag : betrag;
}

// Keys that steer each speed toward its wish: thrust changes a speed by 0.3 or 0.4 per tick.
Tasten tastenFuer(const Flug& f, double wunschX, double wunschY)
{
    Tasten t;
    if (f.geschwX < wunschX - 0.2)
        t.rechts = true;
    else if (f.geschwX > wunschX + 0.2)
        t.links = true;
    t.hoch = f.geschwY > wunschY || f.gelandet; // resting on a pad that is not the target: lift off
    return t;
}

} // namespace

Pilot::Pilot(Gelaende gelaende, std::map<int, std::vector<Punkt>> wege, Einstellung einstellung)
    : gelaende_(std::move(gelaende))
    , wege_(std::move(wege))
    , e_(einstellung)
{
}

void Pilot::planeStrecke(const Flug& flug, int ziel)
{
    ziel_ = ziel;
    schritt_ = 0;
    plan_.clear();
    const Punkt lande = landeplatz(gelaende_.pads[ziel - 2]);
    if (const auto weg = wege_.find(ziel); weg != wege_.end()) {
        plan_ = weg->second;
    } else {
        // Straight up to the cruising height, across, and down.
        const int reise = std::min(e_.reiseHoehe, lande.top - e_.anflug);
        plan_ = {{flug.taxi.left, reise}, {lande.left, reise}};
    }
    const int anflugHoehe = std::max(plan_.empty() ? 0 : plan_.back().top, lande.top - e_.anflug);
    plan_.push_back({lande.left, std::min(anflugHoehe, lande.top - 3)});
}

Tasten Pilot::wunsch(const Flug& f, int ziel) const
{
    const Punkt lande = landeplatz(gelaende_.pads[ziel - 2]);
    const Punkt ziel_punkt = plan_[schritt_];
    const int dx = ziel_punkt.left - f.taxi.left;
    if (schritt_ + 1 == plan_.size() && std::abs(dx) <= 2 && std::abs(f.geschwX) < 0.5
        && f.taxi.top >= ziel_punkt.top - 6) {
        // Lined up over the pad: sink slowly, slower near the pad.
        const double sinken = std::clamp((lande.top - f.taxi.top) * 0.08, 0.7, e_.sinkGeschw);
        return tastenFuer(f, querGeschw(dx, 1.0), sinken);
    }
    const int dy = ziel_punkt.top - f.taxi.top;
    return tastenFuer(f, querGeschw(dx, e_.reiseGeschw), std::clamp(dy * 0.12, -2.0, 2.0));
}

Tasten Pilot::sichereWahl(const Flug& f, const Tasten& w) const
{
    if (sicher(f, w, gelaende_))
        return w;
    // The nearest other choice that keeps clear: fewest keys changed, up first.
    std::vector<Tasten> wahl;
    for (int i = 0; i < 8; ++i)
        wahl.push_back({(i & 1) != 0, (i & 2) != 0, (i & 4) != 0});
    const auto abstand = [&](const Tasten& t) {
        return (t.links != w.links) + (t.rechts != w.rechts) + (t.hoch != w.hoch) * 1.5 - t.hoch * 0.1;
    };
    std::stable_sort(wahl.begin(), wahl.end(), [&](const Tasten& a, const Tasten& b) { return abstand(a) < abstand(b); });
    for (const Tasten& t : wahl)
        if (sicher(f, t, gelaende_))
            return t;
    return bremse(f);
}

Tasten Pilot::steuere(const Flug& f, int ziel)
{
    assert(ziel >= 2 && ziel <= 9);
    if (ziel != ziel_)
        planeStrecke(f, ziel);
    // A waypoint counts as passed within a few pixels; the last one is over the pad and stays.
    while (schritt_ + 1 < plan_.size() && std::abs(plan_[schritt_].left - f.taxi.left) <= 6
           && std::abs(plan_[schritt_].top - f.taxi.top) <= 6)
        ++schritt_;
    return sichereWahl(f, wunsch(f, ziel));
}

} // namespace quorvel::autopilot
