// The game in the page: the session's core (sitzung/) around the page's world, for one page, without any browser API.
#pragma once

#include "seitendateien.h"

#include "game/spiel.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/zeigen.h"
#include "sitzung/ablage.h"
#include "sitzung/geistlauf.h"
#include "sitzung/tastenstand.h"
#include "sitzung/zuschauer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorvel::web {

using sitzung::Tastenstand;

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

class Sitzung final : private sitzung::Steuerung {
public:
    Sitzung(std::filesystem::path flugOrdner, Ereignisse ereignisse);
    ~Sitzung() override;
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // A menu command of the game, as chosen; "Level laden" with the chooser's answer (nothing:
    // cancelled). Any command stops a watched flight first.
    void fuehreAus(Befehl befehl) override;
    void ladeLevel(const std::optional<std::string>& pfad) override;
    // One period of the game timer: the tick, the ghost's tick, the game's record when it ended.
    void takt() override;

    Tastenstand& tasten() { return tasten_; }
    Bildablage& bilder() { return bilder_; }
    const Anzeige& anzeige() const override { return spiel_->anzeige(); }
    const Spielzustand& zustand() const { return spiel_->zustand(); }

    // Records: the games that ended are written a moment after (so the win shows first). Returns
    // the new bests as a JSON list of {"level", "geld", "takte", "neuesGeld", "neueZeit"}.
    bool hatAusstehende() const { return ablage_.hatAusstehende(); }
    std::string speichereAusstehende();
    const std::string& letzterFehler() const { return letzterFehler_; }
    rekorde::Flugbuch& flugbuch() { return buch_; }

    // Watching a script at tempo 1..GroesstesTempo: nothing, or why it can't be shown.
    std::optional<rekorde::NichtZeigbar> seheAn(const std::filesystem::path& skript, int tempo);
    void beendeZuschauen() { zuschauer_.beende(); }
    bool schautZu() const { return zuschauer_.schautZu(); }
    int tempo() const { return zuschauer_.tempo(); }
    // One period of the watch: the script's commands up to its next period, and that period's tick.
    void schaueWeiter() { zuschauer_.schaueWeiter(); }

    void setzeGeist(bool an) { geist_.setzeGeist(an); }
    bool geistAn() const { return geist_.geistAn(); }
    // On the level of that file the ghost flies this script (a shared flight) instead of the best there.
    void setzeGeistSkript(std::filesystem::path skript, std::filesystem::path level)
    {
        geist_.setzeFremdflug(std::move(skript), std::move(level));
    }
    // The ghost's taxi while it flies.
    const rekorde::Geist* geist() const { return geist_.geist(); }

private:
    class Welt;
    bool beschaeftigt() const override { return false; }
    rekorde::Flugschreiber& schreiber() override { return *schreiber_; }
    void nachSchritt();

    std::unique_ptr<Welt> welt_;
    Tastenstand tasten_;
    Bildablage bilder_;
    std::unique_ptr<rekorde::Flugschreiber> schreiber_;
    std::unique_ptr<Spiel> spiel_;
    rekorde::Flugbuch buch_;
    sitzung::Ablage ablage_;
    std::string letzterFehler_;
    sitzung::Zuschauer zuschauer_;
    sitzung::Geistlauf geist_;
};

} // namespace quorvel::web
