// The personal bests shown to the player: the list dialog with a button to watch each, and the short notice of a new best.
#include "bestleistungen.h"
#include "einstellungen.h"
#include "fluglink.h"

#include "levelorte.h"
#include "medaillen.h"

#include "game/physik.h"
#include "kampagne/parbuch.h"
#include "level/datei.h"
#include "level/levelinfo.h"
#include "skript/skript.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cassert>

namespace quorvel::ui {
namespace {

// Turns stored flights into what the player reads: a modal table of bests and a small notice that
// hides by timer or click. Both draw on the same helpers for time and level name, and the level is
// found by reading a record's script back from disk. The table only returns the file chosen for
// watching and leaves playing it to the caller, while sharing is done in place through the
// clipboard.
QString alsText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The level a record's script loads first: its "load" line comes right after the header.
std::optional<std::string> geladenerLevel(const std::filesystem::path& skript)
{
    // 16 << 10 is 16384 bytes: enough for the first lines, so a long recording is not read whole
    // just for its level.
    constexpr std::uint64_t Anfang = 16u << 10;
    const std::string text = leseDatei(skript.string(), Anfang, Uebergroesse::Anfang).bytes;
    std::string_view rest = text;
    while (!rest.empty()) {
        // Without a further newline ende is npos, and substr then takes the whole remainder, so an
        // unterminated last line is still parsed before the empty view ends the loop.
        const std::size_t ende = rest.find('\n');
        const skript::Skriptzeile zeile = skript::leseZeile(rest.substr(0, ende));
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        // The first line that parses as a command decides. If it is not a level load the result is
        // empty, and later loads are not looked for; lines of other kinds are passed over.
        if (const auto* befehl = std::get_if<skript::Skriptbefehl>(&zeile))
            return befehl->menue == Befehl::Levelladen ? befehl->pfad : std::nullopt;
    }
    return std::nullopt;
}

// With both flags set this gives "meistes Geld, schnellster Sieg", with neither an empty text.
QString welcheText(bool geld, bool zeit)
{
    QStringList teile;
    if (geld)
        teile << QCoreApplication::translate("Flug", "meistes Geld");
    if (zeit)
        teile << QCoreApplication::translate("Flug", "schnellster Sieg");
    return teile.join(QStringLiteral(", "));
}

} // namespace

QString zeitText(std::int64_t takte)
{
    assert(takte >= 0);
    const std::int64_t hundertstel = hundertstelAus(takte);
    // The remainder is padded to two digits: 20105 hundredths give 201 and 5, shown as "201,05 s"
    // and not "201,5 s".
    return QCoreApplication::translate("Flug", "%1,%2 s").arg(hundertstel / 100).arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

QString datumText(const std::string& datum)
{
    const QDateTime zeit = QDateTime::fromString(alsText(datum), Qt::ISODateWithMs);
    // A date that does not parse is shown just as the header holds it, so the cell is not left
    // blank.
    if (!zeit.isValid())
        return alsText(datum);
    return zeit.toLocalTime().toString(QCoreApplication::translate("Flug", "dd.MM.yyyy HH:mm"));
}

// Each call reads the script and, if that names a level, the level file too, so the list pays this
// once per row. The header's name steps in when the script loads no level or the level info yields
// an empty name.
QString levelName(const rekorde::Eintrag& eintrag)
{
    if (const std::optional<std::string> level = geladenerLevel(eintrag.datei))
        if (const std::string name = inSprache(leseLevelInfoDatei(*level), levelSprache()).name; !name.empty())
            return alsText(name);
    return alsText(eintrag.kopf.level);
}

std::optional<QString> waehleBestleistung(QWidget* eltern, const std::vector<rekorde::Bestleistung>& beste)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("Bestleistungen"));
    dialog.setWindowTitle(QCoreApplication::translate("Flug", "Bestleistungen"));
    auto* anordnung = new QVBoxLayout(&dialog);
    std::optional<QString> gewaehlt;
    if (beste.empty()) {
        auto* leer =
            new QLabel(QCoreApplication::translate("Flug", "Noch keine Bestleistungen: gewinne ein Level!"), &dialog);
        leer->setObjectName(QStringLiteral("KeineBestleistungen"));
        anordnung->addWidget(leer);
    } else {
        auto* tabelle = new QTableWidget(static_cast<int>(beste.size()), 7, &dialog);
        tabelle->setObjectName(QStringLiteral("Bestleistungsliste"));
        tabelle->setHorizontalHeaderLabels({QCoreApplication::translate("Flug", "Datum"),
                                            QCoreApplication::translate("Flug", "Level"),
                                            QCoreApplication::translate("Flug", "Bestleistung"),
                                            QCoreApplication::translate("Flug", "Geld"),
                                            QCoreApplication::translate("Flug", "Zeit"), QString(), QString()});
        tabelle->verticalHeader()->hide();
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabelle->setSelectionMode(QAbstractItemView::NoSelection);
        for (int zeile = 0; zeile < static_cast<int>(beste.size()); ++zeile) {
            const rekorde::Bestleistung& b = beste[static_cast<std::size_t>(zeile)];
            const rekorde::Kopf& k = b.eintrag.kopf;
            // The order must match the header labels above: these fill columns 0 to 4, and the two
            // buttons take 5 and 6, whose labels are empty.
            const QStringList spalten{datumText(k.datum), levelName(b.eintrag),
                                      welcheText(b.meistesGeld, b.schnellsterSieg),
                                      QString::number(k.ergebnis.geld), zeitText(k.ergebnis.takte)};
            for (int spalte = 0; spalte < spalten.size(); ++spalte)
                tabelle->setItem(zeile, spalte, new QTableWidgetItem(spalten[spalte]));
            auto* ansehen = new QPushButton(QCoreApplication::translate("Flug", "Ansehen"), tabelle);
            ansehen->setObjectName(QStringLiteral("Ansehen%1").arg(zeile));
            const QString datei = QString::fromStdString(b.eintrag.datei.string());
            // dialog and gewaehlt are locals held by reference, which works because exec() below
            // returns only after the dialog has closed. datei is copied, since it ends with each
            // pass of the loop.
            QObject::connect(ansehen, &QPushButton::clicked, &dialog, [&dialog, &gewaehlt, datei] {
                gewaehlt = datei;
                dialog.accept();
            });
            tabelle->setCellWidget(zeile, 5, ansehen);
            // The share text with its link to the clipboard: to paste into a chat.
            auto* teilen = new QPushButton(QCoreApplication::translate("Flug", "Flug teilen"), tabelle);
            teilen->setObjectName(QStringLiteral("Teilen%1").arg(zeile));
            const std::filesystem::path skript = b.eintrag.datei;
            QObject::connect(teilen, &QPushButton::clicked, &dialog, [&dialog, teilen, skript] {
                // The settings are read anew at each click, so a page changed while the list is
                // open counts at once.
                const QString seite = Einstellungen(Einstellungen::standardDatei()).text(schluessel::TeilenSeite);
                const auto text = teiltextFuer(skript, seite.startsWith(QStringLiteral("https://")) ||
                                                               seite.startsWith(QStringLiteral("http://"))
                                                           ? seite
                                                           : QString());
                if (text.gut()) {
                    QGuiApplication::clipboard()->setText(text.wert);
                    teilen->setText(QCoreApplication::translate("Flug", "Kopiert"));
                    teilen->setToolTip(text.wert);
                } else {
                    QMessageBox::information(&dialog, QStringLiteral("Quorvel"), text.fehler);
                }
            });
            tabelle->setCellWidget(zeile, 6, teilen);
        }
        tabelle->resizeColumnsToContents();
        tabelle->horizontalHeader()->setStretchLastSection(true);
        // length() is the sum of the column widths, so it is taken after the columns have been
        // fitted to their contents.
        tabelle->setMinimumWidth(tabelle->horizontalHeader()->length() + 40);
        anordnung->addWidget(tabelle);
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so closing this way leaves gewaehlt empty and the
    // caller gets nothing to watch.
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    anordnung->addWidget(knoepfe);
    dialog.exec();
    return gewaehlt;
}

QString bestleistungsText(const rekorde::Flugbuch::Speicherung& gespeichert)
{
    // The caller must pass a stored flight with at least one new best; otherwise there would be no
    // entry to read or nothing to name after the colon.
    assert(gespeichert.eintrag && (gespeichert.neuesGeld || gespeichert.neueZeit));
    const rekorde::Kopf& k = gespeichert.eintrag->kopf;
    QStringList teile;
    if (gespeichert.neuesGeld)
        teile << QCoreApplication::translate("Flug", "meistes Geld (%1)").arg(k.ergebnis.geld);
    if (gespeichert.neueZeit)
        teile << QCoreApplication::translate("Flug", "schnellster Sieg (%1)").arg(zeitText(k.ergebnis.takte));
    // Both values go into one arg call, which replaces the markers in a single pass, so a level
    // name that itself contains "%2" stays as it is.
    QString text = QCoreApplication::translate("Flug", "Neue Bestleistung auf %1: %2")
                       .arg(levelName(*gespeichert.eintrag), teile.join(QStringLiteral(", ")));
    // A new fastest win may earn a medal against the level's par flight, when that is known.
    if (gespeichert.neueZeit)
        if (const std::optional<std::string> level = geladenerLevel(gespeichert.eintrag->datei)) {
            // The path comes from the script, the hash from the record's header. If no par time is
            // found for them, the text simply ends after the bests.
            kampagne::Parbuch par(QFile::encodeName(parOrdner()).toStdString());
            if (const std::optional<std::int64_t> parTakte = par.takteMitDatei(*level, k.sha256))
                text += QCoreApplication::translate("Flug", " – Medaille: %1")
                            .arg(medaillenName(kampagne::medailleFuer(k.ergebnis.takte, parTakte)));
        }
    return text;
}

Bestleistungsmeldung::Bestleistungsmeldung()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Bestleistungsmeldung"));
    // Together with the window flags and NoFocus, this lets the notice appear without taking the
    // keyboard from the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMargin(10);
    setTextFormat(Qt::PlainText); // it names levels from records
    setStyleSheet(QStringLiteral("QLabel { background: #fff8c0; color: black; border: 1px solid #806000; }"));
    uhr_.setSingleShot(true);
    uhr_.setInterval(Sekunden * 1000);
    connect(&uhr_, &QTimer::timeout, this, &QWidget::hide);
}

void Bestleistungsmeldung::zeige(QWidget& fenster, const rekorde::Flugbuch::Speicherung& gespeichert)
{
    zeige(fenster, bestleistungsText(gespeichert));
}

void Bestleistungsmeldung::zeige(QWidget& fenster, const QString& text)
{
    setText(text);
    // The size has to follow the new text before the move, because centring uses width().
    adjustSize();
    const QPoint oben = fenster.mapToGlobal(QPoint(fenster.width() / 2, 0));
    // For a window 800 wide whose left edge is at 100, the middle is at 500; a notice 200 wide
    // then starts at 400, 40 pixels below the top of the window.
    move(oben.x() - width() / 2, oben.y() + 40);
    show();
    // Starting a running timer begins its interval again, so a notice that replaces another one
    // still gets its full 5000 ms.
    uhr_.start();
}

void Bestleistungsmeldung::mouseReleaseEvent(QMouseEvent*)
{
    // The timer may go on running after a click; hiding an already hidden notice changes nothing,
    // and the next one restarts it.
    hide();
}

} // namespace quorvel::ui
