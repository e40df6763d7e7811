// The visible state of the main window: finding a pad by its number.
#include "anzeige.h"

#include <cassert>

namespace quorvel {

Punkt& Anzeige::pad(int n)
{
    assert(n >= ErstesPad && n <= LetztesPad);
    return pads[static_cast<std::size_t>(n - ErstesPad)];
}

const Punkt& Anzeige::pad(int n) const
{
    assert(n >= ErstesPad && n <= LetztesPad);
    return pads[static_cast<std::size_t>(n - ErstesPad)];
}

} // namespace quorvel
