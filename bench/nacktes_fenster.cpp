// quorvel-nacktes-fenster: a bare Qt 6 window with the game's two menus and nothing else, the yardstick of the game's start-up.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

// Fills two menus, shows the window at a fixed size and stays in the event loop. No action is
// connected, so choosing one does nothing.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Quorvel  1.0"));
    QMenu* spiel = fenster.menuBar()->addMenu(QStringLiteral("Spiel"));
    // The first entry names std::pair because the element type is deduced from it.
    for (const auto& [titel, kuerzel] : {std::pair{"Level laden", "Ctrl+L"}, {"Spiel starten", "Ctrl+S"},
                                         {"Spiel abbrechen", "Ctrl+A"}, {"Pause", "Ctrl+P"}, {"Fortsetzen", "Ctrl+F"},
                                         {"Beenden", "Ctrl+B"}})
        spiel->addAction(QString::fromUtf8(titel))->setShortcut(QKeySequence(QString::fromLatin1(kuerzel)));
    fenster.menuBar()->addMenu(QStringLiteral("Info"))->addAction(QStringLiteral("Über...."));
    fenster.setCentralWidget(new QWidget);
    // The hint depends on the filled menus, so it is read after them; a hint of 22 would give a
    // height of 563.
    fenster.setFixedSize(750, fenster.menuBar()->sizeHint().height() + 541);
    fenster.show();
    return QApplication::exec();
}
