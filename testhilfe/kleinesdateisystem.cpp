// A tiny tmpfs for tests of a full disk, mounted through mount(2) and gone with the object.
#include "kleinesdateisystem.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quorvel::test {

// Mounts a size-limited tmpfs over a fresh temporary folder; a failed mount doesn't throw but
// leaves its reason in grund_, so callers ask bereit() before they call fuelle().
KleinesDateisystem::KleinesDateisystem(std::size_t kilobytes) : ordner_("voll")
{
    const std::string optionen = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", ordner_.pfad().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0)
        eingehaengt_ = true;
    else
        grund_ = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) +
            "): the test of a full disk needs root";
}

// The body runs before ordner_ is destroyed, so the mount is gone when the folder is removed.
// MNT_DETACH lets it go even while files on it are open.
KleinesDateisystem::~KleinesDateisystem()
{
    if (eingehaengt_)
        ::umount2(ordner_.pfad().c_str(), MNT_DETACH);
}

void KleinesDateisystem::fuelle() const
{
    const std::filesystem::path datei = pfad() / Fuellname;
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'x');
    // Writes until one fails.
    while (::write(fd, block.data(), block.size()) > 0) { }
    // The last partial block.
    while (::write(fd, block.data(), 1) > 0) { }
    ::close(fd);
}

} // namespace quorvel::test
