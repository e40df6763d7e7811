// Opening files: regular files only, never waiting on a FIFO, read whole up to a size limit or in part.
#include "datei.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

// Judges a file by its open descriptor rather than by its path, so the check for a regular file,
// the size and the later reads all concern the same file even if the path is replaced meanwhile.
// leseDatei takes descriptor and size from oeffneRegulaereDatei, settles a length within the limit
// and lets liesAb fill the buffer. The descriptor is owned by a Dateideskriptor, closed here on
// every way out; one that was moved from holds -1 and closes nothing.
Dateideskriptor::~Dateideskriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Dateideskriptor oeffneRegulaereDatei(const std::string& pfad, std::uint64_t& groesse)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    Dateideskriptor datei(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (datei.fd() < 0)
        return datei;
    struct stat info {};
    // Returning a fresh -1 leaves the open descriptor to datei's destructor, and groesse stays
    // untouched.
    if (::fstat(datei.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return Dateideskriptor(-1);
    // O_NONBLOCK served only the open; it is cleared so that the caller gets an ordinary blocking
    // descriptor.
    const int flags = ::fcntl(datei.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(datei.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Dateideskriptor(-1);
    groesse = static_cast<std::uint64_t>(info.st_size);
    return datei;
}

std::size_t liesAb(const int fd, const std::span<std::uint8_t> puffer, const std::uint64_t ab)
{
    std::size_t gelesen = 0;
    while (gelesen < puffer.size()) {
        // pread may deliver less than asked, so the loop goes on behind what it has; the
        // descriptor's own file position does not move.
        const ssize_t n = ::pread(fd, puffer.data() + gelesen, puffer.size() - gelesen,
                                  static_cast<off_t>(ab + gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    return gelesen;
}

Dateiinhalt leseDatei(const std::string& pfad, const std::uint64_t maxGroesse, const Uebergroesse uebergroesse)
{
    Dateiinhalt inhalt;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad, inhalt.groesse);
    if (datei.fd() < 0) {
        inhalt.fehler = Dateiinhalt::Fehler::NichtOeffenbar;
        return inhalt;
    }
    const bool anfang = uebergroesse == Uebergroesse::Anfang;
    if (inhalt.groesse > maxGroesse && !anfang) {
        inhalt.fehler = Dateiinhalt::Fehler::ZuGross;
        return inhalt;
    }
    // With a limit of 4, a file of 10 bytes gives 4 bytes under Anfang and was refused above under
    // Ablehnen.
    inhalt.bytes.resize(static_cast<std::size_t>(std::min(inhalt.groesse, maxGroesse)));
    const std::size_t gelesen =
        liesAb(datei.fd(), std::span(reinterpret_cast<std::uint8_t*>(inhalt.bytes.data()), inhalt.bytes.size()));
    // Fewer bytes than fstat promised: the file shrank since, or a read failed.
    if (gelesen != inhalt.bytes.size()) {
        inhalt.bytes.resize(gelesen);
        if (!anfang) {
            inhalt.bytes.clear();
            inhalt.fehler = Dateiinhalt::Fehler::Unvollstaendig;
        }
    }
    return inhalt;
}

} // namespace quorvel
