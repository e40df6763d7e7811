// Playing a replay script through the game and printing the state after every step.
#include "lauf.h"

#include "json.h"

#include "game/spiel.h"
#include "skript/skript.h"

#include <filesystem>
#include <variant>
#include <vector>

namespace quorvel::replay {
namespace {

// The world of a replay: boxes close at once, the freeze takes no time, keys
// and the file dialog come from the script, and everything seen is an event.
class ReplayUmgebung final : public DateiUmgebung {
public:
    explicit ReplayUmgebung(const BildLader& lader)
        : DateiUmgebung(lader)
    {
    }

    // Like the other overrides that report something, this only appends, so the events stand in
    // the order the game raised them.
    void spieleKlang(Klang klang) override { ereignisse.push_back("sound " + std::to_string(zeileVon(klang).nummer)); }
    void zeigeExplosion() override { ereignisse.push_back("explosion"); }
    void friere(int millisekunden) override { ereignisse.push_back("freeze " + std::to_string(millisekunden)); }
    void zeigeMeldung(const std::string& text) override { ereignisse.push_back("message " + text); }
    void zeigeGewinnfenster() override { ereignisse.push_back("win window"); }
    void zeigeFehler(const std::string& text) override { ereignisse.push_back("error " + text); }
    bool gedrueckt(Pfeil pfeil) override { return tasten.an(pfeil); }
    std::optional<std::string> waehleLevel() override { return dialog; }
    // Nothing to do: spieleSkript itself stops after Befehl::Beenden, once that command's state is
    // printed.
    void beende() override {}

    // What happened since the last printed line; drucke empties it.
    std::vector<std::string> ereignisse;
    skript::Tasten tasten;
    // The answer to the next level choice, set before each Levelladen; empty when the command
    // names no path.
    std::optional<std::string> dialog;
};

// With ordner "spiele", "a.lvl" becomes "spiele/a.lvl", while an absolute path comes back
// unchanged.
std::string imOrdner(const std::string& ordner, const std::string& pfad)
{
    const std::filesystem::path p(pfad);
    if (p.is_absolute() || ordner.empty())
        return pfad;
    return (std::filesystem::path(ordner) / p).string();
}

} // namespace

// Reads one line at a time and runs it before reading the next, so the states before a faulty line
// are already printed when it ends the run with 2.
int spieleSkript(std::istream& ein, const std::string& skriptName, const std::string& ordner, std::ostream& aus,
                 std::ostream& fehler, const BildLader& lader)
{
    ReplayUmgebung umgebung(lader);
    Spiel spiel(umgebung);
    // Counts the ticks the game really ran, not the periods the script asked for.
    std::int64_t ticks = 0;
    const auto drucke = [&](const skript::Skriptbefehl& befehl) {
        aus << zustandsZeile(skript::wort(befehl), ticks, spiel.zustand(), spiel.anzeige(), umgebung.ereignisse) << '\n';
        // Cleared after printing, so that an event appears in one line of output only.
        umgebung.ereignisse.clear();
    };

    std::string zeile;
    // Counts lines without a command too, so that messages give the line's place in the script.
    for (long nummer = 1;; ++nummer) {
        const skript::Zeilenstand stand = skript::leseSkriptzeile(ein, zeile);
        if (stand == skript::Zeilenstand::Ende)
            break;
        if (stand == skript::Zeilenstand::ZuLang) {
            // Flushed first, so that the states printed so far come before the message where both
            // streams share a terminal.
            aus.flush();
            fehler << skriptName << ':' << nummer << ": the line is longer than " << skript::MaxZeilenLaenge
                   << " bytes\n";
            return 2;
        }
        const skript::Skriptzeile gelesen = skript::leseZeile(zeile);
        if (const auto* grund = std::get_if<std::string>(&gelesen)) {
            aus.flush();
            fehler << skriptName << ':' << nummer << ": " << *grund << '\n';
            return 2;
        }
        const auto* befehl = std::get_if<skript::Skriptbefehl>(&gelesen);
        // Neither an error nor a command: the line prints nothing.
        if (!befehl)
            continue;
        if (!befehl->menue) {
            // The keys stay held after these periods, until the next period command replaces them.
            umgebung.tasten = befehl->tasten;
            for (std::int64_t i = 0; i < befehl->perioden; ++i) {
                // Asked anew in each period, as a tick can stop the timer: if the second of three
                // periods does, three lines are still printed but ticks grows by 2.
                if (spiel.anzeige().timerAn) {
                    spiel.tick();
                    ++ticks;
                }
                drucke(*befehl);
            }
            continue;
        }
        if (*befehl->menue == Befehl::Levelladen)
            umgebung.dialog = befehl->pfad ? std::optional(imOrdner(ordner, *befehl->pfad)) : std::nullopt;
        spiel.fuehreAus(*befehl->menue);
        drucke(*befehl);
        if (*befehl->menue == Befehl::Beenden)
            return 0;
    }
    // The loop also ends when reading fails; badbit tells that from the plain end of the script,
    // which leaves it unset.
    if (ein.bad()) {
        aus.flush();
        fehler << skriptName << ": cannot read the script\n";
        return 2;
    }
    return 0;
}

} // namespace quorvel::replay
