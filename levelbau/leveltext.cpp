// Writing a level file from its description: the game's sections, then [Info] with the level's texts.
#include "leveltext.h"

#include <sstream>

namespace quorvel::levelbau {
namespace {

// A value as the profile reader gives it back: it removes one pair of matching quotes, so a
// text that starts and ends with the same quote gets another pair around it.
std::string profilWert(const std::string& text)
{
    const bool inAnfuehrung = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    return inAnfuehrung ? '"' + text + '"' : text;
}

} // namespace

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
    t << "\n[Info]\n";
    const std::pair<const char*, const std::string*> texte[] = {
        {"Name", &b.name},       {"Name[en]", &b.nameEn},       {"Beschreibung", &b.beschreibung},
        {"Beschreibung[en]", &b.beschreibungEn}, {"Kapitel", &b.kapitel}, {"Kapitel[en]", &b.kapitelEn},
        {"Autor", &b.autor}};
    for (const auto& [schluessel, wert] : texte)
        if (!wert->empty())
            t << schluessel << "=" << profilWert(*wert) << "\n";
    return t.str();
}

} // namespace quorvel::levelbau
