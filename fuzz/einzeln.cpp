// Runs a fuzz target's inputs (files, or folders of files) once each, without the fuzzing engine, within a memory bound.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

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

// The process's peak resident memory so far, in megabytes.
long spitzeMB()
{
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    // An input that makes the process take more memory than this fails, like one that crashes:
    // a picture or level must never eat the machine's memory.
    long grenzeMB = 0;
    int erstes = 1;
    if (argc > 1 && std::string(argv[1]).starts_with("--max-rss-mb=")) {
        grenzeMB = std::atol(argv[1] + 13);
        ++erstes;
    }
    if (argc <= erstes || grenzeMB < 0) {
        std::fprintf(stderr, "usage: %s [--max-rss-mb=N] FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t gelaufen = 0;
    for (int i = erstes; i < argc; ++i) {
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
            const auto start = std::chrono::steady_clock::now();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            std::fprintf(stderr, "%s (%zu bytes): %lld ms, peak %ld MB\n", datei.c_str(), bytes.size(),
                         static_cast<long long>(ms.count()), spitzeMB());
            if (grenzeMB > 0 && spitzeMB() > grenzeMB) {
                std::fprintf(stderr, "%s: the process took more than %ld MB\n", datei.c_str(), grenzeMB);
                return 1;
            }
            ++gelaufen;
        }
    }
    std::fprintf(stderr, "%zu inputs ran without a fault\n", gelaufen);
    return gelaufen > 0 ? 0 : 1;
}
