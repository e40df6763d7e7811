// The extra "Tasten…": a dialog that puts lift, left, right and the pause key on keys of the player's choice, kept in the settings.
#include "tastenwahl.h"

#include "einstellungen.h"
#include "extrasmenue.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel::ui {
namespace {

// Tastenwahl reads the stored keys when made, puts them in force and opens a Tastendialog on
// request. The dialog edits its own copy of the binding; its accepted signal hands that copy to
// uebernimm, while Cancel just drops it. In the dialog, wartet_ decides where keys go: while it is
// set, eventFilter takes key presses from the control buttons and gives them to nimmTaste, which
// clears it whether or not the key is bound.
constexpr Extrazeile TastenZeile{"Tasten", QT_TRANSLATE_NOOP("Extras", "Tasten…"), nullptr, "", Haken::Keiner};

QString text(const char* quelle)
{
    return QCoreApplication::translate("Tasten", quelle);
}

QString tastenName(int taste)
{
    return QKeySequence(taste).toString(QKeySequence::NativeText);
}

} // namespace

Tastendialog::Tastendialog(const Tastenbelegung& belegung, std::vector<VergebeneTaste> vergeben, QWidget* eltern)
    : QDialog(eltern)
    , belegung_(belegung)
    , vergeben_(std::move(vergeben))
    , meldung_(new QLabel(this))
{
    setObjectName(QStringLiteral("Tastendialog"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("Tasten", "Tasten")));
    auto* raster = new QGridLayout;
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i) {
        const Steuerzeile& zeile = Steuerzeilen[i];
        auto* knopf = new QPushButton(this);
        knopf->setObjectName(QLatin1String(zeile.schluessel));
        // Push buttons in a QDialog are auto-default, so without this Enter on a focused control
        // button would click it and start waiting.
        knopf->setAutoDefault(false);
        // The focused button gets key events before the dialog does. Without the filter, Space
        // would click the button and the arrow keys would move the focus instead of being bound.
        knopf->installEventFilter(this);
        connect(knopf, &QPushButton::clicked, this, [this, s = zeile.steuerung] { warteAufTaste(s); });
        raster->addWidget(new QLabel(text(zeile.titel), this), static_cast<int>(i), 0);
        raster->addWidget(knopf, static_cast<int>(i), 1);
        knoepfe_[i] = knopf;
    }
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    auto* leiste = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* zurueck = leiste->addButton(text(QT_TRANSLATE_NOOP("Tasten", "Zurücksetzen")), QDialogButtonBox::ResetRole);
    zurueck->setObjectName(QStringLiteral("Zuruecksetzen"));
    connect(zurueck, &QPushButton::clicked, this, &Tastendialog::setzeZurueck);
    connect(leiste, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(leiste, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addWidget(meldung_);
    spalte->addWidget(leiste);
    meldung_->setText(text(QT_TRANSLATE_NOOP("Tasten", "Klicken Sie auf eine Steuerung und drücken Sie dann ihre neue Taste.")));
    zeige();
}

void Tastendialog::zeige()
{
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i) {
        const Steuerung s = Steuerzeilen[i].steuerung;
        // An empty wartet_ equals no control, so every button then shows its key.
        knoepfe_[i]->setText(wartet_ == s ? text(QT_TRANSLATE_NOOP("Tasten", "Taste drücken…"))
                                          : tastenName(belegung_.taste(s)));
    }
}

void Tastendialog::warteAufTaste(Steuerung steuerung)
{
    wartet_ = steuerung;
    // The filter hears only keys sent to the control buttons, so one of them needs the focus. A
    // click doesn't give it on every platform, and a direct call of this method wouldn't either.
    knoepfe_[zeileVon(steuerung)]->setFocus();
    zeige();
}

bool Tastendialog::nimmTaste(int taste)
{
    if (!wartet_)
        return false;
    const Steuerung steuerung = *wartet_;
    // Waiting ends here even if the key is refused below; another try needs another click.
    wartet_.reset();
    const QString name = tastenName(taste);
    bool gebunden = false;
    // The order matters: setze asserts istSteuerbar, so that test comes first, and setze changes
    // the table, so it runs only after the menu commands are ruled out. Example: with the default
    // keys and no command on P, choosing P for Links reaches setze, which returns Pause and leaves
    // Links on its old key.
    if (!istSteuerbar(taste)) {
        meldung_->setText(text(QT_TRANSLATE_NOOP("Tasten", "„%1“ kann keine Steuerung sein.")).arg(name));
    } else if (const auto befehl = std::find_if(vergeben_.begin(), vergeben_.end(),
                                                [taste](const VergebeneTaste& v) { return v.taste == taste; });
               befehl != vergeben_.end()) {
        meldung_->setText(text(QT_TRANSLATE_NOOP("Tasten", "„%1“ ist schon die Taste des Befehls „%2“.")).arg(name, befehl->befehl));
    } else if (const std::optional<Steuerung> andere = belegung_.setze(steuerung, taste)) {
        meldung_->setText(text(QT_TRANSLATE_NOOP("Tasten", "„%1“ ist schon die Taste für „%2“."))
                              .arg(name, text(Steuerzeilen[zeileVon(*andere)].titel)));
    } else {
        meldung_->setText(QString());
        gebunden = true;
    }
    zeige();
    return gebunden;
}

