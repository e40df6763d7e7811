// The caller's request to stop a search: std::stop_token, or where the standard library has none (the
// browser's emscripten) a token that never asks, since nothing there stops a search from outside.
#pragma once

#if __has_include(<stop_token>)
#include <stop_token>
namespace quorvel::autopilot {
using Haltzeichen = std::stop_token;
}
#else
namespace quorvel::autopilot {
struct Haltzeichen {
    bool stop_requested() const { return false; }
};
}
#endif
