// The help (Extras → Hilfe, F1): the keys as they are bound, the route and its fares, the medals, in the window's language.
#include "hilfe.h"

#include "extrasmenue.h"
#include "medaillen.h"
#include "tastatur.h"

#include "game/physik.h"
#include "game/route.h"
#include "game/spiel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvel::ui {
namespace {

// Builds the help as one HTML string from the live tables, the key bindings and the window's
// menus, and shows it in a dialog that is made once and then reused. The constructor hooks the
// opening into the Extras menu. Each opening calls hilfeText again, which appends section after
// section to one string, so nothing is cached between openings. The small helpers above it deliver
// plain table rows and the list of trips.
constexpr Extrazeile HilfeZeile{"Hilfe", QT_TRANSLATE_NOOP("Extras", "Hilfe"), nullptr, "F1", Haken::Keiner};

// Both arguments are plain text: they are escaped here, so markup in them would show literally.
// The two-argument arg fills both markers in one pass, so a "%1" inside a key's name or a title is
// not replaced again.
QString zeile(const QString& links, const QString& rechts)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(links.toHtmlEscaped(), rechts.toHtmlEscaped());
}

// Every item of the menu with a shortcut, submenus included, in the menu's order.
void kuerzel(const QMenu& menue, QString& html)
{
    for (const QAction* aktion : menue.actions()) {
        // An item that opens a submenu is replaced by its contents, at its own place in the order;
        // the item itself gets no row.
        if (const QMenu* unter = aktion->menu()) {
            kuerzel(*unter, html);
            continue;
        }
        // Separators and items without a key drop out here.
        if (aktion->shortcut().isEmpty())
            continue;
        QString titel = aktion->text();
        // The "&" marks the mnemonic letter in a menu caption: "&Hilfe" becomes "Hilfe".
        titel.remove(QLatin1Char('&'));
        html += zeile(aktion->shortcut().toString(QKeySequence::NativeText), titel);
    }
}

// The four trips of the route as "2 → 9, 3 → 8, …", from its table.
QString fahrten()
{
    // A stop counts as a trip when einstieg is set; pad 2 with naechstes 9 gives "2 → 9". Other
    // stops add nothing.
    QStringList teile;
    for (const Halt& halt : Route)
        if (halt.einstieg)
            teile << QStringLiteral("%1 → %2").arg(halt.pad).arg(halt.naechstes);
    return teile.join(QStringLiteral(", "));
}

} // namespace

