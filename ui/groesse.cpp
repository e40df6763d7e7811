// The window's size as an extra: whole factors 1x to 4x, "Passend" (the largest that fits) and full screen (F11), with square pixels on any screen.
#include "groesse.h"

#include "einstellungen.h"
#include "extrasmenue.h"
#include "groessenwahl.h"
#include "hauptfenster.h"
#include "spielansicht.h"
#include "startoptionen.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace quorvel::ui {
namespace {

// Its items in the submenu "Größe", factor n in row n - 1.
constexpr Extrazeile ZoomZeilen[] = {
    {"Zoom1", QT_TRANSLATE_NOOP("Extras", "1×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom2", QT_TRANSLATE_NOOP("Extras", "2×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom3", QT_TRANSLATE_NOOP("Extras", "3×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom4", QT_TRANSLATE_NOOP("Extras", "4×"), GroesseMenue, "", Haken::Auswahl},
};
static_assert(std::size(ZoomZeilen) == GroesterZoom && GroesterZoom == groessen::GroessterGanzerFaktor);
static_assert(groessen::Flaeche == groessen::Masse{Spielansicht::Breite, Spielansicht::Hoehe});
constexpr Extrazeile PassendZeile{"ZoomPassend", QT_TRANSLATE_NOOP("Extras", "Passend"), GroesseMenue, "", Haken::Auswahl};
constexpr Extrazeile VollbildZeile{"Vollbild", QT_TRANSLATE_NOOP("Extras", "Vollbild"), GroesseMenue, "F11", Haken::Schalter};

QSize alsQSize(groessen::Masse m)
{
    return QSize(m.breite, m.hoehe);
}

groessen::Masse alsMasse(QSize s)
{
    return {s.width(), s.height()};
}

} // namespace

int massstabFuer(int faktor, qreal dpr)
{
    return groessen::ganzerMassstab(faktor, dpr);
}

QSize flaecheFuer(int faktor, qreal dpr)
{
    return alsQSize(groessen::flaecheFuer(faktor, dpr));
}

int vollbildMassstab(QSize geraetepixel)
{
    return std::max(1, std::min(geraetepixel.width() / Spielansicht::Breite, geraetepixel.height() / Spielansicht::Hoehe));
}

QSize vollbildBild(QSize geraetepixel)
{
    return alsQSize(groessen::vollbildBild(alsMasse(geraetepixel)));
}

Groesse::Groesse(Hauptfenster& fenster, Extrasmenue& menue, Einstellungen& einstellungen)
    : fenster_(fenster)
    , einstellungen_(einstellungen)
    , esc_(new QShortcut(QKeySequence(Qt::Key_Escape), &fenster))
    , faktor_(einstellungen.zahl(schluessel::Groesse, 1, 1, GroesterZoom))
    // "passend", or anything else (a factor, nothing) as not passend.
    , passend_(einstellungen.wort(schluessel::Groesse, QString(), {QString(), QString::fromLatin1(PassendWort)}) ==
               QLatin1String(PassendWort))
    , vollbild_(einstellungen.wahrheit(schluessel::Vollbild, false))
{
    for (int n = 1; n <= GroesterZoom; ++n)
        zoom_.push_back(&menue.fuegeHinzu(ZoomZeilen[n - 1], [this, n](bool) { setzeFaktor(n, true); }));
    passendAktion_ = &menue.fuegeHinzu(PassendZeile, [this](bool) { setzePassend(true); });
    // Only what the player does counts as a choice: the handler, not the check mark set from here.
    vollbildAktion_ = &menue.fuegeHinzu(VollbildZeile, [this](bool an) { setzeVollbild(an, true); });
    // Esc leaves full screen; out of it, the key is nobody's.
    esc_->setEnabled(false);
    connect(esc_, &QShortcut::activated, this, [this] { setzeVollbild(false, true); });
    connect(&menue.untermenue(GroesseMenue), &QMenu::aboutToShow, this, &Groesse::gleicheMenueAb);
    fenster_.installEventFilter(this);
    fenster_.spielansicht().installEventFilter(this);

    // A stored whole factor that does not fit this screen, which the menu would not offer, gives
    // way to the largest whole one that fits; the setting stays for a larger screen.
    if (passend_)
        faktor_ = passenderFaktor();
    while (!passt(faktor_))
        --faktor_;
    gleicheMenueAb();
    // As the game comes unless the player chose otherwise.
    if (faktor_ != 1 || vollbild_)
        wendeAn();
}

double Groesse::setzeFaktor(double faktor, bool merken)
{
    assert(faktor >= 1 && faktor <= GroesterZoom);
    faktor_ = angepasst(faktor);
    passend_ = false;
    vollbild_ = false;
    if (merken) {
        assert(groessen::istGanz(faktor) && "the menu offers whole factors and Passend");
        einstellungen_.setze(schluessel::Groesse, static_cast<int>(std::lround(faktor)));
        merke();
    }
    wendeAn();
    return faktor_;
}

void Groesse::setzePassend(bool merken)
{
    faktor_ = passenderFaktor();
    passend_ = true;
    vollbild_ = false;
    if (merken) {
        einstellungen_.setze(schluessel::Groesse, QString::fromLatin1(PassendWort));
        merke();
    }
    wendeAn();
}

void Groesse::merke()
{
    einstellungen_.setze(schluessel::Vollbild, false);
}

void Groesse::setzeVollbild(bool an, bool merken)
{
    vollbild_ = an;
    if (merken)
        einstellungen_.setze(schluessel::Vollbild, an);
    wendeAn();
}

namespace {

// What the window needs beside its client area: the menu bar and the frame.
groessen::Masse zusatzVon(const Hauptfenster& fenster)
{
    const QSize rahmen = fenster.frameGeometry().size() - fenster.geometry().size();
    return alsMasse(QSize(0, fenster.menuBar()->sizeHint().height()) + rahmen);
}

} // namespace

bool Groesse::passt(double faktor) const
{
    const QScreen* bildschirm = fenster_.screen();
    return groessen::passt(faktor, alsMasse(bildschirm->availableGeometry().size()), zusatzVon(fenster_),
                           bildschirm->devicePixelRatio());
}

double Groesse::angepasst(double faktor) const
{
    const QScreen* bildschirm = fenster_.screen();
    return groessen::angepasst(faktor, alsMasse(bildschirm->availableGeometry().size()), zusatzVon(fenster_),
                               bildschirm->devicePixelRatio());
}

double Groesse::passenderFaktor() const
{
    const QScreen* bildschirm = fenster_.screen();
    return groessen::passenderFaktor(alsMasse(bildschirm->availableGeometry().size()), zusatzVon(fenster_),
                                     bildschirm->devicePixelRatio());
}

void Groesse::gleicheMenueAb()
{
    // A factor of the command line that is none of these checks none.
    passendAktion_->setChecked(passend_);
    if (!passend_)
        passendAktion_->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int n = 1; n <= GroesterZoom; ++n) {
        zoom_[n - 1]->setChecked(!passend_ && groessen::istGanz(faktor_) && n == std::lround(faktor_));
        zoom_[n - 1]->setEnabled(passt(n));
    }
    if (!passend_ && !groessen::istGanz(faktor_))
        passendAktion_->setChecked(false);
    passendAktion_->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    vollbildAktion_->setChecked(vollbild_);
}

void Groesse::wendeAn()
{
    Spielansicht& ansicht = fenster_.spielansicht();
    esc_->setEnabled(vollbild_);
    if (vollbild_) {
        fenster_.setMinimumSize(0, 0);
        fenster_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ansicht.setMinimumSize(0, 0);
        ansicht.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager that knows full screen (a bare X server) the state alone
        // changes nothing: the window covers its screen itself first (a new geometry would end
        // the state).
        if (!fenster_.windowState().testFlag(Qt::WindowFullScreen)) {
            if (!vorVollbild_)
                vorVollbild_ = fenster_.pos();
            fenster_.setGeometry(fenster_.screen()->geometry());
        }
        fenster_.setWindowState(fenster_.windowState() | Qt::WindowFullScreen);
        ansicht.setzeBildgroesse(vollbildBild((QSizeF(ansicht.size()) * ansicht.devicePixelRatioF()).toSize()));
    } else {
        fenster_.setWindowState(fenster_.windowState() & ~Qt::WindowFullScreen);
        const qreal dpr = fenster_.devicePixelRatioF();
        const QSize flaeche = alsQSize(groessen::flaecheFuer(faktor_, dpr));
        if (faktor_ == 1)
            ansicht.setzeMassstab(0);
        else
            ansicht.setzeBildgroesse(alsQSize(groessen::bildInGeraetepixeln(faktor_, dpr)));
        ansicht.setFixedSize(flaeche);
        fenster_.setFixedSize(flaeche.width(), fenster_.menuBar()->sizeHint().height() + flaeche.height());
        // Out of full screen the window goes back where it stood, its title bar on the screen. The
        // window manager gives the frame back a moment later, and may place it itself: once more then.
        if (const std::optional<QPoint> vorher = std::exchange(vorVollbild_, std::nullopt)) {
            fenster_.move(*vorher);
            for (const int ms : {100, 500})
                QTimer::singleShot(ms, this, [this, ort = *vorher] {
                    if (!vollbild_ && fenster_.pos() != ort)
                        fenster_.move(ort);
                });
        }
        // A larger window moves as little as it must to stay on its screen.
        const QRect frei = fenster_.screen()->availableGeometry();
        const QRect rahmen = fenster_.frameGeometry();
        if (!frei.contains(rahmen)) {
            const QPoint ecke(std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width())),
                              std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height())));
            fenster_.move(ecke);
        }
    }
    gleicheMenueAb();
}

