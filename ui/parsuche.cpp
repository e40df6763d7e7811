// Par flights found out of sight: a par flight file checked by the rules, or the autopilot's search, on a thread.
#include "parsuche.h"

#include "level/leveldatei.h"

#include <QMetaObject>
#include <QPointer>

#include <pthread.h>
#include <sched.h>

namespace quorvel::ui {

Parsuche::Parsuche(autopilot::Budget budget, bool nebenbei)
    : budget_(budget)
{
    // The thread starts here and uses the mutex, queue and budget at once, which works because
    // arbeiter_ is declared last and so is built after them.
    arbeiter_ = std::jthread([this, nebenbei](std::stop_token halt) { arbeite(halt, nebenbei); });
}

Parsuche::~Parsuche()
{
    arbeiter_.request_stop();
    // Joining here keeps the members alive until the thread has left arbeite.
    arbeiter_.join();
}

void Parsuche::suche(const std::filesystem::path& level, const std::string& sha256)
{
    {
        const std::lock_guard lock(sperre_);
        // The hash stays in the set whatever the outcome, so a failed search is not repeated, nor
        // is the same content under another path.
        if (!gefragt_.insert(sha256).second)
            return;
        warteschlange_.push_back({level, sha256});
        ++offen_;
    }
    wecker_.notify_one();
}

std::size_t Parsuche::offen() const
{
    const std::lock_guard lock(sperre_);
    return offen_;
}

Parsuche::Ergebnis Parsuche::bearbeite(const Auftrag& auftrag, const autopilot::Budget& budget,
                                       std::stop_token halt)
{
    Ergebnis e{auftrag.level, auftrag.sha256, {}, false};
    std::error_code fehler;
    // With the error code, a failing lookup does not throw but counts as no par flight file, which
    // leads to the search.
    if (std::filesystem::is_regular_file(kampagne::parDateiZu(auftrag.level), fehler)) {
        e.pruefung = kampagne::pruefeParDatei(auftrag.level, auftrag.sha256);
        return e;
    }
    e.gesucht = true;
    autopilot::Auftrag suche;
    suche.level = *Leveldatei(auftrag.level.string()).inhalt();
    suche.budget = budget;
    suche.halt = halt;
    const autopilot::Suchergebnis gefunden = autopilot::findeFlug(suche);
    if (const auto* fehlschlag = std::get_if<autopilot::Fehlschlag>(&gefunden)) {
        e.pruefung.fehler = fehlschlag->text;
        // A search cut short by the stop token doesn't count as searched; any other failure does.
        e.gesucht = fehlschlag->grund != autopilot::Grund::Abgebrochen;
        return e;
    }
    const std::string skript = autopilot::skriptText(std::get<autopilot::Siegflug>(gefunden), auftrag.level.string());
    e.pruefung = kampagne::pruefePar(skript, auftrag.level.parent_path(), auftrag.sha256);
    return e;
}

void Parsuche::arbeite(std::stop_token halt, bool nebenbei)
{
    // Out of the player's way: the thread runs only when nothing else wants the processor.
    if (nebenbei) {
        sched_param keine{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &keine);
    }
    while (true) {
        Auftrag auftrag;
        {
            std::unique_lock lock(sperre_);
            // The wait returns false only when a stop is requested and the queue is empty; with
            // levels still queued, one more is taken and the check after bearbeite ends the loop.
            if (!wecker_.wait(lock, halt, [this] { return !warteschlange_.empty(); }))
                return;
            auftrag = std::move(warteschlange_.front());
            warteschlange_.pop_front();
        }
        Ergebnis ergebnis = bearbeite(auftrag, budget_, halt);
        if (halt.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, ergebnis = std::move(ergebnis)] {
                {
                    const std::lock_guard lock(sperre_);
                    // Lowered before beiErgebnis and with the lock released after, so the callback
                    // sees the new count and can call suche or offen without deadlock.
                    --offen_;
                }
                if (beiErgebnis)
                    beiErgebnis(ergebnis);
            },
            Qt::QueuedConnection);
    }
}

} // namespace quorvel::ui
