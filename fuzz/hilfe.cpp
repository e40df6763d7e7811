// Helpers of the fuzz targets: the check's message, a folder of the process's own, writing files.
#include "hilfe.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel::fuzz {

void verletzt(const char* const bedingung, const char* const datei, const int zeile, const std::string& mehr)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  %s\n", datei, zeile, bedingung, mehr.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {

class Ordner {
public:
    Ordner()
    {
        std::error_code fehler;
        std::filesystem::path basis = std::filesystem::temp_directory_path(fehler);
        if (fehler)
            basis = "/tmp";
        std::string muster = (basis / "quorvel-fuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        pfad_ = muster;
    }
    ~Ordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

} // namespace

const std::filesystem::path& eigenerOrdner()
{
    static const Ordner ordner;
    return ordner.pfad();
}

void schreibeDatei(const std::filesystem::path& pfad, const std::string_view inhalt)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::perror(pfad.c_str());
        std::abort();
    }
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) {
            std::perror(pfad.c_str());
            std::abort();
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string zumZeigen(const std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < 200; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    if (bytes.size() > 200)
        text += "...";
    return text;
}

} // namespace quorvel::fuzz
