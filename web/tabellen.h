// The tables the page's scripts work with, handed over by the module as one JSON object: commands, sounds, events, the visible state's fields, status labels, file kinds, the gamepad's dead zone, medals, timing.
#pragma once

#include <string>

namespace quorvel::web {

// The events' numbers, as the page's scripts get them (tabellenJson: "ereignisse").
namespace ereignis {
enum : int { Klang = 1, Explosion, Frost, Meldung, Gewinn, Fehler, Beenden };
}

// The block of the visible state, as the page's drawing reads it (tabellenJson: "felder").
enum Feld {
    TaxiLeft, TaxiTop, TaxiBildFeld, MarkerLeft, MarkerTop, MarkerBildFeld,
    Pads = 6,          // 8 pairs: Left, Top
    Lampen = 22,       // 8: -1 grey, else 0x00BBGGRR
    MenueBits = 30,    // bit i: the command of row i of the command table is enabled
    TimerAn, PauseSichtbar,
    Hintergrund,       // changes whenever the picture changes; 0: none
    HintergrundBreite, HintergrundHoehe,
    GeistFliegt, GeistLeft, GeistTop, GeistBild,
    SchautZu, Tempo, Ausstehend, Takte, Geld,
    Felder
};

// Every table the page needs, as one JSON object: "befehle" (the command table's rows in menu
// order, each with its number and the name the page calls it by), "befehlsnamen", "klaenge",
// "ereignisse", "felder", "pfeile", "statuslabels", "dateiarten" (extension -> level, bild,
// paket), "totzone" (of a gamepad's stick, as a share of its travel), "medaillen" (their names,
// best first), "taktMillisekunden", "groesstesTempo", "speicherVerzug".
std::string tabellenJson();

} // namespace quorvel::web
