// Where a level's background picture is looked for, and whether it is there.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace quorvel {

// A relative picture name is taken relative to the level file's folder.
inline std::string bildPfad(const std::string& levelPfad, const std::string& bitmap)
{
    const std::filesystem::path name(bitmap);
    if (name.is_absolute())
        return bitmap;
    return (std::filesystem::path(levelPfad).parent_path() / name).string();
}

// Only a regular file counts as the picture; anything else is as if it were missing.
inline bool istDatei(const std::string& pfad)
{
    struct stat st {};
    return pfad.find('\0') == std::string::npos && ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace quorvel
