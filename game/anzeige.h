// The visible state of the main window as plain data: sprites, texts, lamps, menu, timer.
#pragma once

#include "befehle.h"
#include "bild.h"
#include "farbwert.h"
#include "geometrie.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

enum class TaxiBild { Design, Expl, Taxi };
enum class MarkerBild { Alien, Ziel };

// Lamp colours are colour values 0x00BBGGRR; no value means grey.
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
    bool timerAn = false;       // the game's 50 ms tick runs
    bool pauseSichtbar = false; // the caption "PAUSE"
    // The status bar's texts.
    std::string lebenText = "Leben: 3";
    std::string geschwindigkeitText = "Geschwindigkeit: ";
    std::string dauerText = "Dauer: 0";
    std::string geldText = "Geld: 0";

    Punkt& pad(int n);
    const Punkt& pad(int n) const;
};

} // namespace quorvel
