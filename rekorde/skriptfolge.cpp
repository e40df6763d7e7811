// A replay script read whole and handed out step by step: a menu command, or one timer period with its keys.
#include "skriptfolge.h"

#include "level/datei.h"

#include <cerrno>
#include <cstring>
#include <variant>

namespace quorvel::rekorde {

Skriptfolge::Skriptfolge(std::vector<skript::Skriptbefehl> befehle, std::filesystem::path ordner)
    : befehle_(std::move(befehle))
    , ordner_(std::move(ordner))
{
    // Only timer periods count towards prozent(); menu commands don't move it.
    for (const skript::Skriptbefehl& b : befehle_)
        if (!b.menue)
            perioden_ += b.perioden;
}

std::optional<skript::Skriptbefehl> Skriptfolge::naechster()
{
    if (amEnde())
        return std::nullopt;
    // A copy, because perioden and the path are changed for the caller while the stored command
    // must keep its full count for the comparison below.
    skript::Skriptbefehl befehl = befehle_[index_];
    if (!befehl.menue) {
        befehl.perioden = 1;
        ++gespielt_;
        // For "tick 3" the first two calls return here with periode_ at 1 and 2 and index_
        // unchanged; the third falls through, moves on to the next command and resets periode_.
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
    std::vector<skript::Skriptbefehl> befehle;
    long nummer = 1;
    while (!text.empty()) {
        // A last line without a newline is taken whole, and a newline at the very end adds no
        // further line.
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        const skript::Skriptzeile gelesen = skript::leseZeile(zeile);
        // The first faulty line ends the reading, and no partial script is returned. A line that
        // yields neither a reason nor a command is skipped but still counted, so the number
        // matches the file.
        if (const auto* grund = std::get_if<std::string>(&gelesen))
            return {std::nullopt, std::string(name) + ":" + std::to_string(nummer) + ": " + *grund, nummer};
        if (const auto* befehl = std::get_if<skript::Skriptbefehl>(&gelesen))
            befehle.push_back(*befehl);
        ++nummer;
    }
    return {Skriptfolge(std::move(befehle), ordner), {}};
}

std::optional<std::string> leseSkriptdatei(const std::filesystem::path& pfad, std::string& fehler)
{
    Dateiinhalt inhalt = leseDatei(pfad.string(), Skriptfolge::MaxGroesse);
    // The move is spelled out because a member of a local is not moved by itself on return; fehler
    // stays untouched on success.
    if (inhalt.fehler == Dateiinhalt::Fehler::Keiner)
        return std::move(inhalt.bytes);
    fehler = inhalt.fehler == Dateiinhalt::Fehler::ZuGross ? "script '" + pfad.string() + "' is too long"
                                                            : "cannot read script '" + pfad.string() + "'";
    return std::nullopt;
}

} // namespace quorvel::rekorde
