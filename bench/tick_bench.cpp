// Benchmarks of the game tick: obstacles in the level file, its size, a changed file, a huge "Anzahl".
#include "spielaufbau.h"

#include <benchmark/benchmark.h>

namespace quorvel::bench {
namespace {

// A tick on a level whose file holds this many obstacles and did not change since the last tick.
void TickHindernisse(benchmark::State& state)
{
    const BenchOrdner ordner;
    const std::int64_t n = state.range(0);
    LaufendesSpiel spiel(ordner.schreibe("level.qv", levelMitHindernissen(n, n - 1)));
    for (auto _ : state)
        spiel.tick();
    benchmark::DoNotOptimize(spiel.spiel().zustand().leben);
    state.SetComplexityN(n);
    state.counters["obstacles"] = static_cast<double>(n);
}
BENCHMARK(TickHindernisse)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// 1000 obstacles, the file filled up with comment lines to the given size: unchanged, its size
// must not matter.
void TickDateigroesse(benchmark::State& state)
{
    const BenchOrdner ordner;
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    LaufendesSpiel spiel(ordner.schreibe("level.qv", levelMitHindernissen(1000, 999, bytes)));
    for (auto _ : state)
        spiel.tick();
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(ordner.pfad("level.qv"))) / (1 << 20);
}
BENCHMARK(TickDateigroesse)->Arg(0)->Arg(1 << 20)->Arg(32 << 20)->Unit(benchmark::kMicrosecond);

// A tick right after the file was saved again: it is read and parsed anew. The save itself
// (a new modification time) is not timed.
void TickNachAenderung(benchmark::State& state)
{
    const BenchOrdner ordner;
    const std::int64_t n = state.range(0);
    const std::string pfad = ordner.schreibe("level.qv", levelMitHindernissen(n, n - 1));
    LaufendesSpiel spiel(pfad);
    for (auto _ : state) {
        state.PauseTiming();
        beruehre(pfad);
        state.ResumeTiming();
        spiel.tick();
    }
    state.SetComplexityN(n);
}
BENCHMARK(TickNachAenderung)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// The same as TickNachAenderung without the change: the price of the pause around the save.
void TickOhneAenderungMitPause(benchmark::State& state)
{
    const BenchOrdner ordner;
    const std::int64_t n = state.range(0);
    LaufendesSpiel spiel(ordner.schreibe("level.qv", levelMitHindernissen(n, n - 1)));
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
        spiel.tick();
    }
}
BENCHMARK(TickOhneAenderungMitPause)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Two obstacles, "Anzahl" 1 or 2147483647: the indices the file doesn't name cost nothing.
void TickAnzahl(benchmark::State& state)
{
    const BenchOrdner ordner;
    LaufendesSpiel spiel(ordner.schreibe("level.qv", levelMitHindernissen(2, state.range(0))));
    for (auto _ : state)
        spiel.tick();
}
BENCHMARK(TickAnzahl)->Arg(1)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvel::bench
