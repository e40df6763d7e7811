// Links on the desktop: decoded by teilen/, the level looked for among the shipped ones or made as the day's.
#include "fluglink.h"

#include "leveldialog.h"
#include "medaillen.h"

#include "kampagne/medaille.h"
#include "kampagne/parbuch.h"
#include "level/atomar.h"
#include "level/datei.h"
#include "level/levelinfo.h"
#include "levelbau/tag.h"
#include "rekorde/flug.h"
#include "rekorde/sha256.h"
#include "tagesflug/tageslevel.h"
#include "teilen/link.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <thread>

namespace quorvel::ui {
namespace {

// Turns a shared link into a script file on disk, and a recorded script into a text to share. For
// a link, skriptFuerLink decodes it, finds the level among the shipped ones or has tageslevel
// build it, compares the level file's hash with the link's and only then writes the script.
// teiltextFuer goes the other way and adds the level's name and medal. Results and reasons for
// failure travel as Antwort, and imHintergrund runs such work on a thread of its own and brings
// the Antwort back to the window's thread.
QString alsText(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path alsPfad(const QString& p) { return std::filesystem::path(QFile::encodeName(p).toStdString()); }

// Empty when Qt has no data location. The callers that create the folder test for this before
// mkpath, since a QDir made from an empty path means the current directory.
QString datenordner(const QString& name)
{
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return daten.isEmpty() ? QString() : QDir(daten).filePath(QStringLiteral("quorvel/") + name);
}

// The reasons teilen/ gives for a link it can't read, German as it writes them, for the translation.
[[maybe_unused]] constexpr const char* LinkGruende[] = {
    QT_TRANSLATE_NOOP("Fluglink", "Der Link ist zu lang."),
    QT_TRANSLATE_NOOP("Fluglink", "Das ist kein Link auf einen Flug (es fehlt „#flug=“)."),
    QT_TRANSLATE_NOOP("Fluglink", "Der Link ist beschädigt: der Flug lässt sich nicht lesen."),
    QT_TRANSLATE_NOOP("Fluglink", "Der Link stammt aus einer anderen Version von Quorvel."),
};

} // namespace

bool istFluglink(const QString& text)
{
    return text.startsWith(QStringLiteral("quorvel:")) || text.contains(QStringLiteral("#flug="));
}

QString tagesOrdner() { return datenordner(QStringLiteral("tage")); }

Antwort tageslevel(const QString& datumText)
{
    const std::optional<levelbau::Datum> datum = levelbau::leseDatum(datumText.toStdString());
    if (!datum)
        return Antwort{{}, QCoreApplication::translate("Fluglink", "„%1“ ist kein Datum JJJJ-MM-TT.").arg(datumText)};
    const QString ordner = tagesOrdner();
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Ordner für die Tagesflüge lässt sich nicht anlegen.")};
    const QString name = alsText(levelbau::tagesname(*datum));
    const QString level = QDir(ordner).filePath(name + QStringLiteral(".qv"));
    // A level file already there is returned as it is, with nothing built or compared. After a
    // failed write the .qv is still missing, so the next call builds the day again and writes all
    // three files anew.
    if (QFile::exists(level))
        return Antwort{level, {}};
    const auto gebaut = tagesflug::baueTageslevel(*datum);
    if (const auto* fehler = std::get_if<std::string>(&gebaut))
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Tagesflug %1 lässt sich nicht bauen: %2").arg(datumText, alsText(*fehler))};
    const auto& t = std::get<tagesflug::Tageslevel>(gebaut);
    // The level file last: its presence says the day is whole.
    for (const auto& [datei, bytes] : {std::pair{name + QStringLiteral(".bmp"), std::string(t.bild.begin(), t.bild.end())},
                                       std::pair{name + QStringLiteral("-par.txt"), t.parSkript},
                                       std::pair{name + QStringLiteral(".qv"), t.leveltext}})
        if (const auto fehler = schreibeAtomar(alsPfad(QDir(ordner).filePath(datei)), bytes))
            return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Tagesflug lässt sich nicht speichern: %1").arg(alsText(*fehler))};
    return Antwort{level, {}};
}

Antwort skriptFuerLink(const QString& text)
{
    const auto gelesen = teilen::leseLink(text.toStdString());
    // The reason itself is the key for the translation, so its wording must match LinkGruende
    // letter for letter; a reason without a translation appears in German as it came.
    if (const auto* fehler = std::get_if<std::string>(&gelesen))
        return Antwort{{}, QCoreApplication::translate("Fluglink", fehler->c_str())};
    const auto& link = std::get<teilen::Fluglink>(gelesen);
    QString level;
    if (teilen::istTagesname(link.level)) {
        // Drops the name's first four characters and passes the rest on as the date; if that is no
        // JJJJ-MM-TT, tageslevel's own message goes back unchanged.
        const auto tag = tageslevel(alsText(link.level.substr(4)));
        if (!tag.gut())
            return tag;
        level = tag.wert;
    } else {
        level = QDir(levelOrdner()).filePath(alsText(link.level) + QStringLiteral(".qv"));
        if (!QFile::exists(level))
            return Antwort{{}, QCoreApplication::translate("Fluglink", "Den Level „%1“ gibt es hier nicht.").arg(alsText(link.level))};
    }
    // Recorded keys fit only the level they were flown in, so the file's bytes must give the
    // link's short hash. A file that can't be read ends with the same message as a changed one.
    const std::optional<std::string> sha = rekorde::sha256VonDatei(alsPfad(level).string());
    if (!sha || teilen::kurzHash(*sha) != link.hash)
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Level „%1“ hat sich geändert: der Flug gehört zu einer anderen Fassung von ihm.").arg(alsText(link.level))};
    const QString ordner = datenordner(QStringLiteral("geteilt"));
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Ordner für geteilte Flüge lässt sich nicht anlegen.")};
    // One fixed name for every link: the next shared flight replaces this one, so the returned
    // path holds the flight only until then.
    const QString skript = QDir(ordner).filePath(QStringLiteral("geteilter-flug.txt"));
    // The script lies in another folder than its level, so the level's folder is handed over as an
    // absolute path.
    const std::string levelOrdnerText = alsPfad(QFileInfo(level).absolutePath()).string();
    if (const auto fehler = schreibeAtomar(alsPfad(skript), teilen::skriptAusLink(link, levelOrdnerText)))
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Flug lässt sich nicht speichern: %1").arg(alsText(*fehler))};
    return Antwort{skript, {}};
}

Antwort teiltextFuer(const std::filesystem::path& skript, const QString& seite)
{
    const Dateiinhalt datei = leseDatei(skript.string(), 16u << 20);
    if (datei.fehler != Dateiinhalt::Fehler::Keiner)
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Flug lässt sich nicht lesen.")};
    const auto link = teilen::linkAusSkript(datei.bytes, skript.parent_path());
    if (const auto* fehler = std::get_if<std::string>(&link))
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Dieser Flug lässt sich nicht teilen: %1").arg(alsText(*fehler))};
    const std::optional<rekorde::Kopf> kopf = rekorde::leseKopf(datei.bytes);
    if (!kopf)
        return Antwort{{}, QCoreApplication::translate("Fluglink", "Der Flug lässt sich nicht lesen.")};
    const teilen::Fluglink& l = std::get<teilen::Fluglink>(link);
    // The level's name and par as the chooser shows them; the medal by the par flight beside the level.
    std::string levelName = l.level;
    std::optional<std::int64_t> par;
    // Shipped levels come before those of the day. A file of the right name but another hash is
    // passed over, so name and par never come from a changed level. If neither folder has a match,
    // the text keeps the link's level name and par stays empty.
    for (const QString& ordner : {levelOrdner(), tagesOrdner()}) {
        const std::filesystem::path level = alsPfad(QDir(ordner).filePath(alsText(l.level) + QStringLiteral(".qv")));
        const std::optional<std::string> sha = rekorde::sha256VonDatei(level.string());
        if (!sha || teilen::kurzHash(*sha) != l.hash)
            continue;
        if (const std::string name = leseLevelInfoDatei(level.string()).name; !name.empty())
            levelName = name;
        if (const kampagne::Parpruefung p = kampagne::pruefeParDatei(level, *sha); p.flug)
            par = p.flug->takte();
        // The first match ends the search even when it gave no par.
        break;
    }
    // Only a win hands its ticks to the medal; any other outcome passes no time at all, so that a
    // short crash can't count as a fast flight.
    const bool gewonnen = kopf->ergebnis.ausgang == rekorde::Ausgang::Gewonnen;
    const kampagne::Medaille medaille =
        kampagne::medailleFuer(gewonnen ? std::optional(kopf->ergebnis.takte) : std::nullopt, par);
    const std::string adresse = (seite.isEmpty() ? std::string("quorvel:") : seite.toStdString()) + teilen::fragment(l);
    return Antwort{alsText(teilen::teiltext(levelName, medaillenName(medaille).toStdString(),
                                            kopf->ergebnis.takte, kopf->ergebnis.geld, adresse)),
                   {}};
}

} // namespace quorvel::ui

namespace quorvel::ui {

// The thread is detached and nobody waits for it: arbeit must not touch widgets, and whatever it
// and dann capture has to stay valid until they have run.
void imHintergrund(QWidget& fenster, std::function<Antwort()> arbeit,
                   std::function<void(const QString&)> dann)
{
    QPointer<QWidget> ziel(&fenster);
    std::thread([ziel, arbeit = std::move(arbeit), dann = std::move(dann)] {
        const Antwort ergebnis = arbeit();
        QWidget* w = ziel.data();
        if (!w)
            return;
        // Queued, so dann and the box run from the event loop of the window's thread, not on the
        // worker. The result is copied into the call because the worker ends without waiting for
        // it. On failure dann is not called.
        QMetaObject::invokeMethod(w, [ziel, ergebnis, dann] {
            if (!ziel)
                return;
            if (ergebnis.gut())
                dann(ergebnis.wert);
            else
                QMessageBox::warning(ziel, QStringLiteral("Quorvel"), ergebnis.fehler);
        }, Qt::QueuedConnection);
    }).detach();
}

} // namespace quorvel::ui
