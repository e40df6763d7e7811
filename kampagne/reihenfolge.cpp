// The playing order of a folder of levels: its file kampagne.txt, one level's base name per line.
#include "reihenfolge.h"

#include "level/datei.h"
#include "level/kampagne.h"

#include <map>
#include <system_error>

namespace quorvel::kampagne {

bool istLeveldatei(const std::filesystem::path& pfad)
{
    const std::string endung = pfad.extension().string();
    return endung.size() == 3 && endung[0] == '.' && (endung[1] | 0x20) == 'q' && (endung[2] | 0x20) == 'v';
}

std::vector<std::filesystem::path> levelsInOrdner(const std::filesystem::path& ordner)
{
    // Every level file of the folder by file name; its base name finds it for the order.
    std::map<std::string, std::filesystem::path> dateien;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::filesystem::path& p = it->path();
        std::error_code artFehler;
        if (p.filename().string().starts_with('.') || !istLeveldatei(p) || !it->is_regular_file(artFehler))
            continue;
        dateien.emplace(p.filename().string(), p);
    }
    std::vector<std::filesystem::path> liste;
    const std::string text = leseDatei((ordner / Reihenfolgedatei).string(), MaxKampagnendatei).bytes;
    for (const Kampagnenzeile& zeile : leseKampagnenliste(text).level) {
        const std::string& name = zeile.name;
        // "01-weite" names 01-weite.qv, or 01-weite.QV; a name with its ending names that file.
        auto it = dateien.find(name + ".qv");
        for (auto kandidat = dateien.begin(); it == dateien.end() && kandidat != dateien.end(); ++kandidat)
            if (kandidat->second.stem().string() == name || kandidat->first == name)
                it = kandidat;
        if (it == dateien.end())
            continue;
        liste.push_back(it->second);
        dateien.erase(it);
    }
    for (auto& [name, pfad] : dateien)
        liste.push_back(std::move(pfad));
    return liste;
}

} // namespace quorvel::kampagne
