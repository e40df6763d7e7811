// The game's fixed texts.
#include "texte.h"

#include "runden.h"

namespace quorvel {

std::string lebenText(std::int32_t leben) { return std::string(LebenBeschriftung) + std::to_string(leben); }
std::string dauerText(std::int32_t dauer) { return std::string(DauerBeschriftung) + std::to_string(dauer); }
std::string geldText(std::int32_t geld) { return std::string(GeldBeschriftung) + std::to_string(geld); }

std::string geschwindigkeitText(double geschwX, double geschwY)
{
    return std::string(GeschwindigkeitBeschriftung) + std::to_string(rundeGerade(geschwX)) + " , " +
           std::to_string(rundeGerade(geschwY));
}

std::string fehlerboxText(const std::string& meldung)
{
    // Compared as unsigned so that a UTF-8 byte from 0x80 up sorts after the dot even where char
    // is signed. "?" gets a dot, "!" doesn't.
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > static_cast<unsigned char>('.'))
        return meldung + ".";
    return meldung;
}

} // namespace quorvel
