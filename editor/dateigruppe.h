// Writing several files as one: all of them replaced, or none of them touched (a level and its picture).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::editor {

struct NeueDatei {
    std::filesystem::path pfad;
    std::string bytes;
};

// Each file is written to a temporary file beside it and flushed to disk; only when all of them
// are whole are they renamed over their names, one after another. A rename that fails puts the
// files renamed before it back as they were (their old contents kept as hard links until then),
// and a file that did not exist before is removed again. Every write, flush and close is checked.
// Nothing on success, else the reason (English, with the system's word for the error).
std::optional<std::string> schreibeAlleOderKeine(const std::vector<NeueDatei>& dateien);

} // namespace quorvel::editor
