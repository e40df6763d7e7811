// "Level teilen": a level pack made of level files on disk, each with its picture and its winning and par scripts.
#pragma once

#include "paket/paket.h"

#include <string>
#include <variant>
#include <vector>

namespace quorvel::editor {

// Why a pack could not be made.
struct Paketbaufehler {
    enum class Art {
        LevelUnlesbar, // a level file can't be read (datei: the level)
        BildFehlt,     // the picture a level names is not there or can't be read (datei: the picture)
        NameDoppelt,   // two levels of one file name (datei: the name)
        Paket,         // the pack itself can't be made or written (paket says why)
    };
    Art art;
    std::string datei;
    paket::Paketfehler paket{paket::Paketfehler::Art::Schreiben, ""};
};

// In English, for the command line.
std::string beschreibe(const Paketbaufehler& fehler);

// The pack of the levels (paths of level files): each level file as it is, its picture under the
// name its Bitmap gives it (a name with a folder becomes the file's own name, and the level's copy
// in the pack names it so; two different pictures of one name get the level's name before them),
// NAME-sieg.txt and NAME-par.txt beside it when they are there and, played through the rules, win
// that level as it is packed (a script of a level edited since, which no longer wins, is left out
// and its file name added to weggelassen). kennung is the folder the pack is installed into
// (paket::kennungAus of the pack file's name); name and autor may be empty.
std::variant<paket::Paket, Paketbaufehler> baueLevelpaket(const std::vector<std::string>& levelPfade,
                                                          const std::string& kennung, const std::string& name,
                                                          const std::string& autor,
                                                          std::vector<std::string>* weggelassen = nullptr);

// The same, written atomically to pfad; its Kennung from pfad's file name.
std::optional<Paketbaufehler> schreibeLevelpaket(const std::string& pfad, const std::vector<std::string>& levelPfade,
                                                 const std::string& name, const std::string& autor,
                                                 std::vector<std::string>* weggelassen = nullptr);

} // namespace quorvel::editor
