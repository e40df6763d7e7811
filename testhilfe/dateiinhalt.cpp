// A whole file's bytes for a test: the one reader the tests share.
#include "dateiinhalt.h"

#include <fstream>
#include <sstream>

namespace quorvel::test {

std::string liesDatei(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

} // namespace quorvel::test
