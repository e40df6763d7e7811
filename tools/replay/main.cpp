// quorvel-replay: plays a game from a script without a window and prints its state as JSON lines.
#include "lauf.h"

#include "bild/bildladen.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    if (argc != 2) {
        std::cerr << "usage: quorvel-replay SCRIPT   (or - for standard input)\n";
        return 2;
    }
    const std::string name = argv[1];
    const quorvel::BildLader lader = quorvel::ladeHintergrundbild;
    if (name == "-")
        return quorvel::replay::spieleSkript(std::cin, "-", "", std::cout, std::cerr, lader);

    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::cerr << "quorvel-replay: cannot read script '" << name << "': "
                  << (S_ISDIR(st.st_mode) ? "it is a folder" : std::strerror(errno)) << '\n';
        return 2;
    }
    std::ifstream datei(name, std::ios::binary);
    if (!datei) {
        std::cerr << "quorvel-replay: cannot read script '" << name << "': " << std::strerror(errno) << '\n';
        return 2;
    }
    const std::string ordner = std::filesystem::path(name).parent_path().string();
    return quorvel::replay::spieleSkript(datei, name, ordner, std::cout, std::cerr, lader);
}
