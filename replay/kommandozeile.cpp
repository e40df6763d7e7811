// The replay tool's command line: the script from a file or standard input, and the exit status.
#include "kommandozeile.h"

#include <sys/stat.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace quorvel::replay {

int fuehreAus(int argc, char** argv, const std::string& programm, const BildLader& lader)
{
    assert(argv != nullptr && argc >= 0);
    std::ios::sync_with_stdio(false);
    if (argc != 2) {
        std::cerr << "usage: " << programm << " SCRIPT   (or - for standard input)\n";
        return 2;
    }
    const std::string name = argv[1];
    if (name == "-")
        return spieleSkript(std::cin, "-", "", std::cout, std::cerr, lader);

    struct stat st {};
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
    const std::string ordner = std::filesystem::path(name).parent_path().string();
    return spieleSkript(datei, name, ordner, std::cout, std::cerr, lader);
}

} // namespace quorvel::replay
