// The player's keys for lift, left, right and the pause key: one table, without widgets, that the key handler, the keys dialog and the help read.
#include "tastenbelegung.h"

#include <algorithm>
#include <cassert>

namespace quorvel::ui {
namespace {

// Each control's key sits in tasten_ at the index of its row in Steuerzeilen, and zeileVon finds
// that index. One shared binding is in force: setzeTastenbelegung copies over it, so references
// from tastenbelegung see the new keys. setze and ausGespeichertem both keep a key from being used
// twice, which lets steuerungFuer stop at its first match.
Tastenbelegung& inKraft()
{
    static Tastenbelegung belegung;
    return belegung;
}

} // namespace

std::size_t zeileVon(Steuerung steuerung)
{
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i)
        if (Steuerzeilen[i].steuerung == steuerung)
            return i;
    assert(false && "every control has its row");
    return 0;
}

bool istSteuerbar(int taste)
{
    switch (taste) {
    case 0:
    // Key_unknown is 0x01ffffff, below the limit in the default branch, so it must be named here.
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return false;
    default:
        // Qt's keys are below 0x02000000; anything above carries modifier bits or is no key.
        return taste > 0 && taste < 0x02000000;
    }
}

Tastenbelegung::Tastenbelegung()
{
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i)
        tasten_[i] = Steuerzeilen[i].standard;
}

std::optional<Steuerung> Tastenbelegung::steuerungFuer(int taste) const
{
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i)
        if (tasten_[i] == taste)
            return Steuerzeilen[i].steuerung;
    return std::nullopt;
}

std::optional<Steuerung> Tastenbelegung::setze(Steuerung steuerung, int taste)
{
    assert(istSteuerbar(taste));
    // Giving a control the key it already has is no conflict; the same value is written again.
    if (const std::optional<Steuerung> andere = steuerungFuer(taste); andere && *andere != steuerung)
        return andere;
    tasten_[zeileVon(steuerung)] = taste;
    return std::nullopt;
}

Tastenbelegung Tastenbelegung::ausGespeichertem(const std::array<std::optional<int>, Steuerzeilen.size()>& gespeichert)
{
    Tastenbelegung belegung;
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i) {
        if (!gespeichert[i])
            continue;
        if (!istSteuerbar(*gespeichert[i]))
            return Tastenbelegung();
        belegung.tasten_[i] = *gespeichert[i];
    }
    // Checked once all slots are filled, since a stored key can clash with a default: if only
    // Links is stored, as Key_Up, Hoch still has Key_Up too, the count is 2 and the defaults come
    // back.
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i)
        if (std::count(belegung.tasten_.begin(), belegung.tasten_.end(), belegung.tasten_[i]) > 1)
            return Tastenbelegung();
    return belegung;
}

const Tastenbelegung& tastenbelegung()
{
    return inKraft();
}

void setzeTastenbelegung(const Tastenbelegung& belegung)
{
    inKraft() = belegung;
}

} // namespace quorvel::ui
