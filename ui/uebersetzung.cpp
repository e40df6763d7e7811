// The window's texts in the player's language: the German texts of the rules and the command table, translated where they are shown.
#include "uebersetzung.h"

#include "game/befehle.h"
#include "game/texte.h"

#include <QCoreApplication>

#include <array>

namespace quorvel::ui {
namespace {

// The command table's texts for lupdate, which reads no tables of the rules; a test checks
// that every one of them is here.
[[maybe_unused]] constexpr const char* Befehlstexte[] = {
    QT_TRANSLATE_NOOP("Befehl", "Spiel"),           QT_TRANSLATE_NOOP("Befehl", "Info"),
    QT_TRANSLATE_NOOP("Befehl", "Level laden"),     QT_TRANSLATE_NOOP("Befehl", "Spiel starten"),
    QT_TRANSLATE_NOOP("Befehl", "Spiel abbrechen"), QT_TRANSLATE_NOOP("Befehl", "Pause"),
    QT_TRANSLATE_NOOP("Befehl", "Fortsetzen"),      QT_TRANSLATE_NOOP("Befehl", "Beenden"),
    QT_TRANSLATE_NOOP("Befehl", "Über...."),
};

struct Beschriftung {
    std::string_view deutsch; // as the rules write it
    const char* quelle;       // the same, for the translator
};

constexpr std::array<Beschriftung, 4> Beschriftungen{{
    {LebenBeschriftung, QT_TRANSLATE_NOOP("Statusleiste", "Leben: ")},
    {GeschwindigkeitBeschriftung, QT_TRANSLATE_NOOP("Statusleiste", "Geschwindigkeit: ")},
    {DauerBeschriftung, QT_TRANSLATE_NOOP("Statusleiste", "Dauer: ")},
    {GeldBeschriftung, QT_TRANSLATE_NOOP("Statusleiste", "Geld: ")},
}};

constexpr bool beschriftungenGleich()
{
    for (const Beschriftung& b : Beschriftungen)
        if (b.deutsch != std::string_view(b.quelle))
            return false;
    return true;
}
static_assert(beschriftungenGleich(), "the translator's source texts are the rules' labels");

constexpr const char* Verloren = QT_TRANSLATE_NOOP("Spiel", "Verloren!");
static_assert(std::string_view(Verloren) == VerlorenText);

} // namespace

QString befehlText(std::string_view deutsch)
{
    const std::string text(deutsch); // the translator wants a terminated string
    return QCoreApplication::translate("Befehl", text.c_str());
}

QString statusText(const std::string& text)
{
    for (const Beschriftung& b : Beschriftungen)
        if (text.starts_with(b.deutsch))
            return QCoreApplication::translate("Statusleiste", b.quelle) + QString::fromStdString(text.substr(b.deutsch.size()));
    return QString::fromStdString(text);
}

QString meldungText(const std::string& text)
{
    return QCoreApplication::translate("Spiel", text.c_str());
}

} // namespace quorvel::ui
