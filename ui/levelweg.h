// The level chooser's way through the game: the chosen level played, "Nochmal", "Nächstes Level", par flights.
#pragma once

#include "levelwahlfenster.h"
#include "parsuche.h"
#include "spielablauf.h"
#include "vorschau.h"
#include "weiterleiste.h"

#include "game/befehle.h"
#include "kampagne/levelwahl.h"
#include "kampagne/parbuch.h"
#include "rekorde/flugbuch.h"

#include <QLabel>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace quorvel::ui {

class Extrasmenue;
class Hauptfenster;

// Off the game's own road until the player opens the chooser: the described menus, boxes and
// caption stay as they are for a player who loads levels with "Level laden". A level chosen in
// the chooser is loaded through "Level laden" and started; while it is loaded the caption names
// it. When its game ends, a panel offers "Nochmal" (after a loss or an abort, Enter) or
// "Nächstes Level" (after a win, Enter), and the loss box gets a "Nochmal" of its own. Loading a
// level any other way, or watching a flight, leaves the chooser's way.
class Levelweg final : public QObject, public Spielablauf::Beobachter {
public:
    // The player's checked bests, from the records (written up to now).
    using Beste = std::function<std::vector<rekorde::Bestleistung>()>;

    // Adds "Levelwahl…" to the Extras menu. beendeZuschauen: a flight being watched ends (before
    // a level of the chooser is loaded).
    Levelweg(Hauptfenster& fenster, Extrasmenue& menue, Beste beste, std::function<void()> beendeZuschauen);
    ~Levelweg() override;

    void nachBefehl(Befehl befehl) override;
    void nachTakt(bool lief) override;

    // "Extras → Levelwahl…": the chooser, with the level last played selected.
    void oeffne();
    // Loads the level through "Level laden" and starts it, on the chooser's way. A game running is
    // broken off first (and recorded as such), a level loaded but not started is put away.
    void spiele(const std::filesystem::path& level);

    // Whether the level loaded or last played came through the chooser.
    bool aufDemWeg() const { return weg_.has_value(); }
    const std::optional<std::filesystem::path>& weg() const { return weg_; }

    // Other places (tests); by default levelOrte() and parOrdner().
    void setzeOrte(kampagne::Orte orte, const std::filesystem::path& parOrdner);
    // Another search for par flights (tests): its budget, and whether it runs only when the
    // processor is idle (by default the autopilot's budget, idle only).
    void setzeParsuche(autopilot::Budget budget, bool nebenbei);
    const kampagne::Orte& orte() const { return orte_; }

    QAction& aktion() { return *aktion_; }
    Levelwahlfenster* wahlfenster() { return wahlfenster_.get(); }
    Weiterleiste& leiste() { return *leiste_; }
    kampagne::Parbuch& parbuch() { return *parbuch_; }
    Parsuche& parsuche() { return *parsuche_; }

protected:
    // Enter on the main window or the win window chooses the panel's first button.
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    // warten: the game waits for the player's first key (or touch) before its first tick.
    void spieleJetzt(std::filesystem::path level, bool warten); // a copy: the caller's may be weg_ itself
    void spieleWartend(const std::filesystem::path& level);
    void legeLos();
    void beiSpielende(Weiterleiste::Ende ende);
    const kampagne::Orte& orteInSprache(); // orte_ in the window's language now
    void setzeTitel(const QString& level);
    void platziereLeiste();
    void hoereParErgebnis(const Parsuche::Ergebnis& ergebnis);
    kampagne::Levelwahl stelleZusammen();

    Hauptfenster& fenster_;
    Spielablauf& ablauf_;
    Beste beste_;
    std::function<void()> beendeZuschauen_;
    QAction* aktion_ = nullptr;
    kampagne::Orte orte_;
    std::unique_ptr<kampagne::Parbuch> parbuch_;
    std::unique_ptr<Parsuche> parsuche_;
    std::unique_ptr<Vorschaubilder> vorschau_;
    std::unique_ptr<Levelwahlfenster> wahlfenster_;
    Weiterleiste* leiste_ = nullptr;
    const QString titel_; // the window's caption as the game has it

    std::optional<std::filesystem::path> weg_; // the level played from the chooser
    std::filesystem::path zuletzt_;            // the level chosen last, selected when the chooser opens
    bool eigeneLadung_ = false;  // a load of ours runs
    bool laeuft_ = false;        // a game of the chooser's level runs
    std::int64_t takte_ = 0;     // its ticks so far
    std::optional<Weiterleiste::Ende> ende_; // how it ended, noted by the game's world
    bool nochmalGewuenscht_ = false;         // "Nochmal" in the loss box
    QLabel* tasteHinweis_ = nullptr;         // "Taste drücken" while the game waits for the first key
};

} // namespace quorvel::ui
