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
};

// In menu order. Adding a command: a row here, its handler in Spiel::fuehreAus (or the window's
// own, for a command of the window), and the window and the replay tool know it.
inline constexpr std::array<Befehlszeile, 7> Befehlstabelle{{
    {Befehl::Levelladen, "Spiel", "Level laden", "Ctrl+L", "Levelladen1", "load", true},
    {Befehl::Spielstarten, "Spiel", "Spiel starten", "Ctrl+S", "Spielstarten1", "start", true},
    {Befehl::Spielabbrechen, "Spiel", "Spiel abbrechen", "Ctrl+A", "Spielabbrechen1", "abort", true},
    {Befehl::Pause, "Spiel", "Pause", "Ctrl+P", "Pause1", "pause", true},
    {Befehl::Fortsetzen, "Spiel", "Fortsetzen", "Ctrl+F", "Fortsetzen1", "resume", true},
    {Befehl::Beenden, "Spiel", "Beenden", "Ctrl+B", "Beenden1", "quit", false},
    {Befehl::Ueber, "Info", "Über....", "", "ber1", "", false},
}};

constexpr std::size_t index(Befehl befehl) { return static_cast<std::size_t>(befehl); }

constexpr const Befehlszeile& zeileVon(Befehl befehl)
{
    assert(Befehlstabelle[index(befehl)].befehl == befehl);
    return Befehlstabelle[index(befehl)];
}

// Which menu items are enabled. At program start: "Level laden", "Beenden" and "Über....".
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
    std::array<bool, Befehlstabelle.size()> an_{true, false, false, false, false, true, true};
};

} // namespace quorvel
