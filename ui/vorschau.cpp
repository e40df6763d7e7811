// The level chooser's thumbnails: a level painted by the game's own client area (picture and pads), made small.
#include "vorschau.h"

#include "spielansicht.h"

#include "bild/bildladen.h"
#include "game/spiel.h"
#include "level/bildpfad.h"
#include "level/datei.h"
#include "level/leveldatei.h"
#include "level/levelleser.h"
#include "skript/stillewelt.h"

#include <system_error>

namespace quorvel::ui {

// Paints levels as small pictures and keeps them in a map. The caller makes a key with
// vorschauschluessel; gemalt only looks it up, while bild calls maleVorschau on a miss. After a
// file changes, its new key no longer finds the old entry, which stays until the full map is
// cleared.
QImage maleVorschau(const std::filesystem::path& level, const Spritebilder& bilder)
{
    skript::StilleWelt welt(ladeHintergrundbild);
    welt.dialog = level.string();
    Spiel spiel(welt);
    spiel.fuehreAus(Befehl::Levelladen);
    Spielansicht ansicht(spiel.anzeige(), bilder);
    QImage ganz(Spielansicht::Breite, Spielansicht::Hoehe, QImage::Format_RGB32);
    ansicht.render(&ganz);
    // The cut leaves the 750 x 500 playfield; 180 x 120 has the same 3:2 shape, so ignoring the
    // aspect ratio distorts nothing.
    return ganz.copy(0, 0, SpielfeldBreite, SpielfeldHoehe)
        .scaled(VorschauGroesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Vorschauschluessel vorschauschluessel(const std::filesystem::path& level, const std::string& sha256)
{
    Vorschauschluessel s{level, sha256, {}};
    const std::string text = leseDatei(level.string(), Leveldatei::MaxGroesse).bytes;
    if (const std::string name = leseLevelInhalt(text).bitmap; !name.empty()) {
        const std::filesystem::path bild = bildPfad(level.string(), name);
        // With an error code a missing picture file doesn't throw. The key then holds the bare
        // name, and changes once the file is there with its size and time.
        std::error_code fehler;
        const auto groesse = std::filesystem::file_size(bild, fehler);
        const auto zeit = fehler ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(bild, fehler);
        s.bild = name;
        if (!fehler)
            s.bild += ':' + std::to_string(groesse) + ':' + std::to_string(zeit.time_since_epoch().count());
    }
    return s;
}

QImage Vorschaubilder::gemalt(const Vorschauschluessel& schluessel) const
{
    const auto it = gemalt_.find(schluessel);
    return it != gemalt_.end() ? it->second : QImage();
}

QImage Vorschaubilder::bild(const Vorschauschluessel& schluessel)
{
    // Returned by value, so clearing the map later can't take the picture from a caller; QImage
    // shares its pixels, which keeps the copy cheap.
    if (const auto it = gemalt_.find(schluessel); it != gemalt_.end())
        return it->second;
    if (gemalt_.size() >= Hoechstens)
        gemalt_.clear(); // levels edited again and again: start afresh rather than grow
    return gemalt_.emplace(schluessel, maleVorschau(schluessel.level, bilder_)).first->second;
}

} // namespace quorvel::ui
