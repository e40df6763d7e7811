// The menu commands: one row each, looped over by the window's menu, the replay script and the tests.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace quorvel {

enum class Befehl { Levelladen, Spielstarten, Spielabbrechen, Pause, Fortsetzen, Beenden, Ueber };

struct Befehlszeile {
    Befehl befehl;
    std::string_view menue;      // the menu it stands in
    std::string_view titel;      // the item's caption
    std::string_view kuerzel;    // the shortcut as Qt's key sequences write it; empty for none
    std::string_view name;       // the item's name: its member in the replay's "menu", its object name
    std::string_view skriptwort; // its word in a replay script and the replay's "cmd"; empty: none
    bool schaltbar;              // the game enables and disables it; otherwise it is always enabled
    bool anBeimStart;            // enabled when the program starts
};

// In menu order. Adding a command: a row here, its handler in Spiel::fuehreAus (or the window's
// own, for a command of the window), and the window and the replay tool know it.
inline constexpr std::array<Befehlszeile, 7> Befehlstabelle{{
    {Befehl::Levelladen, "Spiel", "Level laden", "Ctrl+L", "Levelladen1", "load", true, true},
    {Befehl::Spielstarten, "Spiel", "Spiel starten", "Ctrl+S", "Spielstarten1", "start", true, false},
    {Befehl::Spielabbrechen, "Spiel", "Spiel abbrechen", "Ctrl+A", "Spielabbrechen1", "abort", true, false},
    {Befehl::Pause, "Spiel", "Pause", "Ctrl+P", "Pause1", "pause", true, false},
    {Befehl::Fortsetzen, "Spiel", "Fortsetzen", "Ctrl+F", "Fortsetzen1", "resume", true, false},
    {Befehl::Beenden, "Spiel", "Beenden", "Ctrl+B", "Beenden1", "quit", false, true},
    {Befehl::Ueber, "Info", "Über....", "", "ber1", "", false, true},
}};

// Every command that the game does not switch is always enabled.
static_assert([] {
    for (const Befehlszeile& zeile : Befehlstabelle)
        if (!zeile.schaltbar && !zeile.anBeimStart)
            return false;
    return true;
}());

constexpr std::size_t index(Befehl befehl) { return static_cast<std::size_t>(befehl); }

constexpr const Befehlszeile& zeileVon(Befehl befehl)
{
    assert(Befehlstabelle[index(befehl)].befehl == befehl);
    return Befehlstabelle[index(befehl)];
}

// Which menu items are enabled; at program start, as the table's anBeimStart says.
class Menue {
public:
    bool an(Befehl befehl) const { return an_[index(befehl)]; }
    void schalte(Befehl befehl, bool an)
    {
        assert(zeileVon(befehl).schaltbar);
        an_[index(befehl)] = an;
    }
    friend bool operator==(const Menue&, const Menue&) = default;

private:
    static constexpr std::array<bool, Befehlstabelle.size()> beimStart()
    {
        std::array<bool, Befehlstabelle.size()> an{};
        for (const Befehlszeile& zeile : Befehlstabelle)
            an[index(zeile.befehl)] = zeile.anBeimStart;
        return an;
    }

    std::array<bool, Befehlstabelle.size()> an_ = beimStart();
};

} // namespace quorvel
