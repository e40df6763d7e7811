// Unpacking a level pack step by step, fed by whoever reads its bytes: the central directory decides what the archive holds, every entry checked before its bytes are kept, within the limits.
#include "entpacken.h"

#include "level/bildpfad.h"
#include "level/levelleser.h"

#include <algorithm>
#include <set>

namespace quorvel::paket {
namespace {

using Art = Paketfehler::Art;

static_assert(ManifestName == PaketManifest, "a level beside the manifest is known as a pack's by its name");

// Why an entry of this name and kind may not be unpacked; nothing when it may.
std::optional<Art> pruefeEintrag(const Zipeintrag& e)
{
    // The order of the checks picks the refusal: "a/../b" is reported as Aufwaerts before the
    // folder check sees its slash, and a link named "a/b" as Verknuepfung, not Unterordner.
    const std::string_view pfad = e.name;
    if (pfad.starts_with('/') || pfad.starts_with('\\') || (pfad.size() >= 2 && pfad[1] == ':'))
        return Art::Absolut;
    // Compares whole components, split at either slash: "a/../b" yields "a", then "..", and is
    // refused, while "..a" passes this loop. At the last component ende is npos, so all of rest is
    // dropped; ende + 1 would wrap to 0 there and the loop would not end.
    for (std::string_view rest = pfad; !rest.empty();) {
        const std::size_t ende = rest.find_first_of("/\\");
        if (rest.substr(0, ende) == "..")
            return Art::Aufwaerts;
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    }
    if (e.art == Zipeintrag::Art::Verknuepfung)
        return Art::Verknuepfung;
    if (e.art == Zipeintrag::Art::Ordner || pfad.find_first_of("/\\") != std::string_view::npos)
        return Art::Unterordner;
    if (e.art != Zipeintrag::Art::Datei)
        return Art::Geraet;
    if (!istEintragsname(pfad))
        return Art::Dateiname;
    if (e.verschluesselt)
        return Art::Verschluesselt;
    return std::nullopt;
}

// The names a level brings along: its picture and its two scripts.
std::set<std::string> zugehoerige(const Paket& paket)
{
    // Allowed names, not required ones: schliesseAb() insists on levels and pictures itself, so a
    // missing script is no error. For "a.qv" the set gains "a.qv", its picture if it names one,
    // "a-sieg.txt" and "a-par.txt".
    std::set<std::string> namen{std::string(ManifestName)};
    for (const Paketlevel& l : paket.manifest.level) {
        namen.insert(l.datei);
        if (const Eintrag* level = paket.eintrag(l.datei); level && !bildname(*level).empty())
            namen.insert(bildname(*level));
        const std::string stamm = l.datei.substr(0, l.datei.size() - 3); // without ".qv"
        namen.insert(stamm + "-sieg.txt");
        namen.insert(stamm + "-par.txt");
    }
    return namen;
}

} // namespace

std::string bildname(const Eintrag& level) { return leseLevelInhalt(level.bytes).bitmap; }

// The first request is the file's tail, where a zip keeps its end record. A file shorter than
// MaxSchluss is asked for whole, from offset 0. One over the limit is Fertig at once, so a caller
// must look at schritt() before reading.
Paketleser::Paketleser(std::uint64_t dateigroesse, const Grenzen& grenzen)
    : dateigroesse_(dateigroesse)
    , grenzen_(grenzen)
{
    if (dateigroesse_ > grenzen_.bytesGesamt)
        lehneAb({Art::DateiZuGross, std::to_string(grenzen_.bytesGesamt)});
    else
        schritt_ = {Schritt::Art::Lesen, {dateigroesse_ - std::min(dateigroesse_, MaxSchluss), std::min(dateigroesse_, MaxSchluss)}};
}

void Paketleser::lehneAb(Paketfehler fehler)
{
    // The first refusal stays; a later one doesn't replace it.
    if (!fehler_)
        fehler_ = std::move(fehler);
    stufe_ = Stufe::Fertig;
    schritt_ = {Schritt::Art::Fertig, {}};
    bytes_.clear();
}

// What the bytes mean depends on stufe_ alone. The other stages take one whole block, Daten takes
// pieces, and Fertig ignores them, so pieces that still arrive after a refusal do no harm.
void Paketleser::nimm(std::span<const std::uint8_t> bytes)
{
    switch (stufe_) {
    case Stufe::Schluss: {
        std::variant<Endsatz, Paketfehler> endsatz = leseEndsatz(bytes, dateigroesse_, grenzen_);
        if (auto* f = std::get_if<Paketfehler>(&endsatz))
            return lehneAb(std::move(*f));
        endsatz_ = std::get<Endsatz>(endsatz);
        stufe_ = Stufe::Verzeichnis;
        schritt_ = {Schritt::Art::Lesen, endsatz_.verzeichnis};
        return;
    }
    case Stufe::Verzeichnis: return nimmVerzeichnis(bytes);
    case Stufe::Kopf: return nimmKopf(bytes);
    case Stufe::Daten: {
        const Zipeintrag& e = eintraege_[aktuell_];
        // Checked before appending, so bytes_ never outgrows the size in the directory: with 90 of
        // 100 bytes held, a piece of 20 is refused. Too few bytes show only in ende().
        if (bytes_.size() + bytes.size() > e.ungepackt)
            return lehneAb({Art::KeinArchiv, e.name + ": CRC or size mismatch"});
        bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        crc_ = crc32(crc_, bytes);
        return;
    }
    case Stufe::Fertig: return;
    }
}

void Paketleser::nimmVerzeichnis(std::span<const std::uint8_t> bytes)
{
    std::variant<std::vector<Zipeintrag>, Paketfehler> gelesen = leseVerzeichnis(bytes, endsatz_);
    if (auto* f = std::get_if<Paketfehler>(&gelesen))
        return lehneAb(std::move(*f));
    // Moved into the member before the loop, because namen holds views into these entries' names;
    // eintraege_ must not change while it is in use.
    eintraege_ = std::get<std::vector<Zipeintrag>>(std::move(gelesen));
    // Every entry checked before any bytes are read: its name and kind, its method, its sizes.
    std::set<std::string_view> namen;
    std::uint64_t gesamt = 0;
    for (const Zipeintrag& e : eintraege_) {
        if (const std::optional<Art> art = pruefeEintrag(e))
            return lehneAb({*art, e.name});
        if (!namen.insert(e.name).second)
            return lehneAb({Art::Doppelt, e.name});
        // Only a lower bound: where the data really begins is known once the local header is read,
        // and nimmKopf() then checks the true end.
        if (e.lokal + LokalerKopfFest + e.name.size() > endsatz_.verzeichnis.versatz)
            return lehneAb({Art::KeinArchiv, e.name + ": no local header where the central directory says"});
        // The caller inflates whatever isn't method 0, so any other method has to be stopped here.
        if (e.methode != 0 && e.methode != 8)
            return lehneAb({Art::KeinArchiv, e.name + ": compression method " + std::to_string(e.methode) + " is not read"});
        if (e.methode == 0 && e.gepackt != e.ungepackt)
            return lehneAb({Art::KeinArchiv, e.name + ": stored, yet of two sizes"});
        if (e.ungepackt > grenzen_.bytesJeEintrag)
            return lehneAb({Art::EintragZuGross, e.name});
        // Added only after the entry's own limit held, and compared after each addition: with a
        // limit of 100 in all, entries of 60 and 50 are refused at 110.
        gesamt += e.ungepackt;
        if (gesamt > grenzen_.bytesGesamt)
            return lehneAb({Art::ZuGross, std::to_string(grenzen_.bytesGesamt)});
    }
    aktuell_ = 0;
    stufe_ = Stufe::Kopf;
    schritt_ = {Schritt::Art::Lesen, {eintraege_[0].lokal, LokalerKopfFest + eintraege_[0].name.size()}};
}

void Paketleser::nimmKopf(std::span<const std::uint8_t> bytes)
{
    const Zipeintrag& e = eintraege_[aktuell_];
    std::variant<Bereich, Paketfehler> daten = pruefeLokalenKopf(bytes, e);
    if (auto* f = std::get_if<Paketfehler>(&daten))
        return lehneAb(std::move(*f));
    const Bereich d = std::get<Bereich>(daten);
    // From the start of the local header to the end of the packed data: a header at 100 with 60
    // bytes of data at 140 gives offset 100, length 100.
    const Bereich eigen{e.lokal, d.versatz + d.laenge - e.lokal};
    if (d.versatz + d.laenge > endsatz_.verzeichnis.versatz)
        return lehneAb({Art::KeinArchiv, e.name + ": its bytes run into the central directory"});
    // Two stretches overlap when one begins inside the other: each entry's beginning against every
    // other's stretch, and its own stretch against every beginning.
    const auto innen = [](std::uint64_t o, const Bereich& b) { return o >= b.versatz && o < b.versatz + b.laenge; };
    for (const Bereich& b : belegt_)
        if (innen(eigen.versatz, b))
            return lehneAb({Art::KeinArchiv, e.name + ": overlaps another entry"});
    // Later entries are known only by their beginnings as yet. If this entry begins inside a later
    // one's stretch, that is found when the later one's turn comes.
    for (std::size_t j = 0; j < eintraege_.size(); ++j)
        if (j != aktuell_ && innen(eintraege_[j].lokal, eigen))
            return lehneAb({Art::KeinArchiv, e.name + ": overlaps another entry"});
    belegt_.push_back(eigen);
    bytes_.clear();
    bytes_.reserve(e.ungepackt); // within the limits: checked with the directory
    // The checksum runs on from piece to piece, so it doesn't matter how the caller cuts them. An
    // empty entry keeps 0, which is the CRC-32 of no bytes.
    crc_ = 0;
    stufe_ = Stufe::Daten;
    schritt_ = {Schritt::Art::Entpacken, d, e.methode};
}

void Paketleser::ende()
{
    // After a refusal within the data the stage is already Fertig, and a closing call changes
    // nothing.
    if (stufe_ != Stufe::Daten)
        return;
    const Zipeintrag& e = eintraege_[aktuell_];
    if (bytes_.size() != e.ungepackt || crc_ != e.crc)
        return lehneAb({Art::KeinArchiv, e.name + ": CRC or size mismatch"});
    // The manifest is kept out of paket_.eintraege; schreibePaket() and the installation write it
    // anew from paket_.manifest.
    if (e.name == ManifestName)
        manifest_ = std::move(bytes_);
    else
        paket_.eintraege.push_back({e.name, std::move(bytes_)});
    bytes_ = {};
    naechsterEintrag();
}

void Paketleser::kaputt()
{
    if (stufe_ == Stufe::Daten)
        lehneAb({Art::KeinArchiv, eintraege_[aktuell_].name + ": broken deflate data"});
}

void Paketleser::naechsterEintrag()
{
    if (++aktuell_ < eintraege_.size()) {
        stufe_ = Stufe::Kopf;
        schritt_ = {Schritt::Art::Lesen, {eintraege_[aktuell_].lokal, LokalerKopfFest + eintraege_[aktuell_].name.size()}};
        return;
    }
    schliesseAb();
}

// The manifest and what it names: its levels there with their pictures, and nothing else in the pack.
void Paketleser::schliesseAb()
{
    // Set before the checks, so the reader is finished whether they pass or not; a refusal below
    // only adds fehler_.
    stufe_ = Stufe::Fertig;
    schritt_ = {Schritt::Art::Fertig, {}};
    // Tells a missing manifest from an empty one, which goes on to leseManifest().
    if (!manifest_)
        return lehneAb({Art::KeinManifest, ""});
    std::variant<Manifest, Paketfehler> gelesen = leseManifest(*manifest_, grenzen_);
    if (auto* f = std::get_if<Paketfehler>(&gelesen))
        return lehneAb(std::move(*f));
    paket_.manifest = std::get<Manifest>(std::move(gelesen));
    for (const Paketlevel& l : paket_.manifest.level) {
        const Eintrag* level = paket_.eintrag(l.datei);
        if (!level)
            return lehneAb({Art::LevelFehlt, l.datei});
        const std::string bild = bildname(*level);
        // The refusal names the level, not the picture, as its message expects.
        if (!bild.empty() && !paket_.eintrag(bild))
            return lehneAb({Art::BildFehlt, l.datei});
    }
    // Built only now that each level is known to be there, since the picture names are read from
    // the levels.
    const std::set<std::string> erlaubt = zugehoerige(paket_);
    for (const Eintrag& e : paket_.eintraege)
        if (!erlaubt.contains(e.name))
            return lehneAb({Art::NichtGenannt, e.name});
}

std::variant<Paket, Paketfehler> Paketleser::ergebnis()
{
    if (fehler_)
        return *fehler_;
    if (stufe_ != Stufe::Fertig)
        return Paketfehler{Art::KeinArchiv, "the archive was not read to its end"};
    // Moves the pack out, so take it once; a refusal is copied and can be asked for again.
    return std::move(paket_);
}

} // namespace quorvel::paket
