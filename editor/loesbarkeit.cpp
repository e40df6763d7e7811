// Proving a level winnable: the winning script's text, and reading the keys back from it.
#include "loesbarkeit.h"

namespace quorvel::editor {

std::string siegSkript(const std::string& levelName, const std::vector<Tastenschritt>& folge)
{
    // The file's own text is two parts joined: one heading line ending in a newline, then whatever
    // flugZeilen makes of the same level name and keys.
    return "# Flies the whole route of " + levelName + " and wins (found by quorvel-editor).\n" +
           skript::flugZeilen(levelName, folge);
}

std::variant<std::vector<Tastenschritt>, std::string> leseSiegFolge(std::string_view skript)
{
    std::vector<Tastenschritt> folge;
    bool gestartet = false;
    // nummer counts every line, also those that hold no command, so a message names the line as a
    // text editor shows it. A newline at the very end makes no extra line.
    for (int nummer = 1; !skript.empty(); ++nummer) {
        const std::size_t ende = skript.find('\n');
        const std::string_view zeile = skript.substr(0, ende);
        // A last line without a newline gives npos; ende + 1 would then wrap to 0, remove nothing
        // and loop forever.
        skript.remove_prefix(ende == std::string_view::npos ? skript.size() : ende + 1);
        const skript::Skriptzeile gelesen = skript::leseZeile(zeile);
        if (const auto* fehler = std::get_if<std::string>(&gelesen))
            return "line " + std::to_string(nummer) + ": " + *fehler;
        const auto* befehl = std::get_if<skript::Skriptbefehl>(&gelesen);
        // Neither an error nor a command: skipped, but still counted.
        if (!befehl)
            continue;
        if (!befehl->menue) {
            if (!gestartet)
                return "line " + std::to_string(nummer) + ": 'tick' before 'start'";
            folge.push_back({befehl->tasten, befehl->perioden});
        } else if (*befehl->menue == Befehl::Levelladen) {
            // Before "start" a load is accepted without comparing its level name, and may be
            // absent.
            if (gestartet)
                return "line " + std::to_string(nummer) + ": 'load' after 'start'";
        } else if (*befehl->menue == Befehl::Spielstarten) {
            gestartet = true;
        } else {
            return "line " + std::to_string(nummer) + ": '" + std::string(skript::wort(*befehl)) + "' in a winning flight";
        }
    }
    // A "start" with no ticks after it passes and gives an empty folge.
    if (!gestartet)
        return std::string("no 'start'");
    return folge;
}

} // namespace quorvel::editor
