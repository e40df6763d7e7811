// Helpers of the fuzz targets: the check's message and a folder of the process's own.
#include "hilfe.h"

#include <cstdio>
#include <cstdlib>

namespace quorvel::fuzz {

// Stops a fuzz run at a broken invariant, and gives the targets a shared folder and a readable
// form of their input for the message.
void verletzt(const char* const bedingung, const char* const datei, const int zeile, const std::string& mehr)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  %s\n", datei, zeile, bedingung, mehr.c_str());
    std::fflush(stderr);
    std::abort();
}

const test::TempOrdner& eigenerOrdner()
{
    // The abort in verletzt skips this static's destructor, so the folder outlives a broken check.
    static const test::TempOrdner ordner("fuzz");
    return ordner;
}

std::string zumZeigen(const std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < 200; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // A backslash is escaped too, as \x5C, so input text can't pass for an escape.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    if (bytes.size() > 200)
        text += "...";
    return text;
}

} // namespace quorvel::fuzz
