// Level packs as zip archives through libarchive: read through the checks of entpacken.h, written alike.
#include "entpacken.h"
#include "paket.h"

#include "level/datei.h"
#include "level/atomar.h"
#include "nachladen/nachladen.h"

#include <archive.h>
#include <archive_entry.h>

#include <cassert>
#include <memory>

namespace quorvel::paket {
namespace {

using Art = Paketfehler::Art;

// libarchive is opened when a pack is first read or written: the game does not load it (and all
// it needs) before its first frame.
#define ARCHIVFUNKTIONEN(X) \
    X(archive_entry_filetype) \
    X(archive_entry_free) \
    X(archive_entry_hardlink) \
    X(archive_entry_is_encrypted) \
    X(archive_entry_new) \
    X(archive_entry_pathname) \
    X(archive_entry_set_filetype) \
    X(archive_entry_set_mtime) \
    X(archive_entry_set_pathname) \
    X(archive_entry_set_perm) \
    X(archive_entry_set_size) \
    X(archive_entry_symlink) \
    X(archive_error_string) \
    X(archive_read_data) \
    X(archive_read_free) \
    X(archive_read_new) \
    X(archive_read_next_header) \
    X(archive_read_open_memory) \
    X(archive_read_support_format_zip) \
    X(archive_write_close) \
    X(archive_write_data) \
    X(archive_write_free) \
    X(archive_write_header) \
    X(archive_write_new) \
    X(archive_write_open) \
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


struct ArchivFrei {
    void operator()(archive* a) const { la().archive_read_free(a); }
};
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

// An archive's entries through libarchive.
class Archivquelle : public Eintragsquelle {
public:
    explicit Archivquelle(archive* a)
        : a_(a)
    {
    }

    std::variant<std::optional<Eintragskopf>, std::string> naechster() override
    {
        archive_entry* e = nullptr;
        const int stand = la().archive_read_next_header(a_, &e);
        if (stand == ARCHIVE_EOF)
            return std::optional<Eintragskopf>();
        if (stand < ARCHIVE_WARN)
            return fehlertext(a_);
        const char* roh = la().archive_entry_pathname(e);
        Eintragskopf kopf{roh ? roh : "", Eintragskopf::Art::Datei, la().archive_entry_is_encrypted(e) != 0};
        const auto art = la().archive_entry_filetype(e);
        if (art == AE_IFLNK || la().archive_entry_hardlink(e) || la().archive_entry_symlink(e))
            kopf.art = Eintragskopf::Art::Verknuepfung;
        else if (art == AE_IFDIR)
            kopf.art = Eintragskopf::Art::Ordner;
        else if (art != AE_IFREG)
            kopf.art = Eintragskopf::Art::Sonstiges;
        return kopf;
    }

    std::variant<std::size_t, std::string> lies(char* puffer, std::size_t groesse) override
    {
        const la_ssize_t n = la().archive_read_data(a_, puffer, groesse);
        if (n < 0)
            return fehlertext(a_);
        return static_cast<std::size_t>(n);
    }

private:
    archive* a_;
};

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
    if (!oeffneLibarchive())
        return ohneLibarchive(Art::KeinArchiv);
    const std::unique_ptr<archive, ArchivFrei> a(la().archive_read_new());
    if (!a)
        return Paketfehler{Art::KeinArchiv, "out of memory"};
    la().archive_read_support_format_zip(a.get());
    if (la().archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return Paketfehler{Art::KeinArchiv, fehlertext(a.get())};
    Archivquelle quelle(a.get());
    return entpacke(quelle, grenzen);
}

std::variant<Paket, Paketfehler> lesePaketDatei(const std::string& pfad, const Grenzen& grenzen)
{
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad, groesse);
    if (datei.fd() < 0)
        return Paketfehler{Art::KeinArchiv, pfad + " is no file that can be read"};
    if (groesse > grenzen.bytesGesamt)
        return Paketfehler{Art::DateiZuGross, std::to_string(grenzen.bytesGesamt)};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(groesse));
    if (liesAb(datei.fd(), bytes) != bytes.size())
        return Paketfehler{Art::KeinArchiv, pfad + " can't be read whole"};
    return lesePaket(bytes, grenzen);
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
        la().archive_write_set_options(a.get(), "zip:compression=deflate") != ARCHIVE_OK ||
        la().archive_write_open(a.get(), &ziel, nullptr, haengeAn, nullptr) != ARCHIVE_OK)
        return Paketfehler{Art::Schreiben, a ? fehlertext(a.get()) : "out of memory"};
    for (const Eintrag* d : dateien) {
        const std::unique_ptr<archive_entry, EintragFrei> e(la().archive_entry_new());
        la().archive_entry_set_pathname(e.get(), d->name.c_str());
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
