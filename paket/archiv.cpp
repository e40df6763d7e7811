// Level packs as zip archives: read by the steps of entpacken.h from memory or a file (zlib inflates), written through libarchive.
#include "entpacken.h"
#include "paket.h"

#include "level/datei.h"
#include "level/atomar.h"
#include "nachladen/nachladen.h"

#include <archive.h>
#include <archive_entry.h>

#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <memory>

namespace quorvel::paket {
namespace {

using Art = Paketfehler::Art;

// libarchive is opened when a pack is first written: the game does not load it (and all
// it needs) before its first frame.
#define ARCHIVFUNKTIONEN(X) \
    X(archive_entry_free) \
    X(archive_entry_new) \
    X(archive_entry_set_filetype) \
    X(archive_entry_set_mtime) \
    X(archive_entry_set_pathname_utf8) \
    X(archive_entry_set_perm) \
    X(archive_entry_set_size) \
    X(archive_error_string) \
    X(archive_write_close) \
    X(archive_write_data) \
    X(archive_write_free) \
    X(archive_write_header) \
    X(archive_write_new) \
    X(archive_write_open) \
    X(archive_write_set_bytes_in_last_block) \
    X(archive_write_set_format_zip) \
    X(archive_write_set_options)
QV_NACHLADEN_BIBLIOTHEK(Libarchive, "libarchive.so.13", ARCHIVFUNKTIONEN)

// Only after a public function has found the library.
const Libarchive& la()
{
    assert(oeffneLibarchive());
    return *oeffneLibarchive();
}

// The error when libarchive can't be opened.
Paketfehler ohneLibarchive(Paketfehler::Art art)
{
    return Paketfehler{art, "libarchive (libarchive.so.13) can't be loaded"};
}


struct SchreiberFrei {
    void operator()(archive* a) const { la().archive_write_free(a); }
};
struct EintragFrei {
    void operator()(archive_entry* e) const { la().archive_entry_free(e); }
};

std::string fehlertext(archive* a)
{
    const char* text = la().archive_error_string(a);
    return text ? text : "unreadable";
}

// A pack read by the reader's steps: lies(versatz, ziel) fills ziel from that place of the archive, or
// says it can't. Deflated entries are inflated by zlib (raw deflate), one piece at a time.
template <class Lies>
std::variant<Paket, Paketfehler> liesSchritte(std::uint64_t groesse, const Grenzen& grenzen, Lies&& lies)
{
    using Schritt = Paketleser::Schritt;
    Paketleser leser(groesse, grenzen);
    std::vector<std::uint8_t> puffer;
    std::array<std::uint8_t, 1 << 16> gepackt{}, entpackt{};
    const auto unlesbar = [] { return Paketfehler{Art::KeinArchiv, "the file can't be read whole"}; };
    for (;;) {
        const Schritt s = leser.schritt();
        if (s.art == Schritt::Art::Fertig)
            return leser.ergebnis();
        if (s.art == Schritt::Art::Lesen) {
            puffer.resize(static_cast<std::size_t>(s.bereich.laenge));
            if (!lies(s.bereich.versatz, std::span(puffer)))
                return unlesbar();
            leser.nimm(puffer);
            continue;
        }
        const bool gespeichert = s.methode == 0;
        z_stream z{};
        if (!gespeichert && ::inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return Paketfehler{Art::KeinArchiv, "out of memory"};
        const auto willMehr = [&leser] { return leser.schritt().art == Schritt::Art::Entpacken; };
        bool streamEnde = false, fehler = false;
        std::uint64_t o = 0;
        while (o < s.bereich.laenge && willMehr() && !fehler) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(gepackt.size(), s.bereich.laenge - o));
            if (!lies(s.bereich.versatz + o, std::span(gepackt.data(), n))) {
                if (!gespeichert)
                    ::inflateEnd(&z);
                return unlesbar();
            }
            o += n;
            if (gespeichert) {
                leser.nimm({gepackt.data(), n});
                continue;
            }
            fehler = streamEnde; // bytes after the deflated stream's end
            z.next_in = gepackt.data();
            z.avail_in = static_cast<uInt>(n);
            while (!fehler && !streamEnde && willMehr() && (z.avail_in > 0 || z.avail_out == 0)) {
                z.next_out = entpackt.data();
                z.avail_out = static_cast<uInt>(entpackt.size());
                const int stand = ::inflate(&z, Z_NO_FLUSH);
                streamEnde = stand == Z_STREAM_END;
                fehler = stand != Z_OK && stand != Z_STREAM_END && stand != Z_BUF_ERROR;
                if (!fehler)
                    leser.nimm({entpackt.data(), entpackt.size() - z.avail_out});
            }
            fehler = fehler || (streamEnde && z.avail_in > 0);
        }
        if (!gespeichert)
            ::inflateEnd(&z);
        if (!willMehr())
            continue;
        if (fehler || (!gespeichert && !streamEnde))
            leser.kaputt();
        else
            leser.ende();
    }
}

la_ssize_t haengeAn(archive*, void* ziel, const void* bytes, size_t anzahl)
{
    static_cast<std::string*>(ziel)->append(static_cast<const char*>(bytes), anzahl);
    return static_cast<la_ssize_t>(anzahl);
}

// Every entry bears this date (2000-01-01), so that the same pack gives the same bytes.
constexpr time_t Datum = 946684800;

} // namespace

