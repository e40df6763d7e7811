// quorvel-levelbau: turns level descriptions into level files with their background pictures.
//
//   quorvel-levelbau [-o FOLDER] DESCRIPTION.txt...
//   quorvel-levelbau --messen FOLDER|LEVEL.qv...
//
// For levels/src/NAME.txt it writes levels/NAME.qv and levels/NAME.jpg (or
// .bmp); -o picks another folder. The same description always gives the same
// bytes. --messen prints the levels' difficulty table (tabelle.h).
#include "levelbau/beschreibung.h"
#include "levelbau/leveltext.h"
#include "levelbau/malen.h"
#include "level/atomar.h"
#include "malerei/bilddatei.h"
#include "tabelle.h"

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

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--messen")
        return druckeSchwierigkeiten({argv + 2, argv + argc}, std::cout, std::cerr);
    fs::path ordner;
    std::vector<fs::path> beschreibungen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            ordner = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            beschreibungen.emplace_back(arg);
        else
            beschreibungen.clear(), i = argc;
    }
    if (beschreibungen.empty()) {
        std::cerr << "usage: quorvel-levelbau [-o FOLDER] DESCRIPTION.txt...\n"
                     "       quorvel-levelbau --messen FOLDER|LEVEL.qv...\n"
                     "Writes NAME.qv and its picture for each levels/src/NAME.txt into levels/ (or FOLDER);\n"
                     "--messen prints the difficulty table of the levels (a folder: those of its kampagne.txt).\n";
        return 2;
    }
    try {
        for (const fs::path& pfad : beschreibungen)
            baue(pfad, ordner);
    } catch (const std::exception& fehler) {
        std::cerr << "quorvel-levelbau: " << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
