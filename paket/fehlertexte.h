// The player's words for level packs: a German pattern for each kind of refusal and for the installed pack, marked for translation.
#pragma once

#include "paket.h"

// lupdate finds the patterns by this marker; the packs need no Qt for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(kontext, text) text
#endif

namespace quorvel::paket {

// The context under which the windows look the patterns up.
inline constexpr char Textkontext[] = "Levelpaket";

// %1 the entry, level, folder or reason the refusal is about (Paketfehler::detail).
struct Fehlerzeile {
    Paketfehler::Art art;
    const char* muster;
};
inline constexpr Fehlerzeile Fehlertexte[] = {
    {Paketfehler::Art::KeinArchiv, QT_TRANSLATE_NOOP("Levelpaket", "Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): %1")},
    {Paketfehler::Art::Verschluesselt, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist verschlüsselt.")},
    {Paketfehler::Art::Absolut, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ hat einen absoluten Pfad.")},
    {Paketfehler::Art::Aufwaerts, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ will mit „..“ aus seinem Ordner hinaus.")},
    {Paketfehler::Art::Unterordner,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "Der Eintrag „%1“ ist ein Ordner oder liegt in einem; ein Paket enthält nur Dateien.")},
    {Paketfehler::Art::Verknuepfung,
     QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist eine Verknüpfung; ein Paket enthält nur Dateien.")},
    {Paketfehler::Art::Geraet,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "Der Eintrag „%1“ ist ein Gerät, eine FIFO oder ein Socket; ein Paket enthält nur Dateien.")},
    {Paketfehler::Art::Dateiname,
     QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ hat einen Namen, den keine Leveldatei haben darf.")},
    {Paketfehler::Art::Doppelt, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ steht zweimal im Paket.")},
    {Paketfehler::Art::ZuVieleEintraege, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket hat mehr als %1 Einträge.")},
    {Paketfehler::Art::EintragZuGross, QT_TRANSLATE_NOOP("Levelpaket", "Der Eintrag „%1“ ist entpackt zu groß.")},
    {Paketfehler::Art::ZuGross, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket ist entpackt größer als %1 Bytes.")},
    {Paketfehler::Art::KeinManifest, QT_TRANSLATE_NOOP("Levelpaket", "Dem Paket fehlt seine Beschreibung paket.ini.")},
    {Paketfehler::Art::Manifest, QT_TRANSLATE_NOOP("Levelpaket", "Die Beschreibung paket.ini des Pakets ist fehlerhaft: %1")},
    {Paketfehler::Art::NeueresFormat, QT_TRANSLATE_NOOP("Levelpaket", "Das Paket hat das Format %1 einer neueren Quorvel-Version.")},
    {Paketfehler::Art::LevelFehlt, QT_TRANSLATE_NOOP("Levelpaket", "Der Level „%1“ fehlt im Paket.")},
    {Paketfehler::Art::BildFehlt, QT_TRANSLATE_NOOP("Levelpaket", "Das Bild des Levels „%1“ fehlt im Paket.")},
    {Paketfehler::Art::Schreiben, QT_TRANSLATE_NOOP("Levelpaket", "Schreiben nicht möglich: %1")},
    {Paketfehler::Art::Installiert, QT_TRANSLATE_NOOP("Levelpaket", "Ein Paket ist schon als „%1“ installiert.")},
    {Paketfehler::Art::NameVergeben, QT_TRANSLATE_NOOP("Levelpaket", "Ein Level namens „%1“ ist schon installiert.")},
    {Paketfehler::Art::ZielBelegt,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "An der Stelle des Paketordners „%1“ steht eine Datei, eine FIFO oder eine Verknüpfung, "
                       "kein Paket.")},
    {Paketfehler::Art::KennungIstLevel,
     QT_TRANSLATE_NOOP("Levelpaket", "Der Ordner des Pakets hieße wie die Leveldatei „%1“ im Levelordner.")},
    {Paketfehler::Art::DateiZuGross, QT_TRANSLATE_NOOP("Levelpaket", "Die Paketdatei ist größer als %1 Bytes.")},
    {Paketfehler::Art::NichtGenannt,
     QT_TRANSLATE_NOOP("Levelpaket",
                       "Der Eintrag „%1“ ist kein Level der Beschreibung paket.ini, kein Bild und kein Skript eines ihrer Levels.")},
};

// The pattern for a refusal of that kind.
constexpr const char* fehlermuster(Paketfehler::Art art)
{
    for (const Fehlerzeile& z : Fehlertexte)
        if (z.art == art)
            return z.muster;
    return "%1";
}

// Above the refusal: %1 the pack's file name.
inline constexpr const char* NichtInstalliert = QT_TRANSLATE_NOOP("Levelpaket", "„%1“ wird nicht installiert.");
// A pack installed: %1 its name, %2 its folder, %n its levels.
inline constexpr const char* Installiert =
    QT_TRANSLATE_N_NOOP("Levelpaket", "„%1“ ist installiert: %n Level in %2. Der erste wird geladen.");

} // namespace quorvel::paket
