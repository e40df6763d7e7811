// The visible state of the main window as plain data: sprites, texts, lamps, menu, timer.
#pragma once

#include "bild.h"
#include "farbwert.h"
#include "geometrie.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

enum class TaxiBild { Design, Expl, Taxi };
enum class MarkerBild { Alien, Ziel };

struct Menue {
    bool levelladen = true;
    bool spielstarten = false;
    bool spielabbrechen = false;
    bool pause = false;
    bool fortsetzen = false;
};

inline constexpr int ErstesPad = 2;
inline constexpr int LetztesPad = 9;

// Lamp colours are toolkit colour values 0x00BBGGRR; no value means grey.
using Lampe = std::optional<Farbwert>;

struct Anzeige {
    Punkt taxi = TaxiStart;
    TaxiBild taxiBild = TaxiBild::Design;
    Punkt marker{-16, 8};
    MarkerBild markerBild = MarkerBild::Alien;
    // Pads 2 to 9, at their places in the window's layout until a level moves them.
    std::array<Punkt, 8> pads{{{8, 8}, {8, 24}, {8, 40}, {8, 56}, {64, 56}, {64, 40}, {64, 24}, {64, 8}}};
    std::shared_ptr<const Bild> hintergrund; // none: the playfield shows no picture
    std::array<Lampe, 8> lampen{};
    Menue menue;
    bool timer1 = false;
    bool pauseSichtbar = false;
    std::string label1 = "Leben: 3";
    std::string label2 = "Geschwindigkeit: ";
    std::string label4 = "Dauer: 0";
    std::string label5 = "Geld: 0";

    Punkt& pad(int n);
    const Punkt& pad(int n) const;
};

} // namespace quorvel
