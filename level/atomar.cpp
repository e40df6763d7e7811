// Writing a whole file atomically: a temporary file beside it, flushed to disk, then renamed over it.
#include "atomar.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Replaces a file's whole contents so that its name leads to either the old text or the new one,
// and reports which step failed. schreibeDatei runs the steps in order: create a temporary file in
// the same folder, take over the old permissions, write, flush, close, rename, sync the folder.
// uebernimmRechte and schreibeAlles return 0 or an errno value, which fehlerBei turns into text.
// benenneOhneErsetzen stands apart: it gives a file a new name only where none exists.
Schreibfehler fehlerBei(Schreibfehler::Schritt schritt, const std::string& was, const std::filesystem::path& pfad,
                        int fehler)
{
    return {schritt, fehler, was + " " + pfad.string() + ": " + std::strerror(fehler)};
}

} // namespace

int legeTempAn(const std::filesystem::path& ordner, const std::filesystem::path& pfad, std::filesystem::path& temp)
{
    static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device quelle;
    std::mt19937 zufall(quelle());
    // The bounds are inclusive: 37 bytes with the closing zero, less 2, makes 35 the last index,
    // the digit 9.
    std::uniform_int_distribution<std::size_t> wahl(0, sizeof Zeichen - 2);
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string name = std::string(TempVorsilbe) + pfad.filename().string() + "-";
        for (int i = 0; i < 8; ++i)
            name += Zeichen[wahl(zufall)];
        temp = ordner / name;
        // O_EXCL makes a taken name fail with EEXIST, the one error worth trying another name for;
        // any other ends the loop at once.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A missing or non-regular target leaves the mode that legeTempAn's 0666 and the umask gave. The
// mask 07777 drops the file type bits and keeps set-user-ID, set-group-ID and sticky.
int uebernimmRechte(const int fd, const std::filesystem::path& pfad)
{
    struct stat alt {};
    if (::lstat(pfad.c_str(), &alt) != 0 || !S_ISREG(alt.st_mode))
        return 0;
    return ::fchmod(fd, alt.st_mode & 07777) == 0 ? 0 : errno;
}

// Writing past the file size limit raises SIGXFSZ, which by default ends the process; when it is
// ignored, write fails with EFBIG instead. This holds for the whole process and isn't undone here.
void schreibfehlerStattSignal()
{
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    ::sigaction(SIGXFSZ, &ignorieren, nullptr);
}

int benenneOhneErsetzen(const std::filesystem::path& alt, const std::filesystem::path& neu)
{
#ifdef __EMSCRIPTEN__
    // The page's file system has neither, nor any other process that could take the name meanwhile.
    struct stat da {};
    if (::lstat(neu.c_str(), &da) == 0)
        return EEXIST;
    return ::rename(alt.c_str(), neu.c_str()) == 0 ? 0 : errno;
#else
    if (::renameat2(AT_FDCWD, alt.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return errno;
        // A file system without the flag: a second name made only where none is, then the first removed.
        if (::link(alt.c_str(), neu.c_str()) != 0)
            return errno;
        ::unlink(alt.c_str());
    }
    // The new name reaches the disk with its folder.
    const std::filesystem::path ordner = neu.has_parent_path() ? neu.parent_path() : std::filesystem::path(".");
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return 0;
#endif
}

int schreibeAlles(const int fd, const std::string_view text)
{
    schreibfehlerStattSignal();
    std::size_t geschrieben = 0;
    // write may take only a part: if it takes 6 of 10 bytes, the next round offers the 4 from
    // offset 6. Empty text writes nothing and succeeds.
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // Without this, a write that keeps taking nothing would loop forever.
        if (n == 0)
            return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

std::optional<Schreibfehler> schreibeDatei(const std::filesystem::path& pfad, const std::string_view text)
{
    using S = Schreibfehler::Schritt;
    const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : std::filesystem::path(".");
    struct stat alt {};
    // lstat doesn't follow a symbolic link, so a link is refused below; the rename would replace
    // the link itself, not the file it leads to.
    const bool gibtEs = ::lstat(pfad.c_str(), &alt) == 0;
    if (gibtEs && !S_ISREG(alt.st_mode))
        return Schreibfehler{S::KeineDatei, EEXIST, pfad.string() + " is not a regular file"};

    std::filesystem::path temp;
    const int fd = legeTempAn(ordner, pfad, temp);
    if (fd < 0)
        return fehlerBei(S::Anlegen, "cannot create a file in", ordner, errno);
    const auto scheitere = [&](S schritt, const std::string& was, int fehler) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fehlerBei(schritt, was, temp, fehler);
    };
    // Done before the first byte, so that text meant for a 0600 file doesn't lie in a more widely
    // readable one meanwhile.
    if (const int fehler = uebernimmRechte(fd, pfad))
        return scheitere(S::Anlegen, "cannot set the permissions of", fehler);
    if (const int fehler = schreibeAlles(fd, text))
        return scheitere(S::Schreiben, "cannot write", fehler);
    // The contents go to disk before the rename; otherwise a crash could leave the name on a file
    // whose contents never arrived.
    if (::fsync(fd) != 0)
        return scheitere(S::Sichern, "cannot flush", errno);
    // No scheitere from here on: it would close fd a second time, when the number may already
    // belong to another open file.
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return fehlerBei(S::Sichern, "cannot close", temp, fehler);
    }
    if (::rename(temp.c_str(), pfad.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temp.c_str());
        return fehlerBei(S::Ersetzen, "cannot rename to", pfad, fehler);
    }
    // The rename itself reaches the disk with the folder. The new contents are in place by now,
    // so a folder that can't be synced (some file systems don't) is no failure of this write.
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return std::nullopt;
}

std::optional<std::string> schreibeAtomar(const std::filesystem::path& pfad, const std::string_view text)
{
    if (std::optional<Schreibfehler> f = schreibeDatei(pfad, text))
        return std::move(f->text);
    return std::nullopt;
}

} // namespace quorvel