void Groesse::neuerBildschirm()
{
    if (passend_)
        faktor_ = passenderFaktor();
    if (faktor_ != 1 || vollbild_)
        wendeAn();
}

bool Groesse::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    Spielansicht& ansicht = fenster_.spielansicht();
    if (empfaenger == &ansicht && ereignis->type() == QEvent::Resize && vollbild_) {
        ansicht.setzeBildgroesse(vollbildBild((QSizeF(ansicht.size()) * ansicht.devicePixelRatioF()).toSize()));
    } else if (empfaenger == &fenster_ && ereignis->type() == QEvent::WindowStateChange) {
        // The window manager may end full screen by itself.
        const bool ist = fenster_.windowState().testFlag(Qt::WindowFullScreen);
        if (ist != vollbild_ && !ist) {
            vollbild_ = false;
            wendeAn();
        }
    } else if (empfaenger == &fenster_ && !vollbild_ &&
               (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize ||
                ereignis->type() == QEvent::WindowActivate)) {
        // The window manager adds its frame once the window is on the screen: every size was
        // fitted without it until then (Passend, a stored size, --zoom). Fitted again with it.
        const QSize rahmen = fenster_.frameGeometry().size() - fenster_.geometry().size();
        if (rahmen != rahmen_ && fenster_.isVisible()) {
            rahmen_ = rahmen;
            // As the game comes (1x, not chosen) the window stays the game's own.
            if (passend_ || faktor_ != 1) {
                faktor_ = passend_ || !passt(faktor_) ? passenderFaktor() : faktor_;
                QTimer::singleShot(0, this, [this] {
                    if (!vollbild_)
                        wendeAn();
                });
            }
        }
    } else if (empfaenger == &fenster_ && ereignis->type() == QEvent::Show && fenster_.windowHandle()) {
        // Another screen may have another pixel ratio.
        connect(fenster_.windowHandle(), &QWindow::screenChanged, this, &Groesse::neuerBildschirm, Qt::UniqueConnection);
        // Only a window on the screen knows its frame, which Passend leaves room for.
        if (passend_)
            neuerBildschirm();
    }
    return false;
}

} // namespace quorvel::ui
