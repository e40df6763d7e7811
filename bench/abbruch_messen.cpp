// How soon the editor's proof stops when "Abbrechen" is pressed: the search of a level, stopped at several moments.
//
//   quorvel-abbruch-messen LEVEL.qv
//
// Runs the editor's solver (the autopilot in the editor's process, as "Lösbarkeit prüfen" does) on
// a thread, requests a stop after 0.05 to 1.6 s, and prints how long the solver took to return
// after the request, and what it returned. bench/viele_hindernisse.py writes a level with many
// obstacles. Nothing is written.
#include "editor/autopilotsuche.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <stop_token>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-abbruch-messen LEVEL.qv\n");
        return 2;
    }
    using Uhr = std::chrono::steady_clock;
    const auto ms = [](Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double laengste = 0;
    std::printf("%10s %12s %s\n", "stop_ms", "latency_ms", "result");
    for (const int nach : {50, 100, 200, 400, 800, 1600}) {
        std::stop_source halt;
        quorvel::editor::AutopilotSuche suche;
        auto ergebnis = std::async(std::launch::async, [&] {
            return suche.pruefe({argv[1], ""}, [](const quorvel::editor::Prueffortschritt&) {}, halt.get_token());
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(nach));
        const Uhr::time_point gebeten = Uhr::now();
        halt.request_stop();
        const quorvel::editor::Pruefergebnis e = ergebnis.get();
        const double dauer = ms(Uhr::now() - gebeten);
        const char* was = std::holds_alternative<quorvel::editor::Abgebrochen>(e) ? "cancelled"
                          : std::holds_alternative<quorvel::editor::Loesung>(e) ? "solved before the stop"
                                                                                 : "no solution";
        std::printf("%10d %12.1f %s\n", nach, dauer, was);
        if (std::holds_alternative<quorvel::editor::Abgebrochen>(e) && dauer > laengste)
            laengste = dauer;
    }
    std::printf("longest wait after a stop request: %.1f ms\n", laengste);
    return 0;
}
