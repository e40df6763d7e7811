// The arrow keys (or the keys the player chose for them) for the whole application: held now or pressed since the last question, whichever window has the focus.
#pragma once

#include "game/umgebung.h"
#include "sitzung/tastenstand.h"

#include <QObject>
#include <QtGlobal>

#include <functional>

#include "tastenbelegung.h"

namespace quorvel::ui {

// The keys that fly the taxi, one row each: the arrow the rules ask for, the control whose key holds
// it (tastenbelegung.h: the arrow keys unless the player chose others), and the default key's name
// and what it does as the help shows them (German source texts in the translation context "Hilfe").
// The key tracker and the help both read this table.
struct Steuertaste {
    Pfeil pfeil;
    Steuerung steuerung;
    const char* name; // of the key as the game comes
    const char* wirkung;
};
inline constexpr Steuertaste Steuertasten[] = {
    {Pfeil::Hoch, Steuerung::Hoch, QT_TRANSLATE_NOOP("Hilfe", "Pfeil hoch"),
     QT_TRANSLATE_NOOP("Hilfe", "Schub: schiebt das Taxi gegen die Schwerkraft nach oben; hebt auch von einem Landeplatz ab")},
    {Pfeil::Links, Steuerung::Links, QT_TRANSLATE_NOOP("Hilfe", "Pfeil links"),
     QT_TRANSLATE_NOOP("Hilfe", "schiebt das Taxi nach links")},
    {Pfeil::Rechts, Steuerung::Rechts, QT_TRANSLATE_NOOP("Hilfe", "Pfeil rechts"),
     QT_TRANSLATE_NOOP("Hilfe", "schiebt das Taxi nach rechts; ohne Taste wird es von selbst langsamer")},
};

// Watches every key event of the application and tells the session's latch (sitzung/tastenstand.h:
// a key counts from its press until its release and, once pressed, until the next question about
// it even if it was released meanwhile). Key repeat is ignored; when the application loses the
// focus, every key counts as released.
class Tastatur final : public QObject {
public:
    explicit Tastatur(QObject* eltern = nullptr);
    ~Tastatur() override;

    // Held now or pressed since the last call for this key.
    bool gedrueckt(Pfeil pfeil);

    void allesLoslassen();

    // A gamepad's direction (an extra) held or let go: it counts as that arrow key,
    // held while either holds it, and a press counts once even if let go before the
    // next question.
    void setzeGamepad(Pfeil pfeil, bool gehalten);
    // Runs before each question: the gamepad brings its news in.
    std::function<void()> vorDerFrage;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    sitzung::Tastenstand tasten_; // the latch the page's keys use too
};

} // namespace quorvel::ui
