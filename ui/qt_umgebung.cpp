// The game's surroundings over Qt: sounds, the explosion's repaint, the freeze, boxes, win window, keys, file dialog.
#include "qt_umgebung.h"

#include "levelpaket.h"

#include "gewinnfenster.h"
#include "spielansicht.h"
#include "tastatur.h"
#include "uebersetzung.h"

#include "bild/bildladen.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <cassert>

namespace quorvel::ui {
namespace {

void zeigeBox(QWidget& eltern, QMessageBox::Icon symbol, const QString& titel, const std::string& text,
              const std::function<void(QMessageBox&)>& vorher = {})
{
    QMessageBox box(symbol, titel, QString::fromStdString(text), QMessageBox::Ok, &eltern);
    box.setTextFormat(Qt::PlainText); // the rules' texts name levels and pictures: never markup
    if (vorher)
        vorher(box);
    box.exec();
}

} // namespace

QtUmgebung::QtUmgebung(QWidget& fenster, Tastatur& tastatur, Gewinnfenster& gewinnfenster, QString titel)
    : DateiUmgebung(ladeHintergrundbild)
    , fenster_(fenster)
    , tastatur_(tastatur)
    , gewinnfenster_(gewinnfenster)
    , titel_(std::move(titel))
    , leveldialog_(levelOrdner(), [this](const QString& ordner) {
        // A level pack picked is installed, and its first level is the one picked.
        return levelAusPaket(&fenster_, titel_, frageNachLevel(&fenster_, ordner)).value_or(QString());
    })
{
    dateiwahl = [this] { return leveldialog_.waehle(); };
    beenden = [this] {
        fenster_.close();
        QCoreApplication::quit();
    };
}

void QtUmgebung::spieleKlang(Klang klang)
{
    klaenge_.spiele(klang);
}

void QtUmgebung::zeigeExplosion()
{
    // Only the taxi: the rest of the window shows its news after the freeze.
    assert(spielansicht_);
    spielansicht_->zeigeTaxiSofort();
}

void QtUmgebung::friere(int millisekunden)
{
    assert(zeitraffer >= 1);
    frost_.friere(frostLaenge.value_or(millisekunden / zeitraffer));
}

void QtUmgebung::zeigeMeldung(const std::string& text)
{
    assert(spielansicht_);
    spielansicht_->update();
    zeigeBox(fenster_, QMessageBox::NoIcon, titel_, meldungText(text).toStdString(), vorMeldung);
}

void QtUmgebung::zeigeGewinnfenster()
{
    gewinnfenster_.zeige();
    if (nachGewinnfenster)
        nachGewinnfenster();
}

void QtUmgebung::zeigeFehler(const std::string& text)
{
    assert(spielansicht_);
    spielansicht_->update();
    zeigeBox(fenster_, QMessageBox::Critical, titel_, text);
}

bool QtUmgebung::gedrueckt(Pfeil pfeil)
{
    const bool taste = tastatur_.gedrueckt(pfeil);
    return tastenquelle ? tastenquelle(pfeil) : taste;
}

std::optional<std::string> QtUmgebung::waehleLevel()
{
    assert(dateiwahl);
    return dateiwahl();
}

void QtUmgebung::beende()
{
    assert(beenden);
    beenden();
}

} // namespace quorvel::ui
