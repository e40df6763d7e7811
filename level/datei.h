// Opening files: regular files only, never waiting on a FIFO, read whole up to a size limit or in part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace quorvel {

// An open file descriptor, closed when it goes out of scope.
class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    Dateideskriptor(Dateideskriptor&& anderer) noexcept : fd_(anderer.abgeben()) {}
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(Dateideskriptor&&) = delete;
    ~Dateideskriptor();

    int fd() const { return fd_; }
    int abgeben() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opens pfad for reading if it is a regular file, with its size in groesse; fd -1 otherwise.
// Opening a FIFO does not wait for a writer, and nothing is read before the file has shown
// itself to be regular.
Dateideskriptor oeffneRegulaereDatei(const std::string& pfad, std::uint64_t& groesse);

// Reads into puffer from byte ab of the open file until it is full, the file ends or reading
// fails; the number of bytes read.
std::size_t liesAb(int fd, std::span<std::uint8_t> puffer, std::uint64_t ab = 0);

// A file's bytes read whole, or why not.
struct Dateiinhalt {
    enum class Fehler { Keiner, NichtOeffenbar, ZuGross, Unvollstaendig };
    std::string bytes;
    Fehler fehler = Fehler::Keiner;
    std::uint64_t groesse = 0; // the file's size when it was opened
};

// What becomes of a file larger than the limit: refused, or its first bytes up to the limit
// (then a read that ends early keeps what it read, too).
enum class Uebergroesse { Ablehnen, Anfang };

// Opens pfad as oeffneRegulaereDatei does and reads it whole: the one reader of every file the
// programs read whole (levels, scripts), with a limit so that no file makes them take all memory.
Dateiinhalt leseDatei(const std::string& pfad, std::uint64_t maxGroesse, Uebergroesse uebergroesse = Uebergroesse::Ablehnen);

} // namespace quorvel
