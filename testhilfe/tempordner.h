// A temporary folder of its own for a test, a benchmark or a fuzz target, removed with all it holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::test {

// A new empty folder under the system's temp folder; its name starts with "quorvel-" and the
// given word. Aborts the program when no folder can be made: nothing can be tested then.
class TempOrdner {
public:
    explicit TempOrdner(std::string_view wort = "test");
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    // Writes the bytes as the whole file name in the folder; its path.
    std::string schreibe(const std::string& name, std::string_view inhalt) const;
    std::string pfad(const std::string& name) const { return (pfad_ / name).string(); }
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

} // namespace quorvel::test
