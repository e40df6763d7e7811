// What the rules ask of the world around them: sounds, boxes, freeze, keys, file dialog, the level and its picture.
#pragma once

#include "bild.h"
#include "klang.h"
#include "levelinhalt.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

enum class Pfeil { Links, Rechts, Hoch };
// The arrows' places in a table of all three, in the order above.
inline constexpr std::size_t AnzahlPfeile = 3;
constexpr std::size_t pfeilIndex(Pfeil pfeil) { return static_cast<std::size_t>(pfeil); }

// The desktop program, the replay tool and the tests each answer this.
// Everything else the player sees is plain data in Anzeige.
class Umgebung {
public:
    virtual ~Umgebung() = default;

    virtual void spieleKlang(Klang klang) = 0;           // never waits; cuts off the sound playing
    virtual void zeigeExplosion() = 0;                   // repaint now: the taxi shows "EXPL"
    virtual void friere(int millisekunden) = 0;          // nothing runs meanwhile
    virtual void zeigeMeldung(const std::string& text) = 0; // modal, returns when closed
    virtual void zeigeGewinnfenster() = 0;               // shown without waiting
    virtual void zeigeFehler(const std::string& text) = 0;  // modal error box
    virtual bool gedrueckt(Pfeil pfeil) = 0;             // held now or pressed since the last tick
    virtual std::optional<std::string> waehleLevel() = 0; // file dialog; nothing when cancelled
    // The level picked in the file dialog, from now on the current level; a missing file reads as empty.
    virtual std::shared_ptr<Levelquelle> oeffneLevel(const std::string& pfad) = 0;
    // The background picture a level names (not empty); see BildErgebnis.
    virtual BildErgebnis ladeHintergrund(const std::string& levelPfad, const std::string& bitmap) = 0;
    virtual void beende() = 0;                           // "Beenden"
};

} // namespace quorvel
