// Keeping Qt's messages that tell of nothing wrong with the program off the terminal: one filter over Qt's message handler.
#include "meldungsfilter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvel::ui {
namespace {

QtMessageHandler vorheriger = nullptr;
std::vector<Meldungsauswahl>& filter()
{
    static std::vector<Meldungsauswahl> liste;
    return liste;
}

void filtere(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art != QtFatalMsg)
        for (const Meldungsauswahl weg : filter())
            if (weg(art, kontext.category, text))
                return;
    if (vorheriger)
        vorheriger(art, kontext, text);
}

} // namespace

void verwirfMeldungen(Meldungsauswahl weg)
{
    std::vector<Meldungsauswahl>& liste = filter();
    if (liste.empty())
        vorheriger = qInstallMessageHandler(filtere);
    if (std::find(liste.begin(), liste.end(), weg) == liste.end())
        liste.push_back(weg);
}

bool istKlangsystemMeldung(QtMsgType, const char* kategorie, const QString& text)
{
    if (kategorie && std::strncmp(kategorie, "qt.multimedia", 13) == 0)
        return true;
    // The sound effects and the PulseAudio backend report a missing device or
    // server without a category of their own.
    return text == QLatin1String("No audio device detected") || text.startsWith(QLatin1String("PulseAudioService:"));
}

} // namespace quorvel::ui
