// The part of the game's surroundings that reads files: the chosen level file and the picture it names.
#include "dateiumgebung.h"

#include "leveldatei.h"

#include <sys/stat.h>

#include <cassert>
#include <filesystem>

namespace quorvel {
namespace {

bool istDatei(const std::string& pfad)
{
    struct stat st {};
    return pfad.find('\0') == std::string::npos && ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A relative picture name is taken relative to the level file's folder.
std::string bildPfad(const std::string& levelPfad, const std::string& bitmap)
{
    const std::filesystem::path name(bitmap);
    if (name.is_absolute())
        return bitmap;
    return (std::filesystem::path(levelPfad).parent_path() / name).string();
}

} // namespace

DateiUmgebung::DateiUmgebung(BildLader lader)
    : lader_(std::move(lader))
{
    assert(lader_);
}

std::shared_ptr<Levelquelle> DateiUmgebung::oeffneLevel(const std::string& pfad)
{
    return std::make_shared<Leveldatei>(pfad);
}

BildErgebnis DateiUmgebung::ladeHintergrund(const std::string& levelPfad, const std::string& bitmap)
{
    const std::string pfad = bildPfad(levelPfad, bitmap);
    if (!istDatei(pfad))
        return {};
    return lader_(pfad);
}

} // namespace quorvel
