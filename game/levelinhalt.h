// What a level says, as the rules use it: pad places, the background's name and the obstacles; and where the rules read it.
#pragma once

#include "geometrie.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

inline constexpr std::int32_t PadVorgabe = 5;

// An obstacle index that has at least one of its four keys; missing keys are 0.
struct Hindernis {
    std::int32_t index = 0;
    Rechteck rechteck;
    friend bool operator==(const Hindernis&, const Hindernis&) = default;
};

struct LevelInhalt {
    std::array<Punkt, 8> pads{{{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}}; // pads 2..9
    std::string bitmap;              // [Level] Bitmap, byte for byte
    std::int32_t anzahl = 0;         // [Kollision] Anzahl: the highest obstacle index
    std::vector<Hindernis> hindernisse; // ascending by index; only indices the level names
    friend bool operator==(const LevelInhalt&, const LevelInhalt&) = default;
};

// The level last loaded, as the rules read it during play: the tick asks for its contents
// every time, so an edited level file counts from the next tick on.
class Levelquelle {
public:
    virtual ~Levelquelle() = default;
    // The level file's path; a relative picture name is taken relative to its folder.
    virtual const std::string& pfad() const = 0;
    // The contents as they are now; they stay valid for the holder when the level changes.
    virtual std::shared_ptr<const LevelInhalt> inhalt() = 0;
};

// A level that never changes: for predicting a flight, watching a recorded one, or a level
// that exists only in an editor.
class FesterLevel final : public Levelquelle {
public:
    FesterLevel(std::string pfad, std::shared_ptr<const LevelInhalt> inhalt)
        : pfad_(std::move(pfad)), inhalt_(std::move(inhalt))
    {
    }
    const std::string& pfad() const override { return pfad_; }
    std::shared_ptr<const LevelInhalt> inhalt() override { return inhalt_; }

private:
    std::string pfad_;
    std::shared_ptr<const LevelInhalt> inhalt_;
};

} // namespace quorvel
