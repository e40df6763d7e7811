// A level's description: name, picture, sky and decoration, solid shapes, pads and the pilot's waypoints.
#pragma once

#include "malerei/formen.h"
#include "malerei/kulisse.h"

#include "game/geometrie.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::levelbau {

// The painting comes from the library the editor shares.
using malerei::Art;
using malerei::Farbe;
using malerei::Gestirn;
using malerei::Huegel;
using malerei::Thema;
using malerei::themaNamens;

// A solid shape: one rectangle of one kind, and one obstacle.
struct Form {
    Art art = Art::Fels;
    Rechteck rechteck;            // Right > Left, Bottom > Top
    std::optional<Farbe> farbe;   // none: the theme's colour for the kind
    int zeile = 0;                // line of the description, for messages
};

// Positions (taxi Left, Top) that the pilot passes on its way to one pad.
struct Weg {
    int pad = 0;
    std::vector<Punkt> punkte;
};

struct Beschreibung {
    std::string name;                 // German level name: the level file's first comment and [Info] Name
    std::string beschreibung;         // [Info] Beschreibung: a sentence for the level chooser; may be empty
    std::string kapitel;              // [Info] Kapitel: the campaign's chapter; may be empty
    std::string autor;                // [Info] Autor; may be empty
    std::string nameEn;               // [Info] Name[en]: the English name; may be empty
    std::string beschreibungEn;       // [Info] Beschreibung[en]; may be empty
    std::string kapitelEn;            // [Info] Kapitel[en]; may be empty
    std::string bildtyp = "jpg";      // "jpg" or "bmp"
    int qualitaet = 92;               // of a JPEG picture, 50 .. 100
    std::uint32_t samen = 1;          // seed of all texture and placement
    std::string thema = "fels";       // palette of the solid shapes
    Farbe himmelOben{20, 30, 70}, himmelUnten{120, 150, 200};
    std::optional<Gestirn> gestirn;
    int sterne = 0;
    int wolken = 0;
    std::vector<Huegel> huegel;
    std::optional<Farbe> wand;        // a cave's back wall instead of the sky
    int glimmer = 0;                  // glowing dots on the back wall
    std::vector<Form> formen;
    std::array<std::optional<Punkt>, 8> pads; // pads 2..9
    std::vector<Weg> wege;
    std::optional<int> reise;         // the pilot's cruising height on legs without waypoints
};

// A description that can't be read; the text names the line.
class Beschreibungsfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a description file; throws std::runtime_error "cannot read PATH".
std::string leseBeschreibungsdatei(const std::string& pfad);

// Reads a description (see docs/levels.md). quelle names it in messages.
// Throws Beschreibungsfehler for unknown words, wrong numbers, missing pads,
// pads standing in rock, or a start position inside a shape.
Beschreibung leseBeschreibung(std::string_view text, const std::string& quelle);

// What the pilot needs of a description: its "weg" and "reise" lines; other lines are skipped.
struct PilotAngaben {
    std::vector<Weg> wege;
    std::optional<int> reise;
};
PilotAngaben lesePilotAngaben(std::string_view text, const std::string& quelle);

// The waypoints of a description file for the autopilot: for a target pad, the taxi positions
// to pass on the way there, in file order. Throws Beschreibungsfehler like the readers above.
std::map<int, std::vector<Punkt>> leseWegpunkte(const std::string& pfad);

std::string_view artName(Art art); // German, for the level file's comments

} // namespace quorvel::levelbau
