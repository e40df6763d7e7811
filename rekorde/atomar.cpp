// Writing a whole file atomically: a temporary file beside it, flushed to disk, then renamed over it.
#include "atomar.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace quorvel::rekorde {
namespace {

// fehler is an errno value handed in by the caller, so later calls can't change the reason
// reported.
std::string grund(const std::string& was, const std::filesystem::path& pfad, int fehler)
{
    return was + " " + pfad.string() + ": " + std::strerror(fehler);
}

} // namespace

int schreibeAlles(const int fd, const std::string_view text)
{
    // write may take only part of the text, so each round continues after the bytes already
    // accepted.
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        // A signal arrived before anything was written: the same piece is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // Nothing written and no error: without this exit the loop would never end.
        if (n == 0)
            return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

std::optional<std::string> schreibeAtomar(const std::filesystem::path& pfad, const std::string_view text)
{
    const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
    // mkostemp replaces the X's in place, so muster must be a writable string and holds the real
    // name afterwards. The same folder keeps the rename within one file system.
    std::string muster = (ordner / (std::string(TempVorsilbe) + pfad.filename().string() + "-XXXXXX")).string();
    const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0)
        return grund("cannot create a file in", ordner, errno);
    const std::filesystem::path temp = muster;
    // Only for failures while fd is still open. The error comes in as an argument, read before
    // close and unlink can change errno.
    const auto scheitere = [&](const std::string& was, int fehler) {
        ::close(fd);
        ::unlink(temp.c_str());
        return grund(was, temp, fehler);
    };
    if (const int fehler = schreibeAlles(fd, text))
        return scheitere("cannot write", fehler);
    // The contents must be on disk before the rename, or a crash could leave pfad naming an
    // incomplete file.
    if (::fsync(fd) != 0)
        return scheitere("cannot flush", errno);
    // scheitere is not used from here on: it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return grund("cannot close", temp, fehler);
    }
    if (::rename(temp.c_str(), pfad.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return grund("cannot rename to", pfad, fehler);
    }
    // The rename itself reaches the disk with the folder.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return std::nullopt;
}

} // namespace quorvel::rekorde
