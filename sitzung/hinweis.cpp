// Why a recorded flight can't be shown, as a German pattern and its values: the desktop's box and the page word it in the player's language.
#include "hinweis.h"

#include <cassert>
#include <filesystem>

namespace quorvel::sitzung {

Hinweis hinweis(const rekorde::NichtZeigbar& nicht)
{
    switch (nicht.grund) {
    case rekorde::NichtZeigbar::Grund::Skriptfehler:
        if (nicht.zeile > 0)
            return {QT_TRANSLATE_NOOP("Flug", "Zeile %1 der Aufzeichnung „%2“ ist kein Befehl des Spiels: der "
                                              "Flug lässt sich nicht zeigen."),
                    {std::to_string(nicht.zeile), std::filesystem::path(nicht.skript).filename().string()}};
        return {QT_TRANSLATE_NOOP("Flug", "Die Aufzeichnung „%1“ lässt sich nicht lesen: der Flug lässt sich "
                                          "nicht zeigen."),
                {nicht.skript}};
    case rekorde::NichtZeigbar::Grund::LevelGeaendert:
        return {QT_TRANSLATE_NOOP("Flug", "Der Level „%1“ hat sich geändert, seit der Flug "
                                          "aufgezeichnet wurde: er lässt sich nicht mehr zeigen."),
                {nicht.level}};
    case rekorde::NichtZeigbar::Grund::LevelFehlt:
        return {QT_TRANSLATE_NOOP("Flug", "Der Level „%1“ lässt sich nicht mehr lesen (%2): der "
                                          "Flug lässt sich nicht zeigen."),
                {nicht.level, nicht.pfad}};
    }
    assert(false);
    return {};
}

} // namespace quorvel::sitzung
