// A tiny file system of its own for tests of a full disk: a tmpfs of a few kilobytes mounted on a temporary folder.
#pragma once

#include "tempordner.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace quorvel::test {

// Mounts a tmpfs of the given size on a new temporary folder and unmounts it when it goes.
// Only root may mount (the CI runs as root); elsewhere bereit() is false and grund() says why,
// for a test to skip with.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(std::size_t kilobytes = 16);
    ~KleinesDateisystem();
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool bereit() const { return eingehaengt_; }
    const std::string& grund() const { return grund_; }
    const std::filesystem::path& pfad() const { return ordner_.pfad(); }
    // Fills what is left with one file named Fuellname, so that the next write fails.
    void fuelle() const;
    static constexpr const char* Fuellname = "fuellung";

private:
    TempOrdner ordner_;
    bool eingehaengt_ = false;
    std::string grund_;
};

} // namespace quorvel::test
