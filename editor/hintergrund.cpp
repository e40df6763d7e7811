// A level's background picture, looked for and loaded exactly as the game does it.
#include "hintergrund.h"

#include "game/texte.h"
#include "bild/bildladen.h"
#include "level/bildpfad.h"

namespace quorvel::editor {

Hintergrund ladeHintergrund(const std::string& levelPfad, const std::string& bitmap)
{
    Hintergrund h;
    if (bitmap.empty())
        return h;
    h.pfad = bildPfad(levelPfad, bitmap);
    if (!istDatei(h.pfad)) {
        h.stand = {BildStand::Art::Fehlt, h.pfad};
        return h;
    }
    BildErgebnis ergebnis = ladeHintergrundbild(h.pfad);
    if (!ergebnis.bild) {
        h.stand = {BildStand::Art::Fehler, fehlerboxText(ergebnis.fehler)};
        return h;
    }
    h.stand = {BildStand::Art::Geladen, ""};
    h.bild = std::move(ergebnis.bild);
    return h;
}

} // namespace quorvel::editor
