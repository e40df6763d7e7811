// The editor's command line: --help, --version, painting a level's picture, making a level pack, or the level to open.
#pragma once

#include "bildmalen.h"

#include <QString>
#include <QStringList>

namespace quorvel::editor {

// What the command line asks of this run.
struct Startauftrag {
    enum class Art {
        Fenster,         // open the window, with the level given if any
        Hilfe,           // print text on standard output, end with 0
        Version,         // the same
        Fehler,          // print text on standard error, end with 2
        MaleHintergrund, // --male-hintergrund LEVEL [--stil STIL]
        Paket,           // --paket PAKET LEVEL... [--name TEXT] [--autor TEXT]
    };
    Art art = Art::Fenster;
    QString text;      // Hilfe, Version, Fehler
    QStringList level; // Fenster: none or one; MaleHintergrund: one; Paket: one or more
    Malstil stil = Malstil::Fels;
    QString paket, name, autor;
};

// Reads the arguments (the program's name first); Qt's own options are unknown here, so this is
// read before the application exists and answers everything that needs no window.
Startauftrag leseStartauftrag(const QStringList& argumente);

// Runs MaleHintergrund or Paket: what was done on standard output, or why not on standard
// error; the program's exit status, 0 or 1.
int fuehreAus(const Startauftrag& auftrag);

} // namespace quorvel::editor
