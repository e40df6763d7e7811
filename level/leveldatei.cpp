// The current level file, re-read only when it has changed on disk.
#include "leveldatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

std::string leseRegulaereDatei(const std::string& pfad, std::uint64_t maxGroesse)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const std::uint64_t groesse = std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxGroesse);
        text.resize(groesse);
        std::size_t gelesen = 0;
        while (gelesen < text.size()) {
            const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            gelesen += static_cast<std::size_t>(n);
        }
        text.resize(gelesen);
    }
    ::close(fd);
    return text;
}

} // namespace

LevelDatei::LevelDatei(std::string pfad)
    : pfad_(std::move(pfad))
{
    lies();
}

LevelDatei::Kennung LevelDatei::kennungVon(const std::string& pfad)
{
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0)
        return {};
    return {true,
            static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

void LevelDatei::lies()
{
    kennung_ = kennungVon(pfad_);
    inhalt_ = std::make_shared<const LevelInhalt>(
        kennung_.vorhanden ? leseLevelInhalt(leseRegulaereDatei(pfad_, MaxGroesse)) : LevelInhalt{});
}

std::shared_ptr<const LevelInhalt> LevelDatei::inhalt()
{
    if (kennungVon(pfad_) != kennung_)
        lies();
    return inhalt_;
}

} // namespace quorvel
