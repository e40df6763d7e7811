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
// Why the files were left as they were: the step that failed, on which path, and the errno.
struct Gruppenfehler {
    enum class Schritt {
        Anlegen,    // no temporary file in the folder pfad
        Schreiben,  // pfad's new contents could not be written and flushed
        Umbenennen, // the new file could not be renamed over pfad
    };
    Schritt schritt;
    std::filesystem::path pfad;
    int fehler = 0;
    // In English, with the system's word for the error: for the command line.
    std::string text() const;
};

// Nothing on success, else why.
std::optional<Gruppenfehler> schreibeAlleOderKeine(const std::vector<NeueDatei>& dateien);

} // namespace quorvel::editor
