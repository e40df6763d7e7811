// quorvel-levelbau: turns level descriptions into level files with their background pictures.
//
//   quorvel-levelbau [-o FOLDER] DESCRIPTION.txt...
//   quorvel-levelbau --messen FOLDER|LEVEL.qv...
//   quorvel-levelbau --tag YYYY-MM-DD [-o FOLDER]
//
// For levels/src/NAME.txt it writes levels/NAME.qv and levels/NAME.jpg (or
// .bmp); -o picks another folder. The same description always gives the same
// bytes. --messen prints the levels' difficulty table (tabelle.h). --tag writes the level of the
// day, tag-YYYY-MM-DD.qv with its picture and its par flight, proven winnable by the autopilot.
#include "aufruf/befehlszeile.h"
#include "levelbau/beschreibung.h"
#include "levelbau/leveltext.h"
#include "levelbau/malen.h"
#include "level/atomar.h"
#include "malerei/bilddatei.h"
#include "tabelle.h"
#include "tagesflug/tageslevel.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quorvel::levelbau;

// Atomically, every write checked: a full disk leaves the old level and picture as they were.
void schreibe(const fs::path& pfad, const std::string& bytes)
{
    if (const std::optional<std::string> fehler = quorvel::schreibeAtomar(pfad, bytes))
        throw std::runtime_error("cannot write " + pfad.string() + ": " + *fehler);
}

// The level's folder: -o, or the folder above the description's "src" folder.
fs::path zielordner(const fs::path& beschreibung, const fs::path& vorgabe)
{
    if (!vorgabe.empty())
        return vorgabe;
    const fs::path ordner = beschreibung.parent_path();
    return ordner.filename() == "src" ? ordner.parent_path() : ordner;
}

void baue(const fs::path& pfad, const fs::path& ordnerVorgabe)
{
    const fs::path ordner = zielordner(pfad, ordnerVorgabe);
    const fs::path relativ = fs::weakly_canonical(pfad).lexically_relative(fs::weakly_canonical(ordner.empty() ? "." : ordner));
    const std::string quelle = relativ.empty() ? pfad.filename().string() : relativ.generic_string();
    const Beschreibung b = leseBeschreibung(leseBeschreibungsdatei(pfad.string()), quelle);

    const std::string name = pfad.stem().string();
    const std::string bildname = name + "." + b.bildtyp;
    const Leinwand leinwand = male(b);
    const std::vector<std::uint8_t> rgb = leinwand.rgb();
    const std::vector<std::uint8_t> bild = b.bildtyp == "bmp" ? quorvel::malerei::bmpBytes(rgb, BildBreite, BildHoehe)
                                                             : quorvel::malerei::jpegBytes(rgb, BildBreite, BildHoehe, b.qualitaet);
    schreibe(ordner / bildname, std::string(bild.begin(), bild.end()));
    schreibe(ordner / (name + ".qv"), levelText(b, bildname, quelle));
    std::cout << (ordner / (name + ".qv")).string() << ": " << b.name << ", " << b.formen.size() << " obstacles\n";
}

// The level of the day into the folder (default: the current one).
int baueTag(const std::string& datumText, const fs::path& ordnerVorgabe)
{
    const std::optional<Datum> datum = leseDatum(datumText);
    if (!datum) {
        std::cerr << "quorvel-levelbau: '" << datumText << "' is no date YYYY-MM-DD of the years 2000 to 9999\n";
        return 1;
    }
    const auto ergebnis = quorvel::tagesflug::baueTageslevel(*datum);
    if (const auto* fehler = std::get_if<std::string>(&ergebnis)) {
        std::cerr << "quorvel-levelbau: " << *fehler << '\n';
        return 1;
    }
    const auto& t = std::get<quorvel::tagesflug::Tageslevel>(ergebnis);
    const fs::path ordner = ordnerVorgabe.empty() ? fs::path(".") : ordnerVorgabe;
    try {
        schreibe(ordner / (t.name + ".bmp"), std::string(t.bild.begin(), t.bild.end()));
        schreibe(ordner / (t.name + "-par.txt"), t.parSkript);
        schreibe(ordner / (t.name + ".qv"), t.leveltext);
    } catch (const std::exception& fehler) {
        std::cerr << "quorvel-levelbau: " << fehler.what() << '\n';
        return 1;
    }
    std::cout << (ordner / (t.name + ".qv")).string() << ": variant " << t.variante << ", par " << t.parTakte << " ticks, " << t.schritte << " search steps\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Past a file size limit a write fails with its reason, as on a full disk.
    quorvel::schreibfehlerStattSignal();
    namespace aufruf = quorvel::aufruf;
    const aufruf::Programm beschreibung{
        "quorvel-levelbau",
        {"[options] DESCRIPTION.txt...", "--messen FOLDER|LEVEL.qv...", "--tag YYYY-MM-DD [-o FOLDER]"},
        "Writes NAME.qv and its picture for each levels/src/NAME.txt into levels/ (or FOLDER); the same\n"
        "description always gives the same bytes. Exit status 2 for a wrong command line.",
        {
            {"o", "FOLDER", "The folder the levels are written to."},
            {"messen", "", "Print the difficulty table of the levels (a folder: those of its kampagne.txt)."},
            {"tag", "YYYY-MM-DD", "Write the level of that day, tag-YYYY-MM-DD.qv, its picture and its par flight."},
        },
        {{"DESCRIPTION.txt", "A level description, such as levels/src/NAME.txt."}},
    };
    const aufruf::Aufruf gelesen = aufruf::lies(beschreibung, argc, argv);
    if (gelesen.art != aufruf::Aufruf::Art::Weiter)
        return aufruf::gibAus(gelesen, std::cout, std::cerr);
    const auto falsch = [&](const std::string& text) {
        return aufruf::gibAus(aufruf::fehler(beschreibung.name, text), std::cout, std::cerr);
    };
    if (gelesen.gesetzt("tag")) {
        if (gelesen.gesetzt("messen") || !gelesen.frei.empty())
            return falsch("--tag makes one level from its date alone: no descriptions, not with --messen.");
        return baueTag(gelesen.wert("tag"), gelesen.wert("o"));
    }
    if (gelesen.frei.empty())
        return falsch(gelesen.gesetzt("messen") ? "--messen needs a folder or level files."
                                                : "one or more level descriptions are needed.");
    if (gelesen.gesetzt("messen")) {
        if (gelesen.gesetzt("o"))
            return falsch("-o writes levels: not with --messen.");
        return druckeSchwierigkeiten({gelesen.frei.begin(), gelesen.frei.end()}, std::cout, std::cerr);
    }
    const fs::path ordner = gelesen.wert("o");
    try {
        for (const std::string& pfad : gelesen.frei)
            baue(pfad, ordner);
    } catch (const std::exception& fehler) {
        std::cerr << "quorvel-levelbau: " << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
