// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#include "dateien.h"

#include "level/datei.h"
#include "level/atomar.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <filesystem>

namespace quorvel::editor {

std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    Dateiinhalt inhalt = leseDatei(QFile::encodeName(pfad).toStdString(), MaxLevelGroesse);
    switch (inhalt.fehler) {
    case Dateiinhalt::Fehler::Keiner: return std::move(inhalt.bytes);
    case Dateiinhalt::Fehler::NichtOeffenbar:
        fehler = QFileInfo(pfad).isDir()
                     ? QCoreApplication::translate("quorvel::editor::Dateien", "„%1“ ist ein Ordner, keine Leveldatei.").arg(name)
                     : QCoreApplication::translate("quorvel::editor::Dateien", "„%1“ lässt sich nicht als Datei öffnen.").arg(name);
        break;
    case Dateiinhalt::Fehler::ZuGross:
        fehler = QCoreApplication::translate("quorvel::editor::Dateien", "„%1“ ist mit %2 Bytes zu groß für den Editor: er bearbeitet Level bis %3 KB "
                                "(einige Tausend Hindernisse), damit jede Änderung flüssig bleibt. Im Spiel lässt sich "
                                "der Level laden.")
                     .arg(name)
                     .arg(inhalt.groesse)
                     .arg(MaxLevelGroesse >> 10);
        break;
    case Dateiinhalt::Fehler::Unvollstaendig:
        fehler = QCoreApplication::translate("quorvel::editor::Dateien", "„%1“ lässt sich nicht ganz lesen.").arg(name);
        break;
    }
    return std::nullopt;
}

bool schreibeAtomar(const QString& pfad, const std::string& bytes, QString& fehler)
{
    // A level reached through a symbolic link is saved where the link leads, as an editor does.
    std::filesystem::path ziel = QFile::encodeName(pfad).toStdString();
    std::error_code kein;
    if (std::filesystem::is_symlink(ziel, kein))
        if (const std::filesystem::path wohin = std::filesystem::canonical(ziel, kein); !kein)
            ziel = wohin;
    const std::optional<Schreibfehler> f = schreibeDatei(ziel, bytes);
    if (!f)
        return true;
    using S = Schreibfehler::Schritt;
    const QString grund = QString::fromLocal8Bit(std::strerror(f->fehler));
    switch (f->schritt) {
    case S::KeineDatei: fehler = QCoreApplication::translate("quorvel::editor::Dateien", "An dieser Stelle steht keine gewöhnliche Datei."); return false;
    case S::Anlegen: fehler = QCoreApplication::translate("quorvel::editor::Dateien", "Im Ordner lässt sich keine Datei anlegen (%1).").arg(grund); break;
    case S::Schreiben: fehler = QCoreApplication::translate("quorvel::editor::Dateien", "Das Schreiben scheitert (%1).").arg(grund); break;
    case S::Sichern: fehler = QCoreApplication::translate("quorvel::editor::Dateien", "Das Sichern auf den Datenträger scheitert (%1).").arg(grund); break;
    case S::Ersetzen: fehler = QCoreApplication::translate("quorvel::editor::Dateien", "Die alte Datei lässt sich nicht ersetzen (%1).").arg(grund); break;
    }
    fehler += QCoreApplication::translate("quorvel::editor::Dateien", " Die Datei ist unverändert.");
    return false;
}

} // namespace quorvel::editor
