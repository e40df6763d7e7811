// The extra "Tasten…": a dialog that puts lift, left, right and the pause key on keys of the player's choice, kept in the settings.
#pragma once

#include "tastenbelegung.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace quorvel::ui {

class Einstellungen;
class Extrasmenue;

// A key the menus already use (a shortcut of one key, without modifiers), with its command's caption.
struct VergebeneTaste {
    int taste;
    QString befehl;
};

// The keys of the four controls: a button for each shows its key; a click on it waits for the
// next key, which becomes the control's unless another control or a menu command has it (then
// the dialog says so and nothing changes; Esc stops waiting). "Zurücksetzen" gives the arrow keys
// and P again. Nothing counts until OK.
class Tastendialog final : public QDialog {
public:
    Tastendialog(const Tastenbelegung& belegung, std::vector<VergebeneTaste> vergeben, QWidget* eltern);

    const Tastenbelegung& belegung() const { return belegung_; }
    // What a click on the control's button does: the next key is for it.
    void warteAufTaste(Steuerung steuerung);
    // The key for the control waited for: true when it is bound, else the reason is shown.
    bool nimmTaste(int taste);
    void setzeZurueck();
    // What the dialog says: the hint, or why a key was refused.
    QString meldung() const;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    void zeige();

    Tastenbelegung belegung_;
    const std::vector<VergebeneTaste> vergeben_;
    std::array<QPushButton*, Steuerzeilen.size()> knoepfe_{};
    QLabel* meldung_;
    std::optional<Steuerung> wartet_;
};

// The item "Tasten…" in the Extras menu. Reads the keys from the settings when made (a stored key
// that can't be read, can be no control's, is used twice or is a menu's gives the keys as the game
// comes) and puts them in force: the arrows through tastenbelegung(), the pause key as the
// shortcut of "Pause / Fortsetzen".
class Tastenwahl final : public QObject {
public:
    Tastenwahl(QWidget& fenster, Extrasmenue& menue, Einstellungen& einstellungen, QAction& pauseAktion);

    // Opens the dialog over the window (again: the one open); OK puts its keys in force and keeps them.
    Tastendialog& oeffne();
    void uebernimm(const Tastenbelegung& belegung);

private:
    std::vector<VergebeneTaste> vergebeneTasten() const;

    QWidget& fenster_;
    Einstellungen& einstellungen_;
    QAction& pauseAktion_;
    QPointer<Tastendialog> dialog_;
};

} // namespace quorvel::ui
