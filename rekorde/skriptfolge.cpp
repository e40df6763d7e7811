// A replay script read whole and handed out step by step: a menu command, or one timer period with its keys.
#include "skriptfolge.h"

#include "level/datei.h"

#include <cerrno>
#include <cstring>
#include <variant>

namespace quorvel::rekorde {

Skriptfolge::Skriptfolge(std::vector<replay::Skriptbefehl> befehle, std::filesystem::path ordner)
    : befehle_(std::move(befehle))
    , ordner_(std::move(ordner))
{
}

std::optional<replay::Skriptbefehl> Skriptfolge::naechster()
{
    if (amEnde())
        return std::nullopt;
    replay::Skriptbefehl befehl = befehle_[index_];
    if (!befehl.menue) {
        befehl.perioden = 1;
        if (++periode_ < befehle_[index_].perioden)
            return befehl;
    } else if (befehl.pfad && std::filesystem::path(*befehl.pfad).is_relative() && !ordner_.empty()) {
        befehl.pfad = (ordner_ / *befehl.pfad).string();
    }
    ++index_;
    periode_ = 0;
    return befehl;
}

GelesenesSkript leseSkript(std::string_view text, std::string_view name, const std::filesystem::path& ordner)
{
    std::vector<replay::Skriptbefehl> befehle;
    long nummer = 1;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        const replay::Zeile gelesen = replay::leseZeile(zeile);
        if (const auto* grund = std::get_if<std::string>(&gelesen))
            return {std::nullopt, std::string(name) + ":" + std::to_string(nummer) + ": " + *grund};
        if (const auto* befehl = std::get_if<replay::Skriptbefehl>(&gelesen))
            befehle.push_back(*befehl);
        ++nummer;
    }
    return {Skriptfolge(std::move(befehle), ordner), {}};
}

std::optional<std::string> leseSkriptdatei(const std::filesystem::path& pfad, std::string& fehler)
{
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad.string(), groesse);
    if (datei.fd() < 0) {
        fehler = "cannot read script '" + pfad.string() + "'";
        return std::nullopt;
    }
    if (groesse > Skriptfolge::MaxGroesse) {
        fehler = "script '" + pfad.string() + "' is too long";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(groesse), '\0');
    const std::size_t gelesen =
        liesAb(datei.fd(), std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (gelesen != text.size()) {
        fehler = "cannot read script '" + pfad.string() + "'";
        return std::nullopt;
    }
    return text;
}

} // namespace quorvel::rekorde
