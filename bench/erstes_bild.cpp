// quorvel-erstes-bild: starts a program under X and prints the milliseconds until its window of the given title is mapped.
//
//   quorvel-erstes-bild TITLE PROGRAM [ARGUMENTS...]
//
// Prints two numbers: the wall-clock milliseconds from just before the program is started to the
// X server reporting the window mapped (MapNotify on the root window: no window manager runs under
// Xvfb), and the milliseconds of CPU the program's threads had used by then (from
// /proc/PID/task/*/schedstat; less swayed by other work on the machine). The program is then ended
// with SIGTERM. Exit status 1 when it ends or takes 30 s without such a window.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

double jetztMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The window's name: _NET_WM_NAME, else WM_NAME.
std::string nameVon(xcb_connection_t* x, xcb_window_t fenster)
{
    const auto atom = [x](const char* name) {
        const xcb_intern_atom_cookie_t c = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(xcb_intern_atom_reply(x, c, nullptr),
                                                                               &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    for (const xcb_atom_t eigenschaft : {atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
        const xcb_get_property_cookie_t c = xcb_get_property(x, 0, fenster, eigenschaft, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(xcb_get_property_reply(x, c, nullptr),
                                                                                &std::free);
        if (r && xcb_get_property_value_length(r.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                               static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
    }
    return {};
}

// The CPU time the process's threads have used, in milliseconds.
double cpuMs(pid_t prozess)
{
    const std::string ordner = "/proc/" + std::to_string(prozess) + "/task";
    DIR* faeden = opendir(ordner.c_str());
    if (!faeden)
        return 0;
    double summe = 0;
    while (const dirent* e = readdir(faeden)) {
        if (e->d_name[0] == '.')
            continue;
        if (std::FILE* f = std::fopen((ordner + "/" + e->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(f, "%llu", &ns) == 1)
                summe += static_cast<double>(ns) / 1e6;
            std::fclose(f);
        }
    }
    closedir(faeden);
    return summe;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string titel = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, bildschirm->root, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    const double beginn = jetztMs();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 1;
    pollfd warten{xcb_get_file_descriptor(x), POLLIN, 0};
    while (jetztMs() - beginn < 30000) {
        xcb_generic_event_t* ereignis = xcb_poll_for_event(x);
        if (!ereignis) {
            if (waitpid(kind, nullptr, WNOHANG) == kind) {
                std::fprintf(stderr, "%s ended before its window showed\n", argv[2]);
                return 1;
            }
            poll(&warten, 1, 50);
            continue;
        }
        const bool abgebildet = (ereignis->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t fenster = reinterpret_cast<xcb_map_notify_event_t*>(ereignis)->window;
        std::free(ereignis);
        if (abgebildet && nameVon(x, fenster) == titel) {
            const double wand = jetztMs() - beginn;
            std::printf("%.1f %.1f\n", wand, cpuMs(kind));
            status = 0;
            break;
        }
    }
    if (status != 0)
        std::fprintf(stderr, "no window \"%s\" within 30 s\n", titel.c_str());
    kill(kind, SIGTERM);
    waitpid(kind, nullptr, 0);
    xcb_disconnect(x);
    return status;
}
