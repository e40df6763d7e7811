// After a game played from the level chooser: what now, over the playfield ("Nochmal", "Nächstes Level", …).
#pragma once

#include "kampagne/medaille.h"

#include <QFrame>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvel::ui {

// A small panel at the bottom of the playfield, shown only to a player who came through the
// level chooser, once the game has ended; it changes nothing of the game. Its first button is the
// one Enter chooses: after a win "Nächstes Level" (when there is a next level), else "Nochmal".
class Weiterleiste final : public QFrame {
public:
    enum class Ende { Gewonnen, Verloren, Abgebrochen };

    explicit Weiterleiste(QWidget* eltern);

    // Shows the panel for a game that ended so; naechstes: the next level's name, empty when
    // there is none; ziel: after a win of takte ticks, the next medal above the one it earned,
    // and the panel says how far the flight was from it.
    void zeige(Ende ende, const QString& level, kampagne::Medaille medaille, const QString& naechstes,
               std::optional<kampagne::NaechsteMedaille> ziel = std::nullopt, std::int64_t takte = 0);
    // The button Enter chooses runs; false when the panel is hidden.
    bool waehleVorgabe();
    // Places the panel over the bottom of the client area, which stands at flaeche in its parent.
    void platziere(const QRect& flaeche);

    std::function<void()> beiNochmal;
    std::function<void()> beiNaechstem;
    std::function<void()> beiLevelwahl;

    QPushButton& nochmal() { return *nochmal_; }
    QPushButton& naechstes() { return *naechstes_; }
    QPushButton& levelwahl() { return *levelwahl_; }

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void beschrifte();

    QLabel* text_;
    QPushButton* naechstes_;
    QPushButton* nochmal_;
    QPushButton* levelwahl_;
    Ende ende_ = Ende::Abgebrochen;
    QString level_;
    QString naechsterName_;
    kampagne::Medaille medaille_ = kampagne::Medaille::Keine;
    std::optional<kampagne::NaechsteMedaille> ziel_;
    std::int64_t takte_ = 0;
};

} // namespace quorvel::ui
