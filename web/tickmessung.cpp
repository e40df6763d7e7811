// The game tick timed the same way natively and as WebAssembly (node, the browser's in-memory file
// system): a running game on a level file of N obstacles, the taxi held in mid-air, as
// bench/tick_bench.cpp's TickHindernisse. Prints "N obstacles: X us per tick" (wall clock) for 10, 1000, 100000;
// with OBSTACLES and TICKS, runs exactly that many ticks on that level, for measuring the process's CPU time
// from outside (bench/web_tick_messen.sh), which a loaded machine doesn't distort.
//   quorvel-tickmessung [SECONDS_PER_SIZE | OBSTACLES TICKS]
//   node build-web/quorvel-tickmessung.js [SECONDS_PER_SIZE | OBSTACLES TICKS]
#include "game/spiel.h"
#include "skript/stillewelt.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using quorvel::Spiel;
using quorvel::skript::StilleWelt;

// Obstacles in rows 300 to 490, below the taxi held at Top 200.
std::string levelMitHindernissen(long n)
{
    std::string text = "[Kollision]\nAnzahl=" + std::to_string(n - 1) + "\n";
    for (long i = 0; i < n; ++i) {
        const long l = (i * 37) % 740, t = 300 + (i * 13) % 190;
        const std::string k = std::to_string(i);
        text += k + "_l=" + std::to_string(l) + "\n" + k + "_t=" + std::to_string(t) + "\n" + k + "_r=" +
                std::to_string(l + 10) + "\n" + k + "_b=" + std::to_string(t + 8) + "\n";
    }
    return text;
}

// A running game on a level of that many obstacles, the taxi held in mid-air before every tick.
class Lauf {
public:
    explicit Lauf(long hindernisse)
        : pfad_("/tmp/quorvel-tickmessung-" + std::to_string(hindernisse) + ".qv")
    {
        std::ofstream(pfad_) << levelMitHindernissen(hindernisse);
        welt_.dialog = pfad_;
        spiel_.ladeLevel();
        spiel_.starteSpiel();
        if (!spiel_.anzeige().timerAn) {
            std::fprintf(stderr, "the level did not load\n");
            std::exit(1);
        }
    }
    ~Lauf() { std::remove(pfad_.c_str()); }
    void tick()
    {
        spiel_.anzeige().taxi = {363, 200};
        spiel_.zustand().geschwX = 0;
        spiel_.zustand().geschwY = 0;
        spiel_.tick();
    }

private:
    std::string pfad_;
    StilleWelt welt_;
    Spiel spiel_{welt_};
};

// Microseconds per tick: the median of five runs of about sekunden / 5 each.
double messe(long hindernisse, double sekunden)
{
    Lauf lauf(hindernisse);
    const auto tick = [&] { lauf.tick(); };
    using Uhr = std::chrono::steady_clock;
    std::vector<double> laeufe;
    for (int runde = 0; runde < 5; ++runde) {
        long ticks = 0;
        const auto anfang = Uhr::now();
        double vergangen = 0;
        while (vergangen < sekunden / 5) {
            for (int i = 0; i < 64; ++i)
                tick();
            ticks += 64;
            vergangen = std::chrono::duration<double>(Uhr::now() - anfang).count();
        }
        laeufe.push_back(vergangen * 1e6 / static_cast<double>(ticks));
    }
    std::sort(laeufe.begin(), laeufe.end());
    return laeufe[2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3) {
        Lauf lauf(std::atol(argv[1]));
        for (long i = std::atol(argv[2]); i > 0; --i)
            lauf.tick();
        return 0;
    }
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 2.0;
    for (const long n : {10L, 1000L, 100000L})
        std::printf("%ld obstacles: %.2f us per tick\n", n, messe(n, sekunden));
    return 0;
}