std::variant<Paket, Paketfehler> lesePaket(std::span<const std::uint8_t> bytes, const Grenzen& grenzen)
{
    return liesSchritte(bytes.size(), grenzen, [bytes](std::uint64_t versatz, std::span<std::uint8_t> ziel) {
        if (versatz > bytes.size() || ziel.size() > bytes.size() - versatz)
            return false;
        std::copy_n(bytes.data() + versatz, ziel.size(), ziel.data());
        return true;
    });
}

std::variant<Paket, Paketfehler> lesePaketDatei(const std::string& pfad, const Grenzen& grenzen)
{
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad, groesse);
    if (datei.fd() < 0)
        return Paketfehler{Art::KeinArchiv, pfad + " is no file that can be read"};
    // Read where the steps ask, never the whole file at once: a pack of too many entries is refused
    // by its end record alone.
    return liesSchritte(groesse, grenzen, [&datei](std::uint64_t versatz, std::span<std::uint8_t> ziel) {
        std::size_t gelesen = 0;
        while (gelesen < ziel.size()) {
            const ssize_t n = ::pread(datei.fd(), ziel.data() + gelesen, ziel.size() - gelesen,
                                      static_cast<off_t>(versatz + gelesen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            gelesen += static_cast<std::size_t>(n);
        }
        return true;
    });
}

std::variant<std::string, Paketfehler> schreibePaket(const Paket& paket)
{
    std::vector<const Eintrag*> dateien;
    const Eintrag manifest{std::string(ManifestName), manifestText(paket.manifest)};
    dateien.push_back(&manifest);
    for (const Eintrag& e : paket.eintraege) {
        if (!istEintragsname(e.name))
            return Paketfehler{Art::Dateiname, e.name};
        dateien.push_back(&e);
    }
    if (!oeffneLibarchive())
        return ohneLibarchive(Art::Schreiben);
    std::string ziel;
    const std::unique_ptr<archive, SchreiberFrei> a(la().archive_write_new());
    if (!a || la().archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        // Names as UTF-8, flagged so (general purpose bit 11).
        la().archive_write_set_options(a.get(), "zip:compression=deflate,zip:hdrcharset=UTF-8") != ARCHIVE_OK ||
        la().archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK || // no zeros after the end record
        la().archive_write_open(a.get(), &ziel, nullptr, haengeAn, nullptr) != ARCHIVE_OK)
        return Paketfehler{Art::Schreiben, a ? fehlertext(a.get()) : "out of memory"};
    for (const Eintrag* d : dateien) {
        const std::unique_ptr<archive_entry, EintragFrei> e(la().archive_entry_new());
        la().archive_entry_set_pathname_utf8(e.get(), d->name.c_str());
        la().archive_entry_set_filetype(e.get(), AE_IFREG);
        la().archive_entry_set_perm(e.get(), 0644);
        la().archive_entry_set_size(e.get(), static_cast<la_int64_t>(d->bytes.size()));
        la().archive_entry_set_mtime(e.get(), Datum, 0);
        if (la().archive_write_header(a.get(), e.get()) != ARCHIVE_OK ||
            la().archive_write_data(a.get(), d->bytes.data(), d->bytes.size()) != static_cast<la_ssize_t>(d->bytes.size()))
            return Paketfehler{Art::Schreiben, fehlertext(a.get())};
    }
    if (la().archive_write_close(a.get()) != ARCHIVE_OK)
        return Paketfehler{Art::Schreiben, fehlertext(a.get())};
    // What this program writes, it must read: the same checks, the same pack.
    const std::span<const std::uint8_t> geschrieben(reinterpret_cast<const std::uint8_t*>(ziel.data()), ziel.size());
    std::variant<Paket, Paketfehler> gelesen = lesePaket(geschrieben);
    if (auto* f = std::get_if<Paketfehler>(&gelesen))
        return *f;
    return ziel;
}

std::optional<Paketfehler> schreibePaketDatei(const std::string& pfad, const Paket& paket)
{
    std::variant<std::string, Paketfehler> bytes = schreibePaket(paket);
    if (auto* f = std::get_if<Paketfehler>(&bytes))
        return *f;
    if (const std::optional<std::string> grund = schreibeAtomar(pfad, std::get<std::string>(bytes)))
        return Paketfehler{Art::Schreiben, *grund};
    return std::nullopt;
}

} // namespace quorvel::paket
