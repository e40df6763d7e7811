// Installing a level pack: a hidden folder beside the target filled and flushed, then renamed into place.
#include "installation.h"

#include "level/atomar.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::paket {
namespace {

namespace fs = std::filesystem;
using Art = Paketfehler::Art;

Paketfehler schreibfehler(const fs::path& pfad, int fehler)
{
    return {Art::Schreiben, pfad.string() + ": " + std::strerror(fehler)};
}

bool gibtEs(const fs::path& pfad)
{
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() != fs::file_type::not_found;
}

// An installed level of this file name: in the folder itself or in one of its folders.
bool levelVorhanden(const fs::path& levelOrdner, const std::string& datei)
{
    if (gibtEs(levelOrdner / datei))
        return true;
    std::error_code ec;
    for (fs::directory_iterator it(levelOrdner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with('.') && it->is_directory(ec) && gibtEs(it->path() / datei))
            return true;
    }
    return false;
}

// Writes the file name inside the open folder: a new file only, never through a link.
std::optional<Paketfehler> schreibeNeu(int ordnerFd, const fs::path& ordner, const std::string& name,
                                       std::string_view bytes)
{
    const int fd = ::openat(ordnerFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return schreibfehler(ordner / name, errno);
    int fehler = schreibeAlles(fd, bytes);
    if (!fehler && ::fsync(fd) != 0)
        fehler = errno;
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    if (fehler)
        return schreibfehler(ordner / name, fehler);
    return std::nullopt;
}

// Fills the work folder with the pack's files and the manifest, all on disk when it returns nothing.
std::optional<Paketfehler> fuelle(const fs::path& arbeit, const Paket& paket)
{
    const int ordnerFd = ::open(arbeit.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordnerFd < 0)
        return schreibfehler(arbeit, errno);
    std::optional<Paketfehler> fehler = schreibeNeu(ordnerFd, arbeit, std::string(ManifestName),
                                                    manifestText(paket.manifest));
    for (const Eintrag& e : paket.eintraege) {
        if (fehler)
            break;
        assert(istEintragsname(e.name) && "a pack is checked when it is read");
        fehler = schreibeNeu(ordnerFd, arbeit, e.name, e.bytes);
    }
    if (!fehler && ::fchmod(ordnerFd, 0755) != 0)
        fehler = schreibfehler(arbeit, errno);
    if (!fehler && ::fsync(ordnerFd) != 0)
        fehler = schreibfehler(arbeit, errno);
    ::close(ordnerFd);
    return fehler;
}

// What stands at the pack's folder when it is no pack's folder: a level file of that name, or
// something else that is no folder (a file, a FIFO, a link); nothing when it is a folder or free.
std::optional<Paketfehler> belegtesZiel(const fs::path& ziel)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(ziel, ec);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::directory)
        return std::nullopt;
    if (status.type() == fs::file_type::regular && ziel.extension() == ".qv")
        return Paketfehler{Art::KennungIstLevel, ziel.filename().string()};
    return Paketfehler{Art::ZielBelegt, ziel.string()};
}

// Holds the lock of a levels folder (flock on the folder itself) while it lives: one install at a
// time, from its first look at the folder to its rename, and no clean-up while one runs. (The
// page has one install at a time and no other process: it needs none.)
class Ordnersperre {
public:
    Ordnersperre(const fs::path& ordner, bool warten)
    {
#ifdef __EMSCRIPTEN__
        (void)ordner;
        (void)warten;
        fd_ = 0;
#else
        fd_ = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            fehler_ = errno;
            return;
        }
        while (::flock(fd_, LOCK_EX | (warten ? 0 : LOCK_NB)) != 0) {
            if (errno == EINTR && warten)
                continue;
            fehler_ = errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
#endif
    }
    ~Ordnersperre()
    {
#ifndef __EMSCRIPTEN__
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;
    bool gehalten() const { return fd_ >= 0; }
    int fehler() const { return fehler_; }

private:
    int fd_ = -1;
    int fehler_ = 0;
};

// The work folders in levelOrdner; the caller holds its lock, so none of them is a running install's.
void entferneArbeitsordner(const fs::path& levelOrdner)
{
    std::error_code ec;
    std::vector<fs::path> reste;
    for (fs::directory_iterator it(levelOrdner, ec), ende; !ec && it != ende; it.increment(ec))
        if (it->path().filename().string().starts_with(ArbeitsVorsilbe))
            reste.push_back(it->path());
    for (const fs::path& rest : reste)
        fs::remove_all(rest, ec);
}

void flushe(const fs::path& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::variant<Installation, Paketfehler> installiere(const Paket& paket, const fs::path& levelOrdner)
{
    assert(istKennung(paket.manifest.kennung) && "a pack is checked when it is read");
    std::error_code ec;
    fs::create_directories(levelOrdner, ec);
    if (ec)
        return schreibfehler(levelOrdner, ec.value());
    // The checks below and the rename at the end are one step: no other install of this folder
    // runs meanwhile (two packs with one level name would both pass the checks otherwise).
    const Ordnersperre sperre(levelOrdner, true);
    if (!sperre.gehalten())
        return schreibfehler(levelOrdner, sperre.fehler());
    entferneArbeitsordner(levelOrdner);
    const fs::path ziel = levelOrdner / paket.manifest.kennung;
    if (std::optional<Paketfehler> belegt = belegtesZiel(ziel))
        return *belegt;
    if (gibtEs(ziel))
        return Paketfehler{Art::Installiert, ziel.string()};
    for (const Paketlevel& l : paket.manifest.level)
        if (levelVorhanden(levelOrdner, l.datei))
            return Paketfehler{Art::NameVergeben, l.datei};

    std::string muster = (levelOrdner / (std::string(ArbeitsVorsilbe) + paket.manifest.kennung + "-XXXXXX")).string();
    if (!::mkdtemp(muster.data()))
        return schreibfehler(levelOrdner, errno);
    const fs::path arbeit = muster;
    std::optional<Paketfehler> fehler = fuelle(arbeit, paket);
    // Never over a folder that appeared meanwhile: the rename fails instead. (The page's file system has
    // no renameat2, nor any other process that could make the folder since it was looked for above.)
#ifdef __EMSCRIPTEN__
    if (!fehler && ::rename(arbeit.c_str(), ziel.c_str()) != 0)
#else
    if (!fehler && ::renameat2(AT_FDCWD, arbeit.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) != 0)
#endif
        fehler = errno != EEXIST && errno != ENOTEMPTY ? schreibfehler(ziel, errno)
                 : belegtesZiel(ziel)                  ? *belegtesZiel(ziel)
                                                       : Paketfehler{Art::Installiert, ziel.string()};
    if (fehler) {
        fs::remove_all(arbeit, ec);
        return *fehler;
    }
    flushe(levelOrdner);
    Installation installation{ziel, {}};
    for (const Paketlevel& l : paket.manifest.level)
        installation.level.push_back(ziel / l.datei);
    return installation;
}

void raeumeArbeitsordnerAuf(const fs::path& levelOrdner)
{
    std::error_code ec;
    if (!fs::is_directory(levelOrdner, ec))
        return;
    // An install running now holds the lock: its folder stays, and the next clean-up sees to the rest.
    const Ordnersperre sperre(levelOrdner, false);
    if (sperre.gehalten())
        entferneArbeitsordner(levelOrdner);
}

} // namespace quorvel::paket
