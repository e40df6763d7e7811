// Benchmarks of loading a JPEG background: the playfield's size against ever larger pictures.
#include "spielaufbau.h"

#include "bild/bildladen.h"
#include "testhilfe/testjpeg.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <tuple>
#include <memory>
#include <utility>

namespace quorvel::bench {
namespace {

// The test pictures, written once per run (the largest takes a while) and removed at the end.
const std::string& testbild(const int breite, const int hoehe, const Muster muster = Muster::Baender)
{
    static const BenchOrdner ordner;
    static std::map<std::tuple<int, int, Muster>, std::string> bilder;
    auto [stelle, neu] = bilder.try_emplace({breite, hoehe, muster});
    if (neu) {
        stelle->second = ordner.pfad(std::to_string(breite) + "x" + std::to_string(hoehe) +
                                     (muster == Muster::Rauschen ? "-rauschen.jpg" : ".jpg"));
        if (!schreibeTestJpeg(stelle->second, breite, hoehe, muster))
            std::abort();
    }
    return stelle->second;
}

// Loading the picture: args width, height, and 1 for noise instead of bands.
void LadeJpeg(benchmark::State& state)
{
    const int breite = static_cast<int>(state.range(0));
    const int hoehe = static_cast<int>(state.range(1));
    const std::string& pfad = testbild(breite, hoehe, state.range(2) != 0 ? Muster::Rauschen : Muster::Baender);
    for (auto _ : state) {
        const BildErgebnis e = ladeHintergrundbild(pfad);
        if (!e.bild)
            state.SkipWithError(e.fehler.c_str());
        benchmark::DoNotOptimize(e.bild);
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(pfad)) / (1 << 20);
}
// The playfield's own size, taller and wider pictures, and the largest; then noise, where every
// row holds the most data: the visible rows of a wide picture must all be read, rows below not.
BENCHMARK(LadeJpeg)
    ->Args({750, 500, 0})
    ->Args({750, 20000, 0})
    ->Args({20000, 500, 0})
    ->Args({20000, 20000, 0})
    ->Args({750, 500, 1})
    ->Args({20000, 500, 1})
    ->Args({20000, 2000, 1})
    ->Unit(benchmark::kMillisecond);

// "Level laden" on a level whose background is the picture: the whole load as the player waits for it.
void LevelLadenMitJpeg(benchmark::State& state)
{
    const int seite = static_cast<int>(state.range(0));
    const std::string& bild = testbild(seite, seite == 750 ? 500 : seite);
    const BenchOrdner ordner;
    const std::string level = ordner.schreibe("level.qv", "[Level]\nBitmap=" + bild + "\n");
    for (auto _ : state) {
        skript::StilleWelt umgebung(ladeHintergrundbild);
        umgebung.dialog = level;
        Spiel spiel(umgebung);
        spiel.ladeLevel();
        if (!spiel.anzeige().hintergrund)
            state.SkipWithError("no background");
    }
}
BENCHMARK(LevelLadenMitJpeg)->Arg(750)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel::bench
