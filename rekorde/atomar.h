// Writing a whole file atomically: a temporary file beside it, flushed to disk, then renamed over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::rekorde {

// Writes all of text to the open file; 0, or the errno of the failure (ENOSPC on a full disk).
int schreibeAlles(int fd, std::string_view text);

// Makes pfad hold exactly text: written to a temporary file in the same folder, fsync'ed, renamed
// over pfad, and the folder fsync'ed. Whatever happens, pfad holds either its old contents or
// the whole new ones, and no temporary file is left behind. Nothing on success, else the reason.
std::optional<std::string> schreibeAtomar(const std::filesystem::path& pfad, std::string_view text);

// The temporary files schreibeAtomar makes start with this; a crash may leave one behind.
inline constexpr std::string_view TempVorsilbe = ".quorvel-tmp-";

} // namespace quorvel::rekorde
