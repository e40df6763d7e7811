// Painting a level's obstacles into its picture from the command line: read, paint, write picture and level together.
#include "malauftrag.h"

#include "dateigruppe.h"
#include "hintergrund.h"
#include "leveldokument.h"

#include "level/bildpfad.h"
#include "level/datei.h"

#include <filesystem>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;

// Compares the last four characters after lowering A to Z by hand, so the locale has no say and
// "Himmel.BMP" passes. A shorter name is refused first, since size() - 4 would wrap.
bool endetAufBmp(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string endung = name.substr(name.size() - 4);
    for (char& c : endung)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return endung == ".bmp";
}

} // namespace

std::string freierBildname(const fs::path& ordner, const std::string& stamm)
{
    // Tries NAME.bmp, then NAME-2.bmp up to NAME-99.bmp; when all are taken the empty name tells
    // the caller so.
    for (int n = 1; n < 100; ++n) {
        const std::string name = stamm + (n == 1 ? "" : "-" + std::to_string(n)) + ".bmp";
        std::error_code ec;
        // symlink_status doesn't follow links, so a dangling link counts as taken. A status that
        // can't be read isn't not_found either, and the name is passed over.
        if (fs::symlink_status(ordner / name, ec).type() == fs::file_type::not_found)
            return name;
    }
    return {};
}

std::string eigenesBmp(const std::string& bitmap)
{
    const fs::path name(bitmap);
    if (bitmap.empty() || name.is_absolute() || !endetAufBmp(bitmap))
        return {};
    // Compared part by part: "../a.bmp" is refused, "a..b.bmp" is not.
    for (const fs::path& teil : name)
        if (teil == "..")
            return {};
    return bitmap;
}

std::variant<Malergebnis, std::string> maleHintergrundDatei(const std::string& levelPfad, Malstil stil)
{
    const Dateiinhalt datei = leseDatei(levelPfad, MaxLevelGroesse);
    if (datei.fehler != Dateiinhalt::Fehler::Keiner)
        return levelPfad +
            (datei.fehler == Dateiinhalt::Fehler::ZuGross ? " is too large for a level" : " can't be read");
    LevelDokument dokument(datei.bytes);
    const std::string bitmap = dokument.inhalt().bitmap;
    const Hintergrund alt = ladeHintergrund(levelPfad, bitmap);
    // Only a picture that fails to load stops the work; with none or a missing one, malgrund
    // supplies the ground.
    if (alt.stand.art == BildStand::Art::Fehler)
        return "the picture " + alt.pfad + " does not load: " + alt.stand.text;

    Malergebnis ergebnis;
    // A name that passes is kept, and the painted picture replaces that file. Otherwise the old
    // picture stays untouched: "himmel.png" in a.qv leads to a.bmp, or a-2.bmp if that is taken.
    std::string name = eigenesBmp(bitmap);
    if (name.empty()) {
        const fs::path level(levelPfad);
        name = freierBildname(level.parent_path(), level.stem().string());
        if (name.empty())
            return "no free name for a picture beside " + levelPfad;
        dokument.setzeBitmap(name);
        ergebnis.bitmapGesetzt = true;
    }
    const std::vector<Hindernis> hindernisse = dokument.hindernisse();
    const Bild bild = maleHindernisse(malgrund(alt.bild.get()), hindernisse, stil);
    ergebnis.bildPfad = bildPfad(levelPfad, name);
    ergebnis.hindernisse = hindernisse.size();

    // The level is written only when its Bitmap changed, and in the same group, so it can't name a
    // picture that was not saved.
    std::vector<NeueDatei> dateien{{ergebnis.bildPfad, bmpDatei(bild)}};
    if (ergebnis.bitmapGesetzt)
        dateien.push_back({levelPfad, dokument.bytes()});
    if (const std::optional<Gruppenfehler> fehler = schreibeAlleOderKeine(dateien))
        return fehler->text();
    return ergebnis;
}

} // namespace quorvel::editor
