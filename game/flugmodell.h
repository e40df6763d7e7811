// The flight model on its own: friction, gravity, the move, thrust, and the landing limits.
#pragma once

#include "geometrie.h"
#include "physik.h"

namespace quorvel {

// The taxi's motion: what a tick's flight step and thrust keys change.
struct Flugdaten {
    double& geschwX;
    double& geschwY;
    bool& gelandet;
    Punkt& taxi;
};

// Friction toward zero, gravity unless landed, then the move by the rounded speeds.
void fliege(Flugdaten flug);

// The arrow keys, each on its own: left, right, then up (which lifts off).
void gibSchub(Flugdaten flug, bool links, bool rechts, bool hoch);

// A sinking taxi that touches a pad lands within these limits (inclusive) and crashes beyond them.
constexpr bool zuHartFuerLandung(double geschwX, double geschwY)
{
    return geschwY > HoechsteSinkGeschw || geschwX > HoechsteQuerGeschw || geschwX < -HoechsteQuerGeschw;
}

} // namespace quorvel
