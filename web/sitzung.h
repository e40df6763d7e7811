// The game in the page: the rules, the recorder, the store of records, watching and the ghost, for one page, without any browser API.
#pragma once

#include "game/spiel.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/geist.h"
#include "rekorde/skriptfolge.h"
#include "level/dateiumgebung.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::web {

// What the page shows or plays at once, while the rules run: each called inside a command or tick.
struct Ereignisse {
    std::function<void(Klang)> klang;
    std::function<void()> explosion;
    std::function<void(int millisekunden)> frost; // already shortened while a flight is watched faster
    std::function<void(const std::string&)> meldung;
    std::function<void()> gewinn;
    std::function<void(const std::string&)> fehler;
    std::function<void()> beenden;
};

// The arrow keys: held now, or pressed since the last question; a gamepad's direction counts as its key.
class Tastenstand {
public:
    void setze(Pfeil pfeil, bool gehalten);
    void setzeGamepad(Pfeil pfeil, bool gehalten);
    void allesLoslassen() { tasten_.fill({}); }
    bool gedrueckt(Pfeil pfeil);

private:
    struct Taste {
        bool gehalten = false;
        bool gemerkt = false;
        bool gamepad = false;
    };
    std::array<Taste, AnzahlPfeile> tasten_{};
};

// Background pictures decoded by the browser, by path; the rules take them from here when they load a level.
class Bildablage {
public:
    void lege(const std::string& pfad, BildErgebnis ergebnis) { bilder_[pfad] = std::move(ergebnis); }
    void vergiss(const std::string& pfad) { bilder_.erase(pfad); }
    BildErgebnis hole(const std::string& pfad) const;

private:
    std::map<std::string, BildErgebnis> bilder_;
};

// The picture a level file names, as the rules would look for it: nothing when it names none or the file
// is missing (no picture, no error); otherwise its path, and the error of our own header checks if any.
struct Bildbedarf {
    std::string pfad;
    std::optional<std::string> fehler;
};
std::optional<Bildbedarf> bildbedarf(const std::string& levelPfad);

// A recorded script whose "load" names a level file that is not here (a record of the desktop
// game, downloaded elsewhere): the level of the same name in one of the folders, of the same
// SHA-256 when the header names one, takes its place. Other lines stay as they are.
std::string verorteSkript(const std::string& text, const std::vector<std::filesystem::path>& levelOrdner);

// The levels a script loads, in order (relative paths from ordner).
std::vector<std::string> geladeneLevel(const std::string& text, const std::filesystem::path& ordner);

class Sitzung {
public:
    Sitzung(std::filesystem::path flugOrdner, Ereignisse ereignisse);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // A menu command of the game, as chosen; "Level laden" with the chooser's answer (nothing:
    // cancelled). Any command stops a watched flight first.
    void fuehreAus(Befehl befehl);
    void ladeLevel(const std::optional<std::string>& pfad);
    // One period of the game timer: the tick, the ghost's tick, the game's record when it ended.
    void takt();

    Tastenstand& tasten() { return tasten_; }
    Bildablage& bilder() { return bilder_; }
    const Anzeige& anzeige() const { return spiel_->anzeige(); }
    const Spielzustand& zustand() const { return spiel_->zustand(); }

    // Records: the games that ended are written a moment after (so the win shows first). Returns
    // the new bests as a JSON list of {"level", "geld", "takte", "neuesGeld", "neueZeit"}.
    bool hatAusstehende() const { return !ausstehend_.empty(); }
    std::string speichereAusstehende();
    const std::string& letzterFehler() const { return letzterFehler_; }
    rekorde::Flugbuch& flugbuch() { return buch_; }

    // Watching a script at tempo 1..8: nothing, or why it can't be shown.
    std::optional<std::string> seheAn(const std::filesystem::path& skript, int tempo);
    void beendeZuschauen();
    bool schautZu() const { return folge_.has_value(); }
    int tempo() const { return tempo_; }
    // One period of the watch: the script's commands up to its next period, and that period's tick.
    void schaueWeiter();

    void setzeGeist(bool an);
    bool geistAn() const { return geistAn_; }
    // On the level of that file the ghost flies this script (a shared flight) instead of the best there.
    void setzeGeistSkript(std::filesystem::path skript, std::filesystem::path level)
    {
        geistSkript_ = std::move(skript);
        geistLevel_ = std::move(level);
    }
    // The ghost's taxi while it flies.
    const rekorde::Geist* geist() const { return geist_.get(); }

private:
    class Welt;
    void nachSchritt();
    void starteGeist();

    std::unique_ptr<Welt> welt_;
    Tastenstand tasten_;
    Bildablage bilder_;
    std::unique_ptr<rekorde::Flugschreiber> schreiber_;
    std::unique_ptr<Spiel> spiel_;
    rekorde::Flugbuch buch_;
    std::vector<rekorde::Flug> ausstehend_;
    std::string letzterFehler_;

    std::optional<rekorde::Skriptfolge> folge_;
    skript::Tasten skriptTasten_;
    int tempo_ = 1;
    bool imSchritt_ = false;

    bool geistAn_ = false;
    std::unique_ptr<rekorde::Geist> geist_;
    std::filesystem::path geistSkript_, geistLevel_;
};

} // namespace quorvel::web
