// The win window's colour swing and ring pixels.
#include "farbschwung.h"

#include "game/runden.h"

#include <cassert>

namespace quorvel::ui {

Ringpixel ringpixel(int durchmesser, int dx, int dy)
{
    assert(durchmesser >= 1);
    // A pixel belongs to the ring when its centre lies in the circle inscribed in the box.
    // In doubled coordinates the centre of pixel i is 2i + 1 and the circle's centre is d.
    const auto drin = [durchmesser](int px, int py) {
        if (px < 0 || py < 0 || px >= durchmesser || py >= durchmesser)
            return false;
        const int ax = 2 * px + 1 - durchmesser;
        const int ay = 2 * py + 1 - durchmesser;
        return ax * ax + ay * ay <= durchmesser * durchmesser;
    };
    if (!drin(dx, dy))
        return Ringpixel::Aussen;
    const bool amRand = !drin(dx - 1, dy) || !drin(dx + 1, dy) || !drin(dx, dy - 1) || !drin(dx, dy + 1);
    return amRand ? Ringpixel::Rand : Ringpixel::Innen;
}

Farbwert mischeFarbe(Farbwert start, Farbwert ende, int schritt)
{
    assert(schritt >= 0 && schritt <= 100);
    const auto kanal = [schritt](int von, int bis) {
        const std::int32_t produkt = (bis - von) * schritt; // integer, at most 25500 in size
        return static_cast<int>(rundeGerade(static_cast<double>(produkt) / 100.0 + static_cast<double>(von)));
    };
    return farbwert(kanal(rotAnteil(start), rotAnteil(ende)),
                    kanal(gruenAnteil(start), gruenAnteil(ende)),
                    kanal(blauAnteil(start), blauAnteil(ende)));
}

std::optional<Ring> Farbschwung::takt(Zufallsquelle& zufall)
{
    assert(Schritt >= 0 && Schritt <= 100);
    Schritt += 5;
    if (Schritt > 100) {
        // The turning tick: the colour stays, the next blend runs the other way.
        Umgekehrt = !Umgekehrt;
        Schritt = 0;
        StartFarbe = Umgekehrt ? rot : gelb;
        EndFarbe = Umgekehrt ? gelb : rot;
        return std::nullopt;
    }
    textFarbe = mischeFarbe(StartFarbe, EndFarbe, Schritt);

    Ring ring;
    ring.x = zufall.Random(flaecheBreite);
    ring.y = zufall.Random(flaecheHoehe);
    ring.s = zufall.Random(4);
    assert(ring.x >= 0 && ring.x < flaecheBreite && ring.y >= 0 && ring.y < flaecheHoehe && ring.s >= 0 && ring.s < 4);
    const int blau = zufall.Random(255);
    const int gruen = zufall.Random(255);
    const int rotWert = zufall.Random(255);
    ring.stift = farbwert(rotWert, gruen, blau);
    return ring;
}

} // namespace quorvel::ui
