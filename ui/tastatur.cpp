// The arrow keys (or the keys the player chose for them) for the whole application: held now or pressed since the last question, whichever window has the focus.
#include "tastatur.h"

#include "tastenbelegung.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cassert>
#include <optional>

namespace quorvel::ui {
namespace {

// The player's keys (tastenbelegung.h) decide which key is which arrow.
std::optional<Pfeil> tastenPfeil(int taste)
{
    for (const Steuertaste& s : Steuertasten)
        if (tastenbelegung().taste(s.steuerung) == taste)
            return s.pfeil;
    return std::nullopt;
}

} // namespace

Tastatur::Tastatur(QObject* eltern)
    : QObject(eltern)
{
    assert(QGuiApplication::instance() && "the key tracker watches the application");
    QGuiApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState zustand) {
        if (zustand != Qt::ApplicationActive)
            allesLoslassen();
    });
}

Tastatur::~Tastatur()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Tastatur::gedrueckt(Pfeil pfeil)
{
    if (vorDerFrage)
        vorDerFrage();
    return tasten_.gedrueckt(pfeil);
}

void Tastatur::allesLoslassen()
{
    tasten_.allesLoslassen();
}

void Tastatur::setzeGamepad(Pfeil pfeil, bool gehalten)
{
    tasten_.setzeGamepad(pfeil, gehalten);
}

bool Tastatur::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    // Every key event reaches the filter twice, for the window and for the
    // focus widget; the window's copy is the one that counts.
    if ((art != QEvent::KeyPress && art != QEvent::KeyRelease) || !empfaenger->isWindowType())
        return false;
    const auto* taste = static_cast<const QKeyEvent*>(ereignis);
    const std::optional<Pfeil> pfeil = tastenPfeil(taste->key());
    if (!pfeil || taste->isAutoRepeat())
        return false;
    tasten_.setze(*pfeil, art == QEvent::KeyPress);
    return false;
}

} // namespace quorvel::ui
