// A shared library opened when it is first needed (dlopen), not when the program starts.
#pragma once

#include <dlfcn.h>

#include <optional>

// The functions of a library as a struct of pointers, declared from the library's own header, and
// the function that opens the library once:
//
//   #define ARCHIVFUNKTIONEN(X) X(archive_read_new) X(archive_read_free)
//   QV_NACHLADEN_BIBLIOTHEK(Libarchive, "libarchive.so.13", ARCHIVFUNKTIONEN)
//   ... if (const std::optional<Libarchive>& la = oeffneLibarchive()) la->archive_read_new();
//
// The program is then not linked against the library (only compiled with its header), so that the
// dynamic loader does not load it, with all it needs, before the first frame.
#define QV_NACHLADEN_FELD(name) decltype(&::name) name = nullptr;
#define QV_NACHLADEN_HOLE(name) (b.name = reinterpret_cast<decltype(b.name)>(dlsym(h, #name))) != nullptr &&
#define QV_NACHLADEN_BIBLIOTHEK(Name, soname, FUNKTIONEN)                                                     \
    struct Name {                                                                                           \
        FUNKTIONEN(QV_NACHLADEN_FELD)                                                                       \
    };                                                                                                      \
    inline const std::optional<Name>& oeffne##Name()                                                        \
    {                                                                                                       \
        static const std::optional<Name> b =                                                                \
            ::quorvel::nachladen::lade<Name>(soname, [](void* h, Name& b) { return FUNKTIONEN(QV_NACHLADEN_HOLE) true; }); \
        return b;                                                                                           \
    }

namespace quorvel::nachladen {

// Opens the library by its soname and fills the struct; nothing when the library or one of its
// functions is missing (the library is then closed again). `holen(handle, struct)` says whether
// every function was found. A library already in the process (linked by a test, say) is the same
// instance.
template <typename Funktionen, typename Holen>
std::optional<Funktionen> lade(const char* soname, Holen holen)
{
    void* const h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return std::nullopt;
    Funktionen b;
    if (!holen(h, b)) {
        dlclose(h);
        return std::nullopt;
    }
    return b; // stays open for the rest of the program
}

} // namespace quorvel::nachladen
