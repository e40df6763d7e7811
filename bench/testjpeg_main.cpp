// quorvel-testjpeg: writes a baseline JPEG test picture of the given size, in bands or as noise.
#include "testhilfe/testjpeg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Checks the arguments, has the picture written and reports by exit status: 2 for a wrong call, 1
// for a failed write, 0 for success.
int main(int argc, char** argv)
{
    const auto zahl = [](const char* text) {
        char* ende = nullptr;
        const long wert = std::strtol(text, &ende, 10);
        // 0 marks an unusable size: "12px" stops at the p, and an empty text yields the value 0.
        return (*ende == '\0' && wert > 0 && wert <= 65500) ? static_cast<int>(wert) : 0;
    };
    const bool rauschen = argc == 5 && std::string(argv[4]) == "noise";
    // The count is tested first, so argv[1] and argv[2] exist when they are read.
    if ((argc != 4 && !rauschen) || zahl(argv[1]) == 0 || zahl(argv[2]) == 0) {
        std::fprintf(stderr, "usage: quorvel-testjpeg WIDTH HEIGHT FILE.jpg [noise]   (sizes 1 to 65500)\n");
        return 2;
    }
    const auto muster = rauschen ? quorvel::bench::Muster::Rauschen : quorvel::bench::Muster::Baender;
    if (!quorvel::bench::schreibeTestJpeg(argv[3], zahl(argv[1]), zahl(argv[2]), muster)) {
        std::fprintf(stderr, "quorvel-testjpeg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
