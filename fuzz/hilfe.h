// Helpers of the fuzz targets: a check that holds in every build type, and a folder of the process's own.
#pragma once

#include "testhilfe/tempordner.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::fuzz {

[[noreturn]] void verletzt(const char* bedingung, const char* datei, int zeile, const std::string& mehr);

// Stops the process with a message when an invariant of the code under test is broken;
// unlike assert it also holds in builds with NDEBUG.
#define QUORVEL_PRUEFE(bedingung, mehr)                                                         \
    do {                                                                                       \
        if (!(bedingung))                                                                      \
            ::quorvel::fuzz::verletzt(#bedingung, __FILE__, __LINE__, (mehr));                 \
    } while (0)

// An empty folder under the system's temp folder, made on first use and removed with all it
// holds when the process ends normally.
const test::TempOrdner& eigenerOrdner();

// The input as text, for messages: printable ASCII as is, other bytes as \xNN, cut after 200.
std::string zumZeigen(std::string_view bytes);

} // namespace quorvel::fuzz
