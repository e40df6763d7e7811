// Keeping the sound system's complaints about a missing sound device off the terminal.
#include "meldungsfilter.h"

#include <QtGlobal>

#include <cstring>

namespace quorvel::ui {
namespace {

QtMessageHandler vorheriger = nullptr;

void filtere(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art != QtFatalMsg && istKlangsystemMeldung(kontext.category, text))
        return;
    if (vorheriger)
        vorheriger(art, kontext, text);
}

} // namespace

bool istKlangsystemMeldung(const char* kategorie, const QString& text)
{
    if (kategorie && std::strncmp(kategorie, "qt.multimedia", 13) == 0)
        return true;
    // The sound effects and the PulseAudio backend report a missing device or
    // server without a category of their own.
    return text == QLatin1String("No audio device detected") || text.startsWith(QLatin1String("PulseAudioService:"));
}

void installiereMeldungsfilter()
{
    static const bool installiert = [] {
        vorheriger = qInstallMessageHandler(filtere);
        return true;
    }();
    (void)installiert;
}

} // namespace quorvel::ui
