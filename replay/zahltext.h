// The shortest decimal text that reads back as exactly the same double, without std::to_chars.
#pragma once

#include <string>

namespace quorvel::replay {

// What std::to_chars(first, last, wert) writes for a finite double: the fewest significant digits
// that read back as wert (of those, the nearest to it), in fixed or scientific notation, whichever is
// shorter (fixed on a tie); an integer whose fixed form would end in zeros beyond those digits is written
// out exactly. For standard libraries without floating-point to_chars (emscripten's).
std::string kuerzesteZahl(double wert);

} // namespace quorvel::replay