QString hilfeText(const QMainWindow& fenster)
{
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"4\">").arg(QCoreApplication::translate("Hilfe", "Steuerung"));
    for (const Steuertaste& s : Steuertasten) {
        // The key as the player bound it; the default by its name.
        const int taste = tastenbelegung().taste(s.steuerung);
        // A key equal to the default gets its translated name from Steuertasten, even if the
        // player chose it himself; any other key gets Qt's name for it.
        const QString name = taste == Steuerzeilen[zeileVon(s.steuerung)].standard
                                 ? QCoreApplication::translate("Hilfe", s.name)
                                 : QKeySequence(taste).toString(QKeySequence::NativeText);
        html += zeile(name, QCoreApplication::translate("Hilfe", s.wirkung));
    }
    html += QStringLiteral("</table><p>%1</p><table cellspacing=\"4\">").arg(QCoreApplication::translate("Hilfe", "Die Befehle der Menüs:"));
    for (const QAction* aktion : fenster.menuBar()->actions())
        if (const QMenu* menue = aktion->menu())
            kuerzel(*menue, html);
    html += QStringLiteral("</table>");

    // The numbers come from the game's constants, so the text follows a change to them. Each
    // chained arg fills the lowest marker left, so the order of the calls must match %1, %2, %3 in
    // the text, and a translation must keep these markers.
    const QStringList regeln{
        QCoreApplication::translate("Hilfe", "Vier Fahrgäste reisen nacheinander, von Landeplatz zu Landeplatz: %1. Das kleine grüne Männchen "
           "zeigt, wo der nächste Fahrgast wartet; ist er an Bord, zeigt eine Fahne sein Ziel. Nur eine Landung "
           "auf diesem Landeplatz zählt.")
            .arg(fahrten()),
        QCoreApplication::translate("Hilfe", "Weich landen: langsam auf den Landeplatz sinken (höchstens %1 Pixel pro Takt, die zweite Zahl von "
           "„Geschwindigkeit“) und ohne seitlich zu rasen (höchstens %2). Eine härtere Landung ist ein Absturz.")
            .arg(HoechsteSinkGeschw)
            .arg(HoechsteQuerGeschw),
        QCoreApplication::translate("Hilfe", "Fels, ein Gebäude oder ein anderes festes Teil des Levels zu berühren oder das Spielfeld zu "
           "verlassen ist ebenfalls ein Absturz. Ein Taxi, das auf einem Landeplatz steht, ist sicher."),
        QCoreApplication::translate("Hilfe", "Jeder Absturz kostet eines deiner %1 Leben („Leben“); das Taxi beginnt wieder oben, und ein "
           "Fahrgast an Bord bleibt an Bord. Mit dem letzten Leben ist das Spiel verloren („Verloren!“).")
            .arg(Spiel::StartLeben),
        QCoreApplication::translate("Hilfe", "Eine Lieferung bringt %1 geteilt durch die ganzen Sekunden der Fahrt („Dauer“): %2 für eine Fahrt "
           "von zwei Sekunden, %3 für zwanzig Sekunden. Das Geld steht bei „Geld“.")
            .arg(Fahrpreis)
            .arg(Fahrpreis / 2)
            .arg(Fahrpreis / 20),
        QCoreApplication::translate("Hilfe", "Wer den vierten Fahrgast auf Landeplatz %1 absetzt, gewinnt das Spiel.").arg(LetzterHalt),
    };
    html += QStringLiteral("<h3>%1</h3><ul>").arg(QCoreApplication::translate("Hilfe", "Die Strecke und der Fahrpreis"));
    // Escaped after the numbers are in, so the rules and their translations are plain text, not
    // HTML.
    for (const QString& r : regeln)
        html += QStringLiteral("<li>%1</li>").arg(r.toHtmlEscaped());
    html += QStringLiteral("</ul>");

    html += QStringLiteral("<h3>%1</h3><p>%2</p><table cellspacing=\"4\">")
                .arg(QCoreApplication::translate("Hilfe", "Medaillen"),
                     QCoreApplication::translate("Hilfe", "Medaillen messen deinen schnellsten Sieg auf einem Level an seinem Par-Flug, dem "
                        "siegreichen Flug des Autopiloten. Jede Kachel der Levelwahl zeigt die Zeit für die nächste Medaille:")
                         .toHtmlEscaped());
    // The limit is the ratio zaehler / nenner, written with one decimal by whole-number
    // arithmetic: 3 / 2 gives 1 and 30 / 2 % 10 = 5, hence "1,5". Further digits are dropped, so 5
    // / 4 would read "1,2".
    for (const kampagne::Medaillenstufe& stufe : kampagne::Medaillenstufen)
        html += zeile(medaillenName(stufe.medaille),
                      stufe.zaehler == stufe.nenner
                          ? QCoreApplication::translate("Hilfe", "höchstens so lange wie der Par-Flug")
                          : QCoreApplication::translate("Hilfe", "höchstens %1,%2-mal so lange wie der Par-Flug")
                                .arg(stufe.zaehler / stufe.nenner)
                                .arg(stufe.zaehler * 10 / stufe.nenner % 10));
    // Bronze has no time limit to print, so its row is written by hand after the table's.
    html += zeile(medaillenName(kampagne::Medaille::Bronze),
                  QCoreApplication::translate("Hilfe", "jeder Sieg; auf einem Level ohne Par-Flug ist jeder Sieg Bronze"));
    html += QStringLiteral("</table>");
    return html;
}

Hilfe::Hilfe(QMainWindow& fenster, Extrasmenue& menue)
    : fenster_(fenster)
{
    // The callback keeps this object's address, so the menu item must not be triggered once the
    // object is gone. The bool is ignored, since the item has no check mark.
    menue.fuegeHinzu(HilfeZeile, [this](bool) { zeige(); });
}

Hilfe::~Hilfe()
{
    // The dialog is also a child of the window. Whichever side deletes it first, the other is
    // unaffected: the QPointer turns null, and deleting null does nothing.
    delete dialog_;
}

void Hilfe::zeige()
{
    // Also true again if the dialog was destroyed elsewhere; then a new one is built.
    if (!dialog_) {
        dialog_ = new QDialog(&fenster_);
        dialog_->setObjectName(QStringLiteral("Hilfe"));
        auto* text = new QTextBrowser(dialog_);
        text->setObjectName(QStringLiteral("Hilfetext"));
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, dialog_);
        // Closing merely hides the dialog, so the next opening finds it with the size the player
        // gave it.
        connect(knoepfe, &QDialogButtonBox::rejected, dialog_, &QDialog::close);
        auto* aufbau = new QVBoxLayout(dialog_);
        aufbau->addWidget(text);
        aufbau->addWidget(knoepfe);
        dialog_->resize(600, 560);
    }
    // Outside the block above, since language and keys may have changed since the last opening.
    dialog_->setWindowTitle(extrasText(HilfeZeile.titel));
    // The name must match the one given at creation: findChild returns null otherwise, and the
    // result is used unchecked.
    dialog_->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"))->setHtml(hilfeText(fenster_));
    if (dialog_->isVisible())
        dialog_->raise();
    else
        dialog_->show();
    // Needed in both cases, so that the keyboard goes to the help, also when it was already open
    // behind the game.
    dialog_->activateWindow();
}

} // namespace quorvel::ui
