// Writing several files as one: temporary files first, then renames, undone on a failure.
#include "dateigruppe.h"

#include "level/atomar.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;


fs::path ordnerVon(const fs::path& pfad) { return pfad.has_parent_path() ? pfad.parent_path() : fs::path("."); }

// A new temporary file's name beside pfad, made with the bytes in it and flushed; or the reason.
std::optional<Gruppenfehler> schreibeTemp(const NeueDatei& d, fs::path& temp)
{
    const int fd = legeTempAn(ordnerVon(d.pfad), d.pfad, temp);
    if (fd < 0) {
        const int grund = errno;
        temp.clear();
        return Gruppenfehler{Gruppenfehler::Schritt::Anlegen, ordnerVon(d.pfad), grund};
    }
    // The new file keeps the permissions of the one it replaces, as every file we write.
    int fehler = uebernimmRechte(fd, d.pfad);
    if (!fehler)
        fehler = schreibeAlles(fd, d.bytes);
    if (!fehler && ::fsync(fd) != 0)
        fehler = errno;
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    if (fehler) {
        ::unlink(temp.c_str());
        temp.clear();
        return Gruppenfehler{Gruppenfehler::Schritt::Schreiben, d.pfad, fehler};
    }
    return std::nullopt;
}

} // namespace

std::string Gruppenfehler::text() const
{
    const char* was = schritt == Schritt::Anlegen ? "cannot create a file in" : schritt == Schritt::Schreiben ? "cannot write"
                                                                                                            : "cannot rename to";
    return std::string(was) + " " + pfad.string() + ": " + std::strerror(fehler);
}

std::optional<Gruppenfehler> schreibeAlleOderKeine(const std::vector<NeueDatei>& dateien)
{
    std::vector<fs::path> temps(dateien.size()), alte(dateien.size());
    const auto raeumeAuf = [&] {
        for (const fs::path& p : temps)
            if (!p.empty())
                ::unlink(p.c_str());
        for (const fs::path& p : alte)
            if (!p.empty())
                ::unlink(p.c_str());
    };
    for (std::size_t i = 0; i < dateien.size(); ++i)
        if (std::optional<Gruppenfehler> fehler = schreibeTemp(dateien[i], temps[i])) {
            raeumeAuf();
            return fehler;
        }
    // The old contents stay reachable under a second name until every new file is in place.
    std::vector<bool> gabEs(dateien.size());
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        std::error_code ec;
        gabEs[i] = fs::symlink_status(dateien[i].pfad, ec).type() != fs::file_type::not_found;
        const fs::path alt = temps[i].string() + ".alt";
        if (gabEs[i] && ::link(dateien[i].pfad.c_str(), alt.c_str()) == 0)
            alte[i] = alt;
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (::rename(temps[i].c_str(), dateien[i].pfad.c_str()) == 0) {
            temps[i].clear();
            continue;
        }
        const Gruppenfehler fehler{Gruppenfehler::Schritt::Umbenennen, dateien[i].pfad, errno};
        for (std::size_t j = 0; j < i; ++j) {
            if (!alte[j].empty() && ::rename(alte[j].c_str(), dateien[j].pfad.c_str()) == 0)
                alte[j].clear();
            else if (!gabEs[j])
                ::unlink(dateien[j].pfad.c_str());
        }
        raeumeAuf();
        return fehler;
    }
    raeumeAuf();
    // The renames reach the disk with their folders.
    for (const NeueDatei& d : dateien) {
        const int fd = ::open(ordnerVon(d.pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return std::nullopt;
}

} // namespace quorvel::editor
