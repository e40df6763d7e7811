// Where a level's background picture is looked for, and whether it is there.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace quorvel {

// The manifest every installed level pack keeps in its folder (paket/paket.h: ManifestName): a level
// beside one is a pack's.
inline constexpr char PaketManifest[] = "paket.ini";

// A name a pack's file may have in its folder: no folder in it, not hidden (paket::istEintragsname
// checks the rest when the pack is installed).
inline bool istSchlichterBildname(const std::string& name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A relative picture name is taken relative to the level file's folder. A level of an installed
// pack (a paket.ini beside it) reads no picture outside its own folder: its picture is a file of
// that folder by a plain name, never a link; any other name gives "" (no picture, as if missing).
inline std::string bildPfad(const std::string& levelPfad, const std::string& bitmap)
{
    const std::filesystem::path ordner = std::filesystem::path(levelPfad).parent_path();
    struct stat st {};
    const std::string manifest = (ordner / PaketManifest).string();
    if (levelPfad.find('\0') == std::string::npos && ::lstat(manifest.c_str(), &st) == 0) {
        if (!istSchlichterBildname(bitmap))
            return {};
        const std::string pfad = (ordner / bitmap).string();
        if (::lstat(pfad.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return {};
        return pfad;
    }
    const std::filesystem::path name(bitmap);
    if (name.is_absolute())
        return bitmap;
    return (ordner / name).string();
}

// Only a regular file counts as the picture; anything else is as if it were missing.
inline bool istDatei(const std::string& pfad)
{
    struct stat st {};
    return !pfad.empty() && pfad.find('\0') == std::string::npos && ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace quorvel
