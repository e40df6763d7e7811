// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#include "dateien.h"

#include "level/datei.h"
#include "level/atomar.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <filesystem>

namespace quorvel::editor {
namespace {

// The context of these texts in the translation.
struct Dateien {
    Q_DECLARE_TR_FUNCTIONS(quorvel::editor::Dateien)
};

} // namespace

std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler)
{
    // The messages name the file without its folders; the full path is used for reading alone.
    const QString name = QFileInfo(pfad).fileName();
    Dateiinhalt inhalt = leseDatei(QFile::encodeName(pfad).toStdString(), MaxLevelGroesse);
    switch (inhalt.fehler) {
    // The move is written out because bytes is a member of a local variable, which a plain return
    // would copy.
    case Dateiinhalt::Fehler::Keiner: return std::move(inhalt.bytes);
    case Dateiinhalt::Fehler::NichtOeffenbar:
        fehler = QFileInfo(pfad).isDir() ? Dateien::tr("„%1“ ist ein Ordner, keine Leveldatei.").arg(name)
                                         : Dateien::tr("„%1“ lässt sich nicht als Datei öffnen.").arg(name);
        break;
    case Dateiinhalt::Fehler::ZuGross:
        // %2 is the size in bytes, %3 the limit in KB: the shift by 10 divides by 1024.
        fehler = Dateien::tr("„%1“ ist mit %2 Bytes zu groß für den Editor: er bearbeitet Level bis %3 KB "
                             "(einige Tausend Hindernisse), damit jede Änderung flüssig bleibt. Im Spiel lässt sich "
                             "der Level laden.")
                     .arg(name)
                     .arg(inhalt.groesse)
                     .arg(MaxLevelGroesse >> 10);
        break;
    case Dateiinhalt::Fehler::Unvollstaendig:
        fehler = Dateien::tr("„%1“ lässt sich nicht ganz lesen.").arg(name);
        break;
    }
    return std::nullopt;
}

bool schreibeAtomar(const QString& pfad, const std::string& bytes, QString& fehler)
{
    // A level reached through a symbolic link is saved where the link leads, as an editor does.
    std::filesystem::path ziel = QFile::encodeName(pfad).toStdString();
    // Chooses the overloads that report errors instead of throwing; a path that cannot be examined
    // counts as no link.
    std::error_code kein;
    // canonical follows a whole chain of links. If it fails, as for a link that leads nowhere,
    // ziel stays the link's own path and schreibeDatei decides what becomes of it.
    if (std::filesystem::is_symlink(ziel, kein))
        if (const std::filesystem::path wohin = std::filesystem::canonical(ziel, kein); !kein)
            ziel = wohin;
    const std::optional<Schreibfehler> f = schreibeDatei(ziel, bytes);
    if (!f)
        return true;
    using S = Schreibfehler::Schritt;
    // The errno is carried in the result, so the text does not depend on what later calls did to
    // the global one.
    const QString grund = QString::fromLocal8Bit(std::strerror(f->fehler));
    switch (f->schritt) {
    // Returns at once, so the sentence about the unchanged file is added to the messages of the
    // other four steps but not to this one.
    case S::KeineDatei: fehler = Dateien::tr("An dieser Stelle steht keine gewöhnliche Datei."); return false;
    case S::Anlegen: fehler = Dateien::tr("Im Ordner lässt sich keine Datei anlegen (%1).").arg(grund); break;
    case S::Schreiben: fehler = Dateien::tr("Das Schreiben scheitert (%1).").arg(grund); break;
    case S::Sichern: fehler = Dateien::tr("Das Sichern auf den Datenträger scheitert (%1).").arg(grund); break;
    case S::Ersetzen: fehler = Dateien::tr("Die alte Datei lässt sich nicht ersetzen (%1).").arg(grund); break;
    }
    fehler += Dateien::tr(" Die Datei ist unverändert.");
    return false;
}

} // namespace quorvel::editor
