// The pilot: flies each leg of the route along its waypoints, then sinks onto the target pad.
#pragma once

#include "vorhersage.h"

#include <map>
#include <vector>

namespace quorvel::autopilot {

struct Einstellung {
    int reiseHoehe = 40;      // taxi top while cruising on legs without waypoints
    double reiseGeschw = 3.0; // fastest sideways speed between waypoints
    double sinkGeschw = 1.2;  // fastest speed onto the pad
    int anflug = 20;          // pixels above its landing height where the taxi lines up over a pad
};

class Pilot {
public:
    // wege: for a target pad, the taxi positions (Left, Top) to pass on the way to it.
    Pilot(Gelaende gelaende, std::map<int, std::vector<Punkt>> wege, Einstellung einstellung);

    // The keys for the next tick, for the taxi in flug heading for pad ziel.
    Tasten steuere(const Flug& flug, int ziel);

    // The waypoint the taxi is heading for, for messages.
    Punkt naechsterPunkt() const { return plan_.empty() ? Punkt{} : plan_[schritt_]; }

private:
    void planeStrecke(const Flug& flug, int ziel);
    Tasten wunsch(const Flug& flug, int ziel) const;
    Tasten sichereWahl(const Flug& flug, const Tasten& wunsch) const;

    Gelaende gelaende_;
    std::map<int, std::vector<Punkt>> wege_;
    Einstellung e_;
    int ziel_ = 0;             // the leg being flown
    std::vector<Punkt> plan_;  // its waypoints, the last one over the pad
    std::size_t schritt_ = 0;  // the waypoint being flown to
};

} // namespace quorvel::autopilot
