// SIGTERM and SIGHUP through a socket pair into the event loop, where they end the program its own way.
#include "beendesignale.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <utility>

namespace quorvel::ui {
namespace {

// A signal handler turns SIGTERM and SIGHUP into one byte on a socket pair, and a notifier at the
// other end calls the stored function from the event loop, where ordinary Qt code may run. The
// pair and the previous handlers are file-wide because a signal handler gets no object pointer.
// The constructor opens the pair before it installs the handlers; the destructor undoes this in
// reverse.
constexpr std::array<int, 2> Signale{SIGTERM, SIGHUP};

// [0] written by the handler, [1] read by the event loop; -1 while no Beendesignale lives.
int paar[2] = {-1, -1};
struct sigaction alt[Signale.size()];

extern "C" void schreibeSignal(int signal)
{
    // write may change errno while the interrupted code is about to read it, so the old value is
    // put back.
    const int gerettet = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(paar[0], &byte, 1);
    errno = gerettet;
}

} // namespace

Beendesignale::Beendesignale(std::function<void()> beenden)
    : beenden_(std::move(beenden))
{
    assert(paar[0] < 0 && "one Beendesignale at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, paar) != 0) {
        qWarning().noquote() << "SIGTERM and SIGHUP end the game without keeping it:" << qt_error_string(errno);
        // The destructor takes -1 as the sign that there are no handlers to restore.
        paar[0] = paar[1] = -1;
        return;
    }
    melder_ = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Beendesignale::lies);
    struct sigaction neu {};
    neu.sa_handler = schreibeSignal;
    sigemptyset(&neu.sa_mask);
    neu.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &neu, &alt[i]);
}

Beendesignale::~Beendesignale()
{
    if (paar[0] < 0)
        return;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &alt[i], nullptr);
    delete melder_;
    ::close(paar[0]);
    ::close(paar[1]);
    paar[0] = paar[1] = -1;
}

void Beendesignale::lies()
{
    unsigned char puffer[64];
    // The socket does not block, so read ends the loop once it is empty, and signals that piled up
    // lead to a single call.
    while (::read(paar[1], puffer, sizeof puffer) > 0) {
    }
    beenden_();
}

} // namespace quorvel::ui
