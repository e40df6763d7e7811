// The player's keys for lift, left, right and the pause key: one table, without widgets, that the key handler, the keys dialog and the help read.
#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <array>
#include <cstddef>
#include <optional>

namespace quorvel::ui {

// What a key can be bound to.
enum class Steuerung { Hoch, Links, Rechts, Pause };

// One control: its caption (German, translation context "Tasten"), its setting and its key as the game comes.
struct Steuerzeile {
    Steuerung steuerung;
    const char* titel;
    const char* schluessel;
    int standard; // a Qt::Key
};

// Every control, in the order the dialog lists them; every user loops over this table.
inline constexpr std::array<Steuerzeile, 4> Steuerzeilen{{
    {Steuerung::Hoch, QT_TRANSLATE_NOOP("Tasten", "Hoch (Schub)"), "tasten/hoch", Qt::Key_Up},
    {Steuerung::Links, QT_TRANSLATE_NOOP("Tasten", "Links"), "tasten/links", Qt::Key_Left},
    {Steuerung::Rechts, QT_TRANSLATE_NOOP("Tasten", "Rechts"), "tasten/rechts", Qt::Key_Right},
    {Steuerung::Pause, QT_TRANSLATE_NOOP("Tasten", "Pause / Fortsetzen"), "tasten/pause", Qt::Key_P},
}};

// The control's row in Steuerzeilen.
std::size_t zeileVon(Steuerung steuerung);

// Whether a key can be a control's: a real key, no modifier alone.
bool istSteuerbar(int taste);

// A key for each control, no key twice.
class Tastenbelegung {
public:
    // The keys as the game comes: the arrow keys and P.
    Tastenbelegung();

    int taste(Steuerung steuerung) const { return tasten_[zeileVon(steuerung)]; }
    // The control that key is bound to, if any.
    std::optional<Steuerung> steuerungFuer(int taste) const;
    // Binds the key to the control, unless another control has it: then nothing changes and that
    // control is returned. A key that is no control's (istSteuerbar) must not come here.
    std::optional<Steuerung> setze(Steuerung steuerung, int taste);

    // From the stored keys, one for each row of Steuerzeilen (none: not stored or unreadable): a
    // key not stored keeps its default; a table with a key that can be none or a key twice is no
    // table of the game's, and gives the defaults whole.
    static Tastenbelegung ausGespeichertem(const std::array<std::optional<int>, Steuerzeilen.size()>& gespeichert);

    friend bool operator==(const Tastenbelegung&, const Tastenbelegung&) = default;

private:
    std::array<int, Steuerzeilen.size()> tasten_;
};

// The keys in force for this run, for the key handler and the help; the defaults until set.
const Tastenbelegung& tastenbelegung();
void setzeTastenbelegung(const Tastenbelegung& belegung);

} // namespace quorvel::ui
