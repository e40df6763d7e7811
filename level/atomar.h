// Writing a whole file atomically: a temporary file beside it, flushed to disk, then renamed over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A new file in ordner, named after pfad with TempVorsilbe and a random part, that no one else has
// opened (O_EXCL, 0666 less the umask): its descriptor, its name in temp; -1 with errno when none.
int legeTempAn(const std::filesystem::path& ordner, const std::filesystem::path& pfad, std::filesystem::path& temp);

// The new file fd takes the permissions of the regular file at pfad, where there is one (else it
// keeps 0666 less the umask): 0, or the errno of the failure.
int uebernimmRechte(int fd, const std::filesystem::path& pfad);

// Writes all of text to the open file; 0, or the errno of the failure (ENOSPC on a full disk,
// EFBIG past the file size limit).
int schreibeAlles(int fd, std::string_view text);

// SIGXFSZ ignored for the whole process: a write past the file size limit (ulimit -f) then fails
// with EFBIG, reported like a full disk, instead of killing the program. Every program calls it
// first thing; schreibeAlles calls it too (one system call), so that no write of ours can be killed.
void schreibfehlerStattSignal();

// Gives the file alt the name neu, never over anything that is there: 0, EEXIST when neu is
// taken (alt is then left as it is), or the errno of another failure. renameat2 with
// RENAME_NOREPLACE, or link and unlink on a file system without it; the folder flushed after.
int benenneOhneErsetzen(const std::filesystem::path& alt, const std::filesystem::path& neu);

// Why a whole file could not be written: the step that failed and its errno.
struct Schreibfehler {
    enum class Schritt {
        KeineDatei, // pfad is there but no regular file (a link, a folder, a device, a FIFO): left alone
        Anlegen,    // no temporary file in the folder
        Schreiben,  // write() failed: a full disk, a file size limit, an I/O error
        Sichern,    // fsync() or close() failed: the data may never have reached the disk
        Ersetzen,   // rename() over pfad failed
    };
    Schritt schritt = Schritt::Schreiben;
    int fehler = 0;      // errno
    std::string text;    // in English: "cannot write PATH: No space left on device"
};

// Makes pfad hold exactly text: written to a temporary file in the same folder, every write,
// the fsync and the close checked, renamed over pfad, and the folder fsync'ed. Whatever happens,
// pfad holds either its old contents byte for byte or the whole new ones, and no temporary
// file is left behind. Only a regular file (or none) at pfad is replaced: anything else there
// (a symbolic link too: it is not followed) is refused and left as it is. The new file keeps
// the permissions of the one it replaces; a new one gets 0666 less the umask.
std::optional<Schreibfehler> schreibeDatei(const std::filesystem::path& pfad, std::string_view text);

// schreibeDatei with only the reason's text: nothing on success.
std::optional<std::string> schreibeAtomar(const std::filesystem::path& pfad, std::string_view text);

// The temporary files schreibeAtomar makes start with this; a crash may leave one behind.
inline constexpr std::string_view TempVorsilbe = ".quorvel-tmp-";

} // namespace quorvel
