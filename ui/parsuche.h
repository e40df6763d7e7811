// Par flights found out of sight: a par flight file checked by the rules, or the autopilot's search, on a thread.
#pragma once

#include "autopilot/autopilot.h"
#include "kampagne/parbuch.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

namespace quorvel::ui {

// One thread at the lowest priority works through the levels asked for, one at a time: a level
// with a par flight file beside it has that file played through the rules; any other level is
// searched by the autopilot within its budget, and the flight found is played through the rules
// too. The answer comes back on the window's thread. Nothing here touches the game or a file of
// the player's; the caller keeps what it hears (Parbuch::nimmAuf).
class Parsuche final : public QObject {
public:
    struct Ergebnis {
        std::filesystem::path level;
        std::string sha256;
        kampagne::Parpruefung pruefung; // a checked flight, or why none
        bool gesucht = false;           // by the autopilot (no par flight file)
    };

    // nebenbei: the thread runs only when nothing else wants the processor (SCHED_IDLE); tests
    // on a busy machine run it as any other.
    explicit Parsuche(autopilot::Budget budget = {}, bool nebenbei = true);
    // Stops a search running (soon: the autopilot looks at its stop token often) and waits for it.
    ~Parsuche() override;

    // Asks for a level's par; a level (by SHA-256) asked for once in this run is not asked again.
    void suche(const std::filesystem::path& level, const std::string& sha256);
    // Levels asked for and not yet answered.
    std::size_t offen() const;

    // Called on the window's thread with each answer.
    std::function<void(const Ergebnis&)> beiErgebnis;

private:
    struct Auftrag {
        std::filesystem::path level;
        std::string sha256;
    };
    void arbeite(std::stop_token halt, bool nebenbei);
    static Ergebnis bearbeite(const Auftrag& auftrag, const autopilot::Budget& budget, std::stop_token halt);

    const autopilot::Budget budget_;
    mutable std::mutex sperre_;
    std::condition_variable_any wecker_;
    std::deque<Auftrag> warteschlange_;
    std::set<std::string> gefragt_;
    std::size_t offen_ = 0;
    std::jthread arbeiter_;
};

} // namespace quorvel::ui
