// A temporary folder of its own for a test, a benchmark or a fuzz target, removed with all it holds.
#include "tempordner.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace quorvel::test {

// Makes a uniquely named folder, lets tests put files in it and removes the whole tree at the end.
// mkdtemp replaces the X's inside muster itself, so muster holds the real path afterwards. Failing
// to make the folder or write a file aborts the program.
TempOrdner::TempOrdner(std::string_view wort)
{
    std::error_code fehler;
    std::filesystem::path basis = std::filesystem::temp_directory_path(fehler);
    if (fehler)
        basis = "/tmp";
    std::string muster = (basis / ("quorvel-" + std::string(wort) + "-XXXXXX")).string();
    if (::mkdtemp(muster.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    pfad_ = muster;
}

TempOrdner::~TempOrdner()
{
    std::error_code fehler;
    // The overload with an error code, so a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(pfad_, fehler);
}

std::string TempOrdner::schreibe(const std::string& name, std::string_view inhalt) const
{
    const std::filesystem::path pfad = pfad_ / name;
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::perror(pfad.c_str());
        std::abort();
    }
    std::size_t geschrieben = 0;
    // write may take fewer bytes than asked, so it goes on from where it stopped.
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) {
            std::perror(pfad.c_str());
            std::abort();
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return pfad.string();
}

} // namespace quorvel::test