void Tastendialog::setzeZurueck()
{
    wartet_.reset();
    belegung_ = Tastenbelegung();
    meldung_->setText(QString());
    zeige();
}

QString Tastendialog::meldung() const
{
    return meldung_->text();
}

bool Tastendialog::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    if (!wartet_)
        return QDialog::eventFilter(empfaenger, ereignis);
    // While waiting every key is the control's: no shortcut, no focus change, no default button.
    if (ereignis->type() == QEvent::ShortcutOverride) {
        // Qt sends this event before it looks for a shortcut. Accepting it makes the key arrive as
        // an ordinary KeyPress, which the branch below takes; otherwise a matching shortcut could
        // swallow it.
        ereignis->accept();
        return true;
    }
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // A key already held down when waiting began keeps repeating; only a fresh press counts as
        // the player's choice.
        if (taste->isAutoRepeat())
            return true;
        // Handled before nimmTaste, which would refuse Esc with a message because vergebeneTasten
        // lists it. When nothing is waited for, Esc passes on and closes the dialog as usual.
        if (taste->key() == Qt::Key_Escape) {
            wartet_.reset();
            zeige();
            return true;
        }
        nimmTaste(taste->key());
        return true;
    }
    return QDialog::eventFilter(empfaenger, ereignis);
}

Tastenwahl::Tastenwahl(QWidget& fenster, Extrasmenue& menue, Einstellungen& einstellungen, QAction& pauseAktion)
    : fenster_(fenster)
    , einstellungen_(einstellungen)
    , pauseAktion_(pauseAktion)
{
    menue.fuegeHinzu(TastenZeile, [this](bool) { oeffne(); });
    std::array<std::optional<int>, Steuerzeilen.size()> gespeichert;
    // 0: not stored, or nothing a key can be.
    for (std::size_t i = 0; i < Steuerzeilen.size(); ++i)
        if (const int taste = einstellungen_.zahl(Steuerzeilen[i].schluessel, 0, 0, 0x01FFFFFF); taste != 0)
            gespeichert[i] = taste;
    Tastenbelegung belegung = Tastenbelegung::ausGespeichertem(gespeichert);
    // A key that a menu command has since taken would never reach the game.
    for (const VergebeneTaste& v : vergebeneTasten())
        if (belegung.steuerungFuer(v.taste))
            belegung = Tastenbelegung();
    setzeTastenbelegung(belegung);
    // Steuertasten has no row for Pause, so the key tracker never reports it; the key works only
    // as this action's shortcut and has to be set separately.
    pauseAktion_.setShortcut(QKeySequence(belegung.taste(Steuerung::Pause)));
}

std::vector<VergebeneTaste> Tastenwahl::vergebeneTasten() const
{
    std::vector<VergebeneTaste> vergeben;
    for (const QAction* aktion : fenster_.findChildren<QAction*>()) {
        // This action's shortcut is the Pause control's own key. If it were listed, the dialog
        // would refuse that key as a command's, and the constructor would throw away stored keys
        // that use it.
        if (aktion == &pauseAktion_)
            continue;
        // Ctrl+P or a sequence of two keys is skipped and leaves P free. The caption loses its
        // mnemonic mark, so "&Beenden" is reported as "Beenden".
        for (const QKeySequence& folge : aktion->shortcuts())
            if (folge.count() == 1 && folge[0].keyboardModifiers() == Qt::NoModifier)
                vergeben.push_back({folge[0].key(), aktion->text().remove(QLatin1Char('&'))});
    }
    // Esc stops watching and leaves full screen.
    vergeben.push_back({Qt::Key_Escape, QStringLiteral("Esc")});
    return vergeben;
}

Tastendialog& Tastenwahl::oeffne()
{
    // A closed dialog is deleted a little later, from the event loop, and only then does the
    // QPointer become null. The visibility test covers the time between, when the old dialog is
    // hidden but still exists.
    if (!dialog_ || !dialog_->isVisible()) {
        dialog_ = new Tastendialog(tastenbelegung(), vergebeneTasten(), &fenster_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog_, &QDialog::accepted, this, [this] { uebernimm(dialog_->belegung()); });
        // open() returns at once, so the result can arrive only through the accepted signal.
        dialog_->open();
    } else {
        dialog_->raise();
        dialog_->activateWindow();
    }
    return *dialog_;
}

// Table, shortcut and settings have to change together: the first two serve this run, and the
// settings bring the keys back at the next start.
void Tastenwahl::uebernimm(const Tastenbelegung& belegung)
{
    setzeTastenbelegung(belegung);
    pauseAktion_.setShortcut(QKeySequence(belegung.taste(Steuerung::Pause)));
    for (const Steuerzeile& zeile : Steuerzeilen)
        einstellungen_.setze(zeile.schluessel, belegung.taste(zeile.steuerung));
}

} // namespace quorvel::ui
