// The game in the window: the rules, the recorder between them and their world, the game timer; one command or tick at a time.
#include "spielablauf.h"

#include "levelpaket.h"
#include "qt_umgebung.h"
#include "taktprotokoll.h"

#include "game/physik.h"
#include "game/texte.h"
#include "rekorde/flugschreiber.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace quorvel::ui {

Spielablauf::Spielablauf(QtUmgebung& umgebung, std::function<void()> zeigeAn)
    : umgebung_(umgebung)
    , zeigeAn_(std::move(zeigeAn))
    , schreiber_(std::make_unique<rekorde::Flugschreiber>(umgebung))
    , spiel_(std::make_unique<Spiel>(*schreiber_))
    , protokoll_(Taktprotokoll::ausUmgebung())
{
    schreiber_->verfolge(*spiel_);
    spieltakt_.setObjectName(QStringLiteral("Spieltakt"));
    spieltakt_.setInterval(TaktMillisekunden);
    spieltakt_.setTimerType(Qt::PreciseTimer);
    connect(&spieltakt_, &QTimer::timeout, this, &Spielablauf::takt);
    // The crash freeze stops the game's tick.
    umgebung_.frost().halteAn(spieltakt_);
}

Spielablauf::~Spielablauf()
{
    spieltakt_.stop();
}

void Spielablauf::ladeLevelDatei(const QString& pfad)
{
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    ladeMitAntwort([this, datei]() -> std::optional<std::string> {
        const QFileInfo info(datei);
        if (info.isDir()) {
            // The game's own words are for a file; a folder is said to be one, in the window's language.
            umgebung_.zeigeFehler(QCoreApplication::translate("Leveldialog", "„%1“ ist ein Ordner, keine Leveldatei.")
                                      .arg(datei)
                                      .toStdString());
            return std::nullopt;
        }
        if (!info.isFile() || !info.isReadable()) {
            umgebung_.zeigeFehler(fehlerboxText("Cannot open file " + QFile::encodeName(datei).toStdString()));
            return std::nullopt; // as if the dialog was cancelled
        }
        // A level pack is installed, and its first level loaded.
        const std::optional<QString> level = levelAusPaket(&umgebung_.fenster(), umgebung_.titel(), datei);
        if (!level)
            return std::nullopt;
        return umgebung_.leveldialog().nimm(*level);
    });
}

void Spielablauf::ladeLevel(const std::optional<QString>& pfad)
{
    ladeMitAntwort([pfad]() -> std::optional<std::string> {
        if (!pfad)
            return std::nullopt;
        return QFile::encodeName(QFileInfo(*pfad).absoluteFilePath()).toStdString();
    });
}

void Spielablauf::ladeMitAntwort(std::function<std::optional<std::string>()> antwort)
{
    if (imHandler_ || !spiel_->anzeige().menue.an(Befehl::Levelladen))
        return;
    std::function<std::optional<std::string>()> dialog = std::exchange(umgebung_.dateiwahl, std::move(antwort));
    fuehreAus(Befehl::Levelladen);
    umgebung_.dateiwahl = std::move(dialog);
}

void Spielablauf::lasseTaktLaufen(bool an)
{
    eigenerTakt_ = an;
    gleicheAb();
}

void Spielablauf::halteTakt(bool an)
{
    gehalten_ = an;
    gleicheAb();
}

void Spielablauf::takt()
{
    if (imHandler_)
        return; // a tick never runs inside a command, a box of the game or the freeze
    if (protokoll_)
        protokoll_->notiere();
    const bool lief = spiel_->anzeige().timerAn;
    imHandler_ = true;
    schreiber_->vorTakt();
    spiel_->tick();
    schreiber_->nachTakt();
    imHandler_ = false;
    for (Beobachter* b : beobachter_)
        b->nachTakt(lief);
    gleicheAb();
}

void Spielablauf::fuehreAus(Befehl befehl)
{
    if (imHandler_)
        return;
    imHandler_ = true;
    spiel_->fuehreAus(befehl);
    schreiber_->nachBefehl(befehl);
    imHandler_ = false;
    for (Beobachter* b : beobachter_)
        b->nachBefehl(befehl);
    gleicheAb();
}

void Spielablauf::gleicheAb()
{
    zeigeAn_();
    // Only a change touches the timer, so that its rhythm stays steady.
    const bool laufen = spiel_->anzeige().timerAn && eigenerTakt_ && !gehalten_;
    if (laufen && !spieltakt_.isActive())
        spieltakt_.start();
    else if (!laufen && spieltakt_.isActive())
        spieltakt_.stop();
}

} // namespace quorvel::ui
