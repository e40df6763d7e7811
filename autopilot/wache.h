// The search's limits that every stage asks now and then: the deadline and the caller's stop request.
#pragma once

#include "haltzeichen.h"

#include <chrono>
#include <utility>

namespace quorvel::autopilot {

// Thrown by Wache::pruefe; findeFlug turns it into the budget's or the cancel's message.
struct Angehalten {
    bool abgebrochen = false; // the caller asked to stop; else the time budget ended
};

class Wache {
public:
    Wache() = default; // never stops
    Wache(std::chrono::steady_clock::time_point frist, Haltzeichen halt) : frist_(frist), halt_(std::move(halt)) {}

    // Throws Angehalten when the caller asked to stop or the deadline has passed.
    void pruefe() const
    {
        if (halt_.stop_requested())
            throw Angehalten{true};
        if (std::chrono::steady_clock::now() > frist_)
            throw Angehalten{false};
    }

    std::chrono::steady_clock::time_point frist() const { return frist_; }

private:
    std::chrono::steady_clock::time_point frist_ = std::chrono::steady_clock::time_point::max();
    Haltzeichen halt_;
};

} // namespace quorvel::autopilot
