// Writing a level file from its description.
#include "leveltext.h"

#include <sstream>

namespace quorvel::levelbau {

std::string levelText(const Beschreibung& b, const std::string& bildname, const std::string& quelle)
{
    std::ostringstream t;
    t << "; Quorvel-Level: " << b.name << "\n"
      << "; Geschrieben von quorvel-levelbau aus " << quelle << "; Bild und Hindernisse passen zueinander.\n"
      << "[Level]\n"
      << "Bitmap=" << bildname << "\n";
    for (int n = 2; n <= 9; ++n) {
        const Punkt& p = *b.pads[n - 2];
        t << "\n[" << n << "]\nLeft=" << p.left << "\ntop=" << p.top << "\n";
    }
    t << "\n[Kollision]\nAnzahl=" << static_cast<long>(b.formen.size()) - 1 << "\n";
    for (std::size_t i = 0; i < b.formen.size(); ++i) {
        const Form& f = b.formen[i];
        t << "; " << artName(f.art) << "\n"
          << i << "_l=" << f.rechteck.left << "\n"
          << i << "_t=" << f.rechteck.top << "\n"
          << i << "_r=" << f.rechteck.right << "\n"
          << i << "_b=" << f.rechteck.bottom << "\n";
    }
    return t.str();
}

} // namespace quorvel::levelbau
