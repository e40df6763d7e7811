// The window's language as an extra: Deutsch (the game's own, whatever the system's language) or English, switched while the game runs.
#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

class QAction;

namespace quorvel::ui {

// Its setting: "de" or "en" ("de").
namespace schluessel {
inline constexpr char Sprache[] = "sprache";
} // namespace schluessel

class Einstellungen;
class Extrasmenue;

// German needs no translator of ours: it is the source language; Qt's own dialogs
// speak German through qtbase_de, which richteAnwendungEin installs. English
// installs the game's translation (ui/uebersetzungen/quorvel_en.ts, built into the
// program) and removes qtbase_de, so that Qt's dialogs speak their own English.
// Every window retranslates itself on the application's LanguageChange.
class Sprache final : public QObject {
public:
    Sprache(Extrasmenue& menue, Einstellungen& einstellungen);
    ~Sprache() override;

    // "de" or "en"; the player's choice (merken) is kept in the settings.
    void setze(const QString& sprache, bool merken);
    const QString& sprache() const { return sprache_; }

    static inline const QString Deutsch = QStringLiteral("de");
    static inline const QString Englisch = QStringLiteral("en");

private:
    Einstellungen& einstellungen_;
    QAction& deutschAktion_;
    QAction& englischAktion_;
    QTranslator englisch_;
    bool englischGeladen_ = false;
    QString sprache_ = Deutsch;
};

} // namespace quorvel::ui
