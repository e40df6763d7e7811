// Runs a fuzz target's inputs (files, or folders of files) once each, without the fuzzing engine.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

// A folder's regular files in name order, so that a failure repeats the same way.
std::vector<std::filesystem::path> dateienIn(const std::filesystem::path& pfad)
{
    if (!std::filesystem::is_directory(pfad))
        return {pfad};
    std::vector<std::filesystem::path> liste;
    for (const auto& eintrag : std::filesystem::directory_iterator(pfad))
        if (eintrag.is_regular_file())
            liste.push_back(eintrag.path());
    std::sort(liste.begin(), liste.end());
    return liste;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t gelaufen = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::exists(argv[i])) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        for (const std::filesystem::path& datei : dateienIn(argv[i])) {
            std::ifstream ein(datei, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
            if (!ein.eof() && ein.fail()) {
                std::fprintf(stderr, "%s: cannot read\n", datei.c_str());
                return 2;
            }
            std::fprintf(stderr, "running %s (%zu bytes)\n", datei.c_str(), bytes.size());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++gelaufen;
        }
    }
    std::fprintf(stderr, "%zu inputs ran without a fault\n", gelaufen);
    return gelaufen > 0 ? 0 : 1;
}
