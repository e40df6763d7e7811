// The levels a player opened once from elsewhere ("Level laden", the command line): a small file, written atomically.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::kampagne {

// One absolute path per line after a comment line, newest first, at most Hoechstens of them.
// A file that is missing or can't be read is an empty list; lines that are not absolute paths
// are skipped.
class GeoeffneteLevels {
public:
    // Writes a whole file or returns why it can't; by default schreibeAtomar.
    using Schreiber = std::function<std::optional<std::string>(const std::filesystem::path&, std::string_view)>;

    static constexpr std::size_t Hoechstens = 30;

    explicit GeoeffneteLevels(std::filesystem::path datei, Schreiber schreiber = {});

    // The paths as the file keeps them, newest first (a file may be gone since).
    std::vector<std::filesystem::path> liste() const;

    // Puts the level first and writes the file when that changes it: paths of files that are gone
    // are dropped, and the oldest beyond Hoechstens. A path that is not absolute, holds a line
    // break or has a blank at its ends is not kept. Nothing on success (or nothing to do), else
    // why the file couldn't be written; it then stays as it was.
    std::optional<std::string> merke(const std::filesystem::path& level);

    const std::filesystem::path& datei() const { return datei_; }

private:
    std::filesystem::path datei_;
    Schreiber schreiber_;
};

} // namespace quorvel::kampagne
