// A running game on a level file written by a benchmark, with the taxi held in mid-air between ticks.
#include "spielaufbau.h"

#include "bild/bildladen.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::bench {


// Supplies the text of a level file, runs a game on it and marks the file as changed. The caller
// writes the text to disk and passes the path to LaufendesSpiel, which loads and starts it once.
// Each tick() then begins from the same position and speed, while beruehre alters the file's
// modification time but not its contents.
std::string levelMitHindernissen(const std::int64_t hindernisse, const std::int64_t anzahl, const std::size_t fuellBytes)
{
    assert(hindernisse >= 0);
    std::string text = "[Kollision]\nAnzahl=" + std::to_string(anzahl) + "\n";
    text.reserve(static_cast<std::size_t>(hindernisse) * 48 + fuellBytes + 64);
    for (std::int64_t i = 0; i < hindernisse; ++i) {
        // Small blocks in rows 300 to 490, well below the taxi held at Top 200.
        const std::int64_t l = (i * 37) % 740;
        // For i = 20, l is 740 % 740 = 0 and t is 300 + 260 % 190 = 370.
        const std::int64_t t = 300 + (i * 13) % 190;
        const std::string n = std::to_string(i);
        text += n + "_l=" + std::to_string(l) + "\n" + n + "_t=" + std::to_string(t) + "\n" + n +
                "_r=" + std::to_string(l + 10) + "\n" + n + "_b=" + std::to_string(t + 8) + "\n";
    }
    const std::string zeile = "; a comment that the game skips, as long as a line of a level file may be\n";
    // fuellBytes is the size aimed at for the whole text, not an addition; the last line may
    // overshoot it.
    while (fuellBytes > 0 && text.size() < fuellBytes)
        text += zeile;
    return text;
}

LaufendesSpiel::LaufendesSpiel(const std::string& levelPfad)
    : umgebung_(ladeHintergrundbild)
{
    umgebung_.dialog = levelPfad;
    spiel_.ladeLevel();
    spiel_.starteSpiel();
    assert(spiel_.anzeige().timerAn && "the level loads and the game runs");
}

void LaufendesSpiel::tick()
{
    // Without the reset, movement would add up over the ticks and carry the taxi away from this
    // spot.
    spiel_.anzeige().taxi = {363, 200};
    spiel_.zustand().geschwX = 0;
    spiel_.zustand().geschwY = 0;
    spiel_.tick();
}

void beruehre(const std::string& pfad)
{
    static long nanos = 0;
    // Counting up gives successive calls different times, whatever the path; the remainder stays
    // below a full second, as utimensat demands.
    nanos = (nanos + 1) % 1000000000;
    const timespec zeiten[2] = {{0, UTIME_OMIT}, {1700000000, nanos}};
    if (::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0) != 0) {
        std::perror(pfad.c_str());
        std::abort();
    }
}

} // namespace quorvel::bench
