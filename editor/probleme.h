// What keeps a level from being flown as meant: the problems the editor lists while the level is made.
#pragma once

#include "game/bild.h"
#include "game/levelinhalt.h"
#include "level/levelleser.h"

#include "uebersetzbar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::editor {

// How the background picture fared when loaded the way the game loads it.
struct BildStand {
    enum class Art { KeinBild, Geladen, Fehlt, Fehler };
    Art art = Art::KeinBild;
    std::string text; // Fehlt: the path looked at; Fehler: the game's error text
    friend bool operator==(const BildStand&, const BildStand&) = default;
};

struct Problem {
    enum class Art {
        StartVerdeckt,    // an obstacle over the taxi's start
        PadImHindernis,   // a pad's rectangle overlaps an obstacle
        KeinPlatzUeberPad, // the room to sink onto a pad overlaps an obstacle or leaves the playfield
        PadAusserhalb,    // a pad not wholly inside the playfield
        PadsUeberlappen,  // two pads overlap
        Verkehrt,         // an obstacle with Right < Left or Bottom < Top
        BildFehlt,        // the named picture is not there (the game then shows none)
        BildFehler,       // the picture is there but does not load (the game refuses the level)
        Unsichtbar,       // an obstacle the picture does not show: it looks like the free space around it
        FestOhneHindernis, // an area of the picture that looks solid, where the taxi flies through
    };
    Art art;
    Satz satz;                             // for the list: the window translates its pattern
    std::string text;                      // the sentence in German
    int pad = 0;                           // the pad it is about, 2..9; 0 for none
    std::optional<std::int32_t> hindernis; // the obstacle it is about
    std::optional<Rechteck> flaeche;       // FestOhneHindernis: the area of the picture
    friend bool operator==(const Problem&, const Problem&) = default;
};

// Every problem of the level, in this order: picture, start, pads one by one (2 to 9), pad pairs,
// obstacles, what the picture shows (pixel: the picture as the game shows it; nullptr for none, when
// nothing is looked at). Only the obstacles the game tests count (indices 0 to Anzahl that the file names).
std::vector<Problem> findeProbleme(const LevelInhalt& inhalt, const BildStand& bild, const Bild* pixel = nullptr);

} // namespace quorvel::editor
