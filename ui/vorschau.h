// The level chooser's thumbnails: a level painted by the game's own client area (picture and pads), made small.
#pragma once

#include "sprites/sprites.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace quorvel::ui {

// A thumbnail is the playfield (750 x 500) at this size.
inline constexpr QSize VorschauGroesse{180, 120};

// Loads the level through the rules in a silent world, as "Level laden" would (pads, marker and
// picture where the loader puts them), paints it with Spielansicht and makes it small. A level
// whose picture can't be loaded shows its pads on the window's background, as the game would.
QImage maleVorschau(const std::filesystem::path& level, const Spritebilder& bilder);

// What a thumbnail shows: the level file, the SHA-256 of its bytes, and its picture file's name,
// size and time. An edited level or picture has another key and is painted again.
struct Vorschauschluessel {
    std::filesystem::path level;
    std::string sha256;
    std::string bild;
    friend auto operator<=>(const Vorschauschluessel&, const Vorschauschluessel&) = default;
};
// Reads the level for the picture it names; sha256 as the chooser read it.
Vorschauschluessel vorschauschluessel(const std::filesystem::path& level, const std::string& sha256);

// The thumbnails painted so far, for as long as the window lives.
class Vorschaubilder {
public:
    // Thumbnails kept at most (some 86 KiB each).
    static constexpr std::size_t Hoechstens = 500;

    explicit Vorschaubilder(const Spritebilder& bilder) : bilder_(bilder) {}

    // The thumbnail if it is painted; a null picture otherwise.
    QImage gemalt(const Vorschauschluessel& schluessel) const;
    // The thumbnail, painted now when it isn't yet.
    QImage bild(const Vorschauschluessel& schluessel);

private:
    const Spritebilder& bilder_;
    std::map<Vorschauschluessel, QImage> gemalt_;
};

} // namespace quorvel::ui
