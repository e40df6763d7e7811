// A level pack the page unpacked: its entries as the browser read them, checked and installed by the packs' own rules.
#pragma once

#include "paket/entpacken.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::web {

// The entries in archive order, handed to the packs' checks as any archive's would be.
class Paketaufnahme : public paket::Eintragsquelle {
public:
    void nimm(paket::Eintragskopf kopf, std::string bytes);
    // The archive broke after the entries so far: the reason, as the unpacking gave it.
    void brich(std::string grund) { grund_ = std::move(grund); }

    std::variant<std::optional<paket::Eintragskopf>, std::string> naechster() override;
    std::variant<std::size_t, std::string> lies(char* puffer, std::size_t groesse) override;

private:
    struct Eintrag {
        paket::Eintragskopf kopf;
        std::string bytes;
    };
    std::vector<Eintrag> eintraege_;
    std::optional<std::string> grund_;
    std::size_t naechster_ = 0; // the entry naechster() gives next
    std::size_t gelesen_ = 0;   // bytes of the current entry (naechster_ - 1) given out
};

// The pack checked and installed into the player's folder of levels (a folder of its own there).
// The page's JSON: {"meldung", "name", "ordner", "level": [paths]} when installed, "meldung" the
// German pattern of the message (%1 the name, %2 the folder, %n the number of levels); else
// {"fehler": {"kopf", "muster", "detail"}}: the German patterns above the reason (%1 the pack's
// file name) and of the reason (%1 the detail). dateigroesse: the pack file's, refused beyond
// the limits before anything was unpacked.
std::string installierePaket(Paketaufnahme& aufnahme, std::uint64_t dateigroesse, const std::filesystem::path& eigene,
                             const paket::Grenzen& grenzen = {});

// The limits the page keeps to while it unpacks, as JSON: {"eintraege", "bytesJeEintrag", "bytesGesamt"}.
std::string paketgrenzenJson(const paket::Grenzen& grenzen = {});

} // namespace quorvel::web
