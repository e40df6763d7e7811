// The replay tool's command line: the script from a file or standard input, and the exit status.
#include "kommandozeile.h"

#include "aufruf/befehlszeile.h"

#include <sys/stat.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace quorvel::replay {

// Settles the command line first, then opens the script and hands its stream to spieleSkript,
// whose result becomes the exit status. A script that can't be opened ends with 2 before any game
// is set up.
int fuehreAus(int argc, char** argv, const std::string& programm, const BildLader& lader)
{
    assert(argv != nullptr && argc >= 0);
    // Must come before the first output; from here on, C stdio output would no longer keep its
    // order with std::cout.
    std::ios::sync_with_stdio(false);
    const aufruf::Programm beschreibung{
        programm,
        {"[options] SCRIPT", "[options] -"},
        "Plays a Quorvel game from a replay script without a window and prints the game's whole state as one\n"
        "line of JSON after every command and every timer period. Exit status 2 for a script that can't be\n"
        "read or has a line that can't be understood.",
        {},
        {{"SCRIPT", "The replay script; - reads it from standard input. A script whose name starts"},
         {"", "with - is given after --, or as ./NAME."}},
    };
    const aufruf::Aufruf aufruf = aufruf::lies(beschreibung, argc, argv);
    if (aufruf.art != aufruf::Aufruf::Art::Weiter)
        return aufruf::gibAus(aufruf, std::cout, std::cerr);
    if (aufruf.frei.size() != 1)
        return aufruf::gibAus(aufruf::fehler(programm, "one script, not " + std::to_string(aufruf.frei.size()) + "."),
                              std::cout, std::cerr);
    const std::string name = aufruf.frei.front();
    // Standard input has no folder, so the empty ordner leaves relative level paths as the script
    // writes them.
    if (name == "-")
        return spieleSkript(std::cin, "-", "", std::cout, std::cerr, lader);

    // Zeroed so that after a failed stat the mode doesn't read as a folder and the message gives
    // errno's text.
    struct stat st {};
    // A folder is refused here because opening one as a stream can succeed and fail only on
    // reading.
    if (::stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::cerr << programm << ": cannot read script '" << name << "': "
                  << (S_ISDIR(st.st_mode) ? "it is a folder" : std::strerror(errno)) << '\n';
        return 2;
    }
    std::ifstream datei(name, std::ios::binary);
    if (!datei) {
        std::cerr << programm << ": cannot read script '" << name << "': " << std::strerror(errno) << '\n';
        return 2;
    }
    // "spiele/a.txt" gives "spiele"; a bare "a.txt" gives an empty folder, which changes no path.
    const std::string ordner = std::filesystem::path(name).parent_path().string();
    return spieleSkript(datei, name, ordner, std::cout, std::cerr, lader);
}

} // namespace quorvel::replay
