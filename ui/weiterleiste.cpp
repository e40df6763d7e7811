// After a game played from the level chooser: what now, over the playfield ("Nochmal", "Nächstes Level", …).
#include "weiterleiste.h"

#include "medaillen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quorvel::ui {
namespace {

// Above the status bar, which is 41 pixels of the 541 at 1x.
constexpr int Abstand = 12;

} // namespace

// Keeps the outcome of the last game in fields and builds the panel's texts from them. zeige
// stores the outcome, beschrifte turns it into label and button texts, and changeEvent calls
// beschrifte again when the language changes. Clicks and waehleVorgabe take the same path: the
// panel hides, then the matching callback runs if one is set. zeige sizes the panel but does not
// move it, so its position comes from platziere.
Weiterleiste::Weiterleiste(QWidget* eltern)
    : QFrame(eltern)
{
    setObjectName(QStringLiteral("Weiterleiste"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    auto* anordnung = new QHBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Weitertext"));
    text_->setTextFormat(Qt::PlainText);
    anordnung->addWidget(text_, 1);
    // The callback is passed as a pointer to member and looked up at the click, so it may be set
    // or replaced after construction.
    const auto knopf = [this, anordnung](const char* name, std::function<void()> Weiterleiste::*handler) {
        auto* k = new QPushButton(this);
        k->setObjectName(QLatin1String(name));
        // The keys stay with the game: arrows fly, Enter comes through the window.
        k->setFocusPolicy(Qt::NoFocus);
        connect(k, &QPushButton::clicked, this, [this, handler] {
            // Hidden before the callback runs, so a callback that calls zeige leaves the panel
            // visible.
            hide();
            if (this->*handler)
                (this->*handler)();
        });
        anordnung->addWidget(k);
        return k;
    };
    naechstes_ = knopf("NaechstesLevel", &Weiterleiste::beiNaechstem);
    nochmal_ = knopf("Nochmal", &Weiterleiste::beiNochmal);
    levelwahl_ = knopf("ZurLevelwahl", &Weiterleiste::beiLevelwahl);
    // Writes to the label and all three buttons, so it must come after they are created.
    beschrifte();
    // Without an explicit hide, Qt would show this child together with its parent.
    hide();
}

void Weiterleiste::zeige(Ende ende, const QString& level, kampagne::Medaille medaille, const QString& naechstes,
                         std::optional<kampagne::NaechsteMedaille> ziel, std::int64_t takte)
{
    ende_ = ende;
    level_ = level;
    medaille_ = medaille;
    // A target passed with a lost or aborted game is dropped here, so beschrifte need not ask how
    // the game ended.
    ziel_ = ende == Ende::Gewonnen ? ziel : std::nullopt;
    takte_ = takte;
    naechsterName_ = naechstes;
    // Set before adjustSize, because a hidden button takes no room in the layout.
    naechstes_->setVisible(ende == Ende::Gewonnen && !naechstes.isEmpty());
    beschrifte();
    adjustSize();
    show();
    raise();
}

bool Weiterleiste::waehleVorgabe()
{
    if (!isVisible())
        return false;
    (naechstes_->isVisible() ? naechstes_ : nochmal_)->click();
    return true;
}

void Weiterleiste::platziere(const QRect& flaeche)
{
    adjustSize();
    // Multiplying before dividing keeps the scale exact: a height of 1082 gives 1000, and a panel
    // 40 high then starts 948 below the top of flaeche.
    const int unten = flaeche.top() + flaeche.height() * 500 / 541;
    move(flaeche.left() + (flaeche.width() - width()) / 2, unten - height() - Abstand);
}

void Weiterleiste::beschrifte()
{
    QString t;
    switch (ende_) {
    case Ende::Gewonnen:
        // Name and medal go into one arg call, so a "%2" inside a level name is not replaced.
        t = medaille_ == kampagne::Medaille::Keine
                ? QCoreApplication::translate("Levelwahl", "„%1“ gewonnen!").arg(level_)
                : QCoreApplication::translate("Levelwahl", "„%1“ gewonnen! Medaille: %2")
                      .arg(level_, medaillenName(medaille_));
        if (ziel_)
            t += QStringLiteral("\n") + abstandText(*ziel_, takte_);
        break;
    case Ende::Verloren: t = QCoreApplication::translate("Levelwahl", "„%1“ verloren.").arg(level_); break;
    case Ende::Abgebrochen: t = QCoreApplication::translate("Levelwahl", "„%1“ abgebrochen.").arg(level_); break;
    }
    text_->setText(t);
    naechstes_->setText(QCoreApplication::translate("Levelwahl", "Nächstes Level: %1").arg(naechsterName_));
    nochmal_->setText(QCoreApplication::translate("Levelwahl", "Nochmal"));
    levelwahl_->setText(QCoreApplication::translate("Levelwahl", "Levelwahl…"));
}

void Weiterleiste::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange)
        beschrifte();
    QFrame::changeEvent(ereignis);
}

} // namespace quorvel::ui
