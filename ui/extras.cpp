// The extras beyond the game itself, wired to the main window: the Extras menu and what its items do.
#include "extras.h"

#include "aufnahme.h"
#include "einstellungen.h"
#include "extrasmenue.h"
#include "gamepad.h"
#include "geistflug.h"
#include "groesse.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "levelweg.h"
#include "qt_umgebung.h"
#include "spielansicht.h"
#include "sprache.h"
#include "startoptionen.h"
#include "tastenwahl.h"
#include "zuschauen.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

namespace quorvel::ui {
namespace {

// How often a pause for the lost focus is tried again while a command, a box or the crash
// freeze of the game holds it up.
constexpr int FokuspauseNochmalMs = 50;

constexpr Extrazeile PadnummernZeile{"Padnummern", QT_TRANSLATE_NOOP("Extras", "Landeplatznummern"), nullptr, "",
                                     Haken::Schalter, schluessel::Padnummern, false};
constexpr Extrazeile TonZeile{"Ton", QT_TRANSLATE_NOOP("Extras", "Ton"), nullptr, "M", Haken::Schalter, schluessel::Ton, true};
constexpr Extrazeile PauseTasteZeile{"PauseTaste", QT_TRANSLATE_NOOP("Extras", "Pause / Fortsetzen"), nullptr, "P",
                                     Haken::Keiner};
constexpr Extrazeile FokuspauseZeile{"Fokuspause", QT_TRANSLATE_NOOP("Extras", "Pause bei Fokusverlust"), nullptr, "",
                                     Haken::Schalter, schluessel::PauseBeiFokusverlust, false};

} // namespace

Extras::Extras(Hauptfenster& fenster, std::unique_ptr<Einstellungen> einstellungen, const QString& titel)
    : fenster_(fenster)
    , einstellungen_(std::move(einstellungen))
    , menue_(std::make_unique<Extrasmenue>(*fenster.menuBar(), *einstellungen_))
{
    // The level chooser first; it asks the records (made below) for the bests when it opens.
    levelweg_ = std::make_unique<Levelweg>(fenster, *menue_, [this] {
        aufnahme_->speichereAusstehende();
        return aufnahme_->flugbuch().bestleistungen();
    }, [this] { zuschauen_->beende(); });
    menue_->menue().addSeparator();
    groesse_ = std::make_unique<Groesse>(fenster, *menue_, *einstellungen_);

    // Landeplatznummern: the item keeps its setting; the view follows it.
    Spielansicht& ansicht = fenster_.spielansicht();
    const QAction& nummern = menue_->fuegeHinzu(PadnummernZeile, [&ansicht](bool an) { ansicht.setzePadnummern(an); });
    ansicht.setzePadnummern(nummern.isChecked());

    // Ton: the item keeps its setting; the sounds follow it.
    Klaenge& klaenge = fenster_.umgebung().klaenge();
    const QAction& ton = menue_->fuegeHinzu(TonZeile, [&klaenge](bool an) { klaenge.setzeStumm(!an); });
    klaenge.setzeStumm(!ton.isChecked());

    // P: enabled while "Pause" or "Fortsetzen" is, so that it does nothing otherwise.
    QAction& taste = menue_->fuegeHinzu(PauseTasteZeile, [this](bool) { pausiereOderSetzeFort(); });
    QAction& pause = fenster_.aktion(Befehl::Pause);
    QAction& fortsetzen = fenster_.aktion(Befehl::Fortsetzen);
    const auto gleicheAb = [&taste, &pause, &fortsetzen] { taste.setEnabled(pause.isEnabled() || fortsetzen.isEnabled()); };
    gleicheAb();
    connect(&pause, &QAction::changed, this, gleicheAb);
    connect(&fortsetzen, &QAction::changed, this, gleicheAb);

    // Pause bei Fokusverlust (its handler below).
    fokuspause_ = &menue_->fuegeHinzu(FokuspauseZeile);

    // Tasten…: the keys of lift, left, right and of P above.
    tastenwahl_ = std::make_unique<Tastenwahl>(fenster_, *menue_, *einstellungen_, taste);

    sprache_ = std::make_unique<Sprache>(*menue_, *einstellungen_);
    gamepad_ = std::make_unique<Gamepad>(fenster_.tastatur(), [this] { pausiereOderSetzeFort(); });

    // The records, their items at the end of the menu.
    aufnahme_ = std::make_unique<Aufnahme>(fenster.ablauf(), fenster);
    zuschauen_ = std::make_unique<Zuschauen>(fenster.ablauf(), fenster.umgebung(), *aufnahme_, fenster, pause, titel,
                                             *menue_);
    geistflug_ = std::make_unique<Geistflug>(
        fenster.ablauf(), *aufnahme_, fenster.spielansicht(), *menue_,
        [this](const std::string& sha256, const std::string& level) -> std::optional<std::string> {
            kampagne::Parbuch& par = levelweg_->parbuch();
            return par.takteMitDatei(level, sha256) ? par.skript(sha256) : std::nullopt;
        });
    menue_->menue().addSeparator();
    hilfe_ = std::make_unique<Hilfe>(fenster, *menue_);

    // Pause bei Fokusverlust: after the watch has noted the focus, so that this pause holds it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
        imFokus_ = zustand == Qt::ApplicationActive;
        verloreneFokusPause();
    });
}

Extras::~Extras() = default;

void Extras::beimSchliessen()
{
    zuschauen_->beende();
    aufnahme_->beimSchliessen();
}

void Extras::wendeAn(const Startoptionen& optionen)
{
    if (optionen.zoom == ZoomPassend) {
        groesse_->setzePassend(false);
    } else if (optionen.zoom) {
        // The same rule as the menu's: a size that does not fit this screen is shown as large as fits.
        const double gezeigt = groesse_->setzeFaktor(*optionen.zoom, false);
        if (gezeigt != *optionen.zoom)
            std::fputs(qPrintable(QStringLiteral("quorvel: --zoom %1 does not fit this screen; shown at %2 instead.\n")
                                      .arg(*optionen.zoom)
                                      .arg(gezeigt)),
                       stderr);
    }
    if (optionen.vollbild)
        groesse_->setzeVollbild(true, false);
}

void Extras::pausiereOderSetzeFort()
{
    QAction& pause = fenster_.aktion(Befehl::Pause);
    QAction& fortsetzen = fenster_.aktion(Befehl::Fortsetzen);
    if (pause.isEnabled())
        pause.trigger();
    else if (fortsetzen.isEnabled())
        fortsetzen.trigger();
}

void Extras::verloreneFokusPause()
{
    if (imFokus_ || !fokuspause_->isChecked())
        return;
    QAction& pause = fenster_.aktion(Befehl::Pause);
    if (!pause.isEnabled())
        return; // no game runs
    pause.trigger();
    // Still enabled: the game was inside a command, a box or the crash freeze, where no
    // command runs; it pauses as soon as it can, unless it ends or the focus comes back first.
    if (pause.isEnabled())
        QTimer::singleShot(FokuspauseNochmalMs, this, &Extras::verloreneFokusPause);
}

} // namespace quorvel::ui
