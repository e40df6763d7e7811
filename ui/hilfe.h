// The help (Extras → Hilfe, F1): the keys as they are bound, the route and its fares, the medals, in the window's language.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QMainWindow;

namespace quorvel::ui {

class Extrasmenue;

// The help's text as HTML in the application's present language: the keys that fly (Steuertasten),
// the shortcut of every item of fenster's menus as they are bound now, the rules of the route and
// the fares, and the medals. The README's "How to play" says the same in English.
QString hilfeText(const QMainWindow& fenster);

// Adds "Hilfe" with F1 to the Extras menu; it opens a window of its own beside the game (object
// name "Hilfe"), written afresh each time, so that it follows the language and the keys.
class Hilfe final : public QObject {
public:
    Hilfe(QMainWindow& fenster, Extrasmenue& menue);
    ~Hilfe() override;

    void zeige();
    QDialog* fenster() const { return dialog_; }

private:
    QMainWindow& fenster_;
    QPointer<QDialog> dialog_;
};

} // namespace quorvel::ui
