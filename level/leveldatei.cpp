// The current level file, re-read only when it has changed on disk.
#include "leveldatei.h"

#include "datei.h"
#include "levelleser.h"

#include <sys/stat.h>

#include <filesystem>

namespace quorvel {
namespace {

// Keeps a parsed level together with the stat data it was read under. inhalt() compares that data
// with the file's present state and calls lies() only on a difference. If no absolute path can be
// formed, the path is used as given.
std::string absolut(const std::string& pfad)
{
    std::error_code fehler;
    const std::filesystem::path p = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : p.string();
}

} // namespace

Leveldatei::Leveldatei(const std::string& pfad)
    : pfad_(absolut(pfad))
{
    lies();
}

Leveldatei::Kennung Leveldatei::kennungVon(const std::string& pfad)
{
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0)
        return {};
    // Device and inode catch a file replaced by renaming, even one of the same size.
    return {true,
            static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

void Leveldatei::lies()
{
    // Taken before reading: a change made during the read then differs from kennung_, and the next
    // inhalt() reads again.
    kennung_ = kennungVon(pfad_);
    // A new object each time, so holders of the earlier contents keep them unchanged.
    inhalt_ = std::make_shared<const LevelInhalt>(
        kennung_.vorhanden ? leseLevelInhalt(leseDatei(pfad_, MaxGroesse, Uebergroesse::Anfang).bytes) : LevelInhalt{});
}

std::shared_ptr<const LevelInhalt> Leveldatei::inhalt()
{
    if (kennungVon(pfad_) != kennung_)
        lies();
    return inhalt_;
}

} // namespace quorvel
