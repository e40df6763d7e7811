// The window's language as an extra: Deutsch (the game's own, whatever the system's language) or English, switched while the game runs.
#pragma once

#include "sprachwahl.h"

#include <QObject>
#include <QString>

class QAction;

namespace quorvel::ui {

class Einstellungen;
class Extrasmenue;

// German needs no translator of ours: it is the source language; Qt's own dialogs
// speak German through qtbase_de, which richteAnwendungEin installs. English
// installs the game's translation (ui/uebersetzungen/quorvel_en.ts, built into the
// program) and removes qtbase_de, so that Qt's dialogs speak their own English
// (Sprachschalter). Its setting, schluessel::Sprache, is the editor's too.
// Every window retranslates itself on the application's LanguageChange.
class Sprache final : public QObject {
public:
    Sprache(Extrasmenue& menue, Einstellungen& einstellungen);

    // Deutsch or Englisch (sprachwahl.h); the player's choice (merken) is kept in the settings.
    void setze(const QString& sprache, bool merken);
    const QString& sprache() const { return schalter_.sprache(); }

private:
    Einstellungen& einstellungen_;
    QAction& deutschAktion_;
    QAction& englischAktion_;
    Sprachschalter schalter_;
};

} // namespace quorvel::ui
