// A whole file's bytes for a test: the one reader the tests share.
#pragma once

#include <filesystem>
#include <string>

namespace quorvel::test {

// The file's bytes as they are; empty when it can't be read (the test's expectations then fail).
std::string liesDatei(const std::filesystem::path& pfad);

} // namespace quorvel::test
