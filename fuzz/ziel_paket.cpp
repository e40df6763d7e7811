// Fuzz target: any bytes as a level pack, read with small limits, written anew and installed into a folder of its own.
#include "hilfe.h"

#include "paket/installation.h"
#include "paket/paket.h"

#include <cstdint>
#include <filesystem>
#include <variant>

namespace {

using namespace quorvel;
using namespace quorvel::paket;
namespace fs = std::filesystem;

// Small limits, so that an input costs little and a fuzzer reaches them.
Grenzen grenzen()
{
    Grenzen g;
    g.eintraege = 20;
    g.bytesJeEintrag = 1 << 20;
    g.bytesGesamt = 2 << 20;
    g.level = 5;
    return g;
}

// Every path below the folder.
std::size_t zaehle(const fs::path& ordner)
{
    std::size_t n = 0;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it)
        ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    const Grenzen g = grenzen();
    const std::variant<Paket, Paketfehler> gelesen = lesePaket({daten, groesse}, g);
    if (const auto* fehler = std::get_if<Paketfehler>(&gelesen)) {
        QUORVEL_PRUEFE(!beschreibe(*fehler).empty(), "a refusal says why");
        return 0;
    }
    const Paket& paket = std::get<Paket>(gelesen);

    // What was kept obeys the rules it was checked by.
    QUORVEL_PRUEFE(istKennung(paket.manifest.kennung), paket.manifest.kennung);
    QUORVEL_PRUEFE(!paket.manifest.level.empty() && paket.manifest.level.size() <= g.level, "levels");
    QUORVEL_PRUEFE(paket.eintraege.size() < g.eintraege, "entries");
    std::uint64_t bytes = 0;
    for (const Eintrag& e : paket.eintraege) {
        QUORVEL_PRUEFE(istEintragsname(e.name) && e.name != ManifestName, fuzz::zumZeigen(e.name));
        bytes += e.bytes.size();
    }
    QUORVEL_PRUEFE(bytes <= g.bytesGesamt, "bytes");
    for (const Paketlevel& l : paket.manifest.level)
        QUORVEL_PRUEFE(paket.eintrag(l.datei) != nullptr, l.datei);

    // Written anew, it reads the same but for the names the manifest can't hold as they are.
    const std::variant<std::string, Paketfehler> neu = schreibePaket(paket);
    QUORVEL_PRUEFE(std::holds_alternative<std::string>(neu), beschreibe(std::get<Paketfehler>(neu)));
    const std::string& neueBytes = std::get<std::string>(neu);
    const auto wieder = lesePaket({reinterpret_cast<const std::uint8_t*>(neueBytes.data()), neueBytes.size()});
    QUORVEL_PRUEFE(std::holds_alternative<Paket>(wieder), "a pack written anew reads");
    QUORVEL_PRUEFE(std::get<Paket>(wieder).eintraege == paket.eintraege, "the same files");

    // Installed: exactly its files and the manifest in the folder of its Kennung, nothing else.
    const fs::path levels = fuzz::eigenerOrdner().pfad() / "levels";
    const std::variant<Installation, Paketfehler> installiert = installiere(paket, levels);
    QUORVEL_PRUEFE(std::holds_alternative<Installation>(installiert), beschreibe(std::get<Paketfehler>(installiert)));
    QUORVEL_PRUEFE(std::get<Installation>(installiert).ordner == levels / paket.manifest.kennung, "its folder");
    QUORVEL_PRUEFE(zaehle(levels) == paket.eintraege.size() + 2, "its files and the manifest in one folder");
    fs::remove_all(levels);
    return 0;
}
