// The language the game and the editor share: its setting, Qt's German for the standard dialogs, a program's English translator.
#pragma once

#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace quorvel::ui {

class Einstellungen;

// Its setting in the game's settings file: "de" or "en" ("de").
namespace schluessel {
inline constexpr char Sprache[] = "sprache";
} // namespace schluessel

inline const QString Deutsch = QStringLiteral("de");
inline const QString Englisch = QStringLiteral("en");

// The language the settings name; German for anything else.
QString gewaehlteSprache(const Einstellungen& einstellungen);

// The object name of Qt's German translator that installiereQtDeutsch installs
// (English takes it out, so that Qt's dialogs speak their own English).
inline constexpr char QtDeutschName[] = "qtbase_de";

// Qt's German (qtbase_de, from the system's Qt translations) as a child of the
// application: the file dialogs and the boxes' buttons speak German whatever the
// machine's locale. Without the translations the dialogs stay English.
void installiereQtDeutsch(QCoreApplication& anwendung);

// One program's English: its translation built into the program (qmDatei, a resource),
// installed for English, and Qt's German taken out; German is the source language and
// needs none of ours. Each change sends the application's LanguageChange.
class Sprachschalter {
public:
    explicit Sprachschalter(const QString& qmDatei);
    // Back to German: the translator goes with this object.
    ~Sprachschalter();
    Sprachschalter(const Sprachschalter&) = delete;
    Sprachschalter& operator=(const Sprachschalter&) = delete;

    // "de" or "en"; English only when its translation loaded. Returns the language now spoken.
    const QString& setze(const QString& sprache);
    const QString& sprache() const { return sprache_; }
    bool englischDa() const { return englischGeladen_; }

private:
    QTranslator englisch_;
    bool englischGeladen_ = false;
    QString sprache_ = Deutsch;
};

} // namespace quorvel::ui
