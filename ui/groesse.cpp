// The window's size as an extra: whole factors 1x to 4x and full screen (F11), with square pixels on any screen.
#include "groesse.h"

#include "einstellungen.h"
#include "extrasmenue.h"
#include "hauptfenster.h"
#include "spielansicht.h"
#include "startoptionen.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel::ui {
namespace {

// Products of a whole number and a ratio such as 1.25 come out a hair off.
constexpr double Haar = 1e-6;

// Its items in the submenu "Größe", factor n in row n - 1.
constexpr Extrazeile ZoomZeilen[] = {
    {"Zoom1", QT_TRANSLATE_NOOP("Extras", "1×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom2", QT_TRANSLATE_NOOP("Extras", "2×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom3", QT_TRANSLATE_NOOP("Extras", "3×"), GroesseMenue, "", Haken::Auswahl},
    {"Zoom4", QT_TRANSLATE_NOOP("Extras", "4×"), GroesseMenue, "", Haken::Auswahl},
};
static_assert(std::size(ZoomZeilen) == GroesterZoom);
constexpr Extrazeile VollbildZeile{"Vollbild", QT_TRANSLATE_NOOP("Extras", "Vollbild"), GroesseMenue, "F11", Haken::Schalter};

} // namespace

int massstabFuer(int faktor, qreal dpr)
{
    assert(faktor >= 1 && dpr > 0);
    return std::max(1, static_cast<int>(std::floor(faktor * dpr + Haar)));
}

QSize flaecheFuer(int faktor, qreal dpr)
{
    if (faktor == 1)
        return QSize(Spielansicht::Breite, Spielansicht::Hoehe);
    const int k = massstabFuer(faktor, dpr);
    return QSize(static_cast<int>(std::ceil(k * Spielansicht::Breite / dpr - Haar)),
                 static_cast<int>(std::ceil(k * Spielansicht::Hoehe / dpr - Haar)));
}

int vollbildMassstab(QSize geraetepixel)
{
    return std::max(1, std::min(geraetepixel.width() / Spielansicht::Breite, geraetepixel.height() / Spielansicht::Hoehe));
}

Groesse::Groesse(Hauptfenster& fenster, Extrasmenue& menue, Einstellungen& einstellungen)
    : fenster_(fenster)
    , einstellungen_(einstellungen)
    , esc_(new QShortcut(QKeySequence(Qt::Key_Escape), &fenster))
    , faktor_(einstellungen.zahl(schluessel::Groesse, 1, 1, GroesterZoom))
    , vollbild_(einstellungen.wahrheit(schluessel::Vollbild, false))
{
    for (int n = 1; n <= GroesterZoom; ++n)
        zoom_.push_back(&menue.fuegeHinzu(ZoomZeilen[n - 1], [this, n](bool) { setzeFaktor(n, true); }));
    // Only what the player does counts as a choice: the handler, not the check mark set from here.
    vollbildAktion_ = &menue.fuegeHinzu(VollbildZeile, [this](bool an) { setzeVollbild(an, true); });
    // Esc leaves full screen; out of it, the key is nobody's.
    esc_->setEnabled(false);
    connect(esc_, &QShortcut::activated, this, [this] { setzeVollbild(false, true); });
    connect(&menue.untermenue(GroesseMenue), &QMenu::aboutToShow, this, &Groesse::gleicheMenueAb);
    fenster_.installEventFilter(this);
    fenster_.spielansicht().installEventFilter(this);

    // A stored size that does not fit this screen, which the menu would not offer, gives way to the
    // largest that fits; the setting stays for a larger screen.
    while (!passt(faktor_))
        --faktor_;
    gleicheMenueAb();
    // As the game comes unless the player chose otherwise.
    if (faktor_ != 1 || vollbild_)
        wendeAn();
}

void Groesse::setzeFaktor(int faktor, bool merken)
{
    assert(faktor >= 1 && faktor <= GroesterZoom);
    faktor_ = faktor;
    vollbild_ = false;
    if (merken) {
        einstellungen_.setze(schluessel::Groesse, faktor);
        einstellungen_.setze(schluessel::Vollbild, false);
    }
    wendeAn();
}

void Groesse::setzeVollbild(bool an, bool merken)
{
    vollbild_ = an;
    if (merken)
        einstellungen_.setze(schluessel::Vollbild, an);
    wendeAn();
}

bool Groesse::passt(int faktor) const
{
    if (faktor == 1)
        return true;
    const QScreen* bildschirm = fenster_.screen();
    const QSize rahmen = fenster_.frameGeometry().size() - fenster_.geometry().size();
    const QSize noetig = flaecheFuer(faktor, bildschirm->devicePixelRatio()) +
                         QSize(0, fenster_.menuBar()->sizeHint().height()) + rahmen;
    const QSize frei = bildschirm->availableGeometry().size();
    return noetig.width() <= frei.width() && noetig.height() <= frei.height();
}

void Groesse::gleicheMenueAb()
{
    for (int n = 1; n <= GroesterZoom; ++n) {
        zoom_[n - 1]->setChecked(n == faktor_);
        zoom_[n - 1]->setEnabled(passt(n));
    }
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
        fenster_.setWindowState(fenster_.windowState() | Qt::WindowFullScreen);
        ansicht.setzeMassstab(vollbildMassstab((QSizeF(ansicht.size()) * ansicht.devicePixelRatioF()).toSize()));
    } else {
        fenster_.setWindowState(fenster_.windowState() & ~Qt::WindowFullScreen);
        const qreal dpr = fenster_.devicePixelRatioF();
        const QSize flaeche = flaecheFuer(faktor_, dpr);
        ansicht.setzeMassstab(faktor_ == 1 ? 0 : massstabFuer(faktor_, dpr));
        ansicht.setFixedSize(flaeche);
        fenster_.setFixedSize(flaeche.width(), fenster_.menuBar()->sizeHint().height() + flaeche.height());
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
    if (faktor_ != 1 || vollbild_)
        wendeAn();
}

bool Groesse::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    Spielansicht& ansicht = fenster_.spielansicht();
    if (empfaenger == &ansicht && ereignis->type() == QEvent::Resize && vollbild_) {
        ansicht.setzeMassstab(vollbildMassstab((QSizeF(ansicht.size()) * ansicht.devicePixelRatioF()).toSize()));
    } else if (empfaenger == &fenster_ && ereignis->type() == QEvent::WindowStateChange) {
        // The window manager may end full screen by itself.
        const bool ist = fenster_.windowState().testFlag(Qt::WindowFullScreen);
        if (ist != vollbild_ && !ist) {
            vollbild_ = false;
            wendeAn();
        }
    } else if (empfaenger == &fenster_ && ereignis->type() == QEvent::Show && fenster_.windowHandle()) {
        // Another screen may have another pixel ratio.
        connect(fenster_.windowHandle(), &QWindow::screenChanged, this, &Groesse::neuerBildschirm, Qt::UniqueConnection);
    }
    return false;
}

} // namespace quorvel::ui
