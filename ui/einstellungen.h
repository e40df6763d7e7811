// The player's choices of the extras, kept in an INI file in the XDG config folder; a file that can't be read or written leaves the game at its defaults.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quorvel::ui {

// Each extra names the keys of its settings beside its class (namespace schluessel in
// extras.h, groesse.h, sprache.h, flugaufsicht.h) or in its row of the Extras menu. A
// missing key or a value that is not one of those named gives the default, which is the
// game as it comes: every extra off.

// Reads the file once, at construction; every choice is then kept in memory and
// written through at once, as QSettings' INI format writes it: "[anzeige]" and
// "groesse=2" for anzeige/groesse, keys without a group under "[General]".
// Only a regular file of at most MaxGroesse bytes is read, opened without waiting
// (a FIFO never holds up the start), and only a regular file or a new one is
// written, atomically and with every write checked. A file that exists but can't
// be read or is malformed, is larger than that, or is no regular file (a link, a
// folder, a device, a FIFO; a link to a regular file is read but not written) is
// never written: the game plays with the defaults (or what the link's file says)
// and remembers its choices only until it ends, saying so in one line on stderr.
// A write that fails (a folder that is a file, a full disk, no permission) leaves
// the choice in memory; the game goes on.
class Einstellungen {
public:
    // A settings file is a few hundred bytes; a larger one is no file of the game's.
    static constexpr qint64 MaxGroesse = 64 * 1024;

    // datei empty: no file, the defaults, choices in memory only.
    explicit Einstellungen(QString datei);

    // $XDG_CONFIG_HOME/quorvel/quorvel.conf (~/.config/... by default); under
    // QStandardPaths' test mode a folder of Qt's own for tests. Empty when the system
    // names no such folder: then nothing is read or written.
    static QString standardDatei();

    // The value under schluessel when it is one that counts, else standard.
    bool wahrheit(const char* schluessel, bool standard) const;
    int zahl(const char* schluessel, int standard, int kleinste, int groesste) const;
    QString wort(const char* schluessel, const QString& standard, const QStringList& erlaubt) const;
    // A free text under schluessel (such as an address); empty when there is none.
    QString text(const char* schluessel) const;

    // Remembers a choice and writes it to the file, unless the file couldn't be read.
    void setze(const char* schluessel, const QVariant& wert);

    const QString& datei() const { return datei_; }
    // False when the file couldn't be read or the last write failed: choices last until the game ends.
    bool dauerhaft() const { return lesbar_ && !schreibfehler_; }

private:
    QVariant wert(const char* schluessel) const;
    void melde(const QString& grund);

    const QString datei_;
    QHash<QString, QVariant> werte_;
    bool lesbar_ = false;
    bool schreibfehler_ = false;
    bool gemeldet_ = false;
};

} // namespace quorvel::ui
