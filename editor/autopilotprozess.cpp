// The solver for now: the quorvel-autopilot program, run as a process.
#include "autopilotprozess.h"

#include <QProcess>
#include <QRegularExpression>

namespace quorvel::editor {
namespace {

// One line of the pilot's trace: "TICK LEFT,TOP v ...".
const QRegularExpression SpurZeile(QStringLiteral("^(\\d+) -?\\d+,-?\\d+ v "));

} // namespace

// Searches the message text by pattern, so it depends on the pilot's wording; a message that
// matches nothing still comes back whole, with pad 0 and no place.
Fehlschlag fehlschlagAus(const std::string& meldung)
{
    Fehlschlag f{meldung, 0, std::nullopt};
    const QString text = QString::fromStdString(meldung);
    // The leg's target: "to pad N" ("flying to pad 9", "from pad 9 to pad 3"), else any "pad N".
    for (const QString& muster : {QStringLiteral("\\bto pad ([2-9])\\b"), QStringLiteral("\\bpad ([2-9])\\b")}) {
        // The first pattern that matches wins: "from pad 9 to pad 3" gives 3, where the looser
        // pattern would stop at 9. The word boundary keeps "pad 25" from being read as pad 2.
        if (const auto pad = QRegularExpression(muster).match(text); pad.hasMatch()) {
            f.pad = pad.captured(1).toInt();
            break;
        }
    }
    if (const auto ort = QRegularExpression(QStringLiteral("\\b(?:at|near) (-?\\d+),(-?\\d+)")).match(text); ort.hasMatch())
        f.ort = Punkt{ort.captured(1).toInt(), ort.captured(2).toInt()};
    return f;
}

// Starts the pilot, polls it until it ends, then judges it in order: crash, exit status, readable
// script, and last a flight through the game. Each step relies on the one before having passed.
Pruefergebnis AutopilotProzess::pruefe(const Pruefauftrag& auftrag,
                                        const std::function<void(const Fortschritt&)>& fortschritt,
                                        std::stop_token halt)
{
    if (programm_.isEmpty())
        return Fehlschlag{"quorvel-autopilot ist nicht zu finden (weder neben dem Editor noch im Suchpfad)", 0, {}};
    QProcess prozess;
    QStringList argumente{QString::fromStdString(auftrag.level)};
    if (!auftrag.wege.empty())
        argumente << QStringLiteral("--wege") << QString::fromStdString(auftrag.wege);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Makes the pilot write its trace to standard error, where liesFehlerkanal picks it out from
    // the real messages.
    umgebung.insert(QStringLiteral("QUORVEL_PILOT_SPUR"), QStringLiteral("1"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm_, argumente);
    if (!prozess.waitForStarted(10000))
        return Fehlschlag{"quorvel-autopilot startet nicht: " + prozess.errorString().toStdString(), 0, {}};

    QByteArray ausgabe;
    QByteArray spur;     // the trace not yet split into lines
    std::string meldung; // standard error beyond the trace
    // A read can end in the middle of a line, so the unfinished rest stays in spur until its
    // newline arrives. Complete lines go to the progress callback if they are trace, else into the
    // failure message.
    const auto liesFehlerkanal = [&] {
        spur += prozess.readAllStandardError();
        qsizetype ende;
        while ((ende = spur.indexOf('\n')) >= 0) {
            const QString zeile = QString::fromUtf8(spur.left(ende));
            spur.remove(0, ende + 1);
            // The tick in the trace is raised by one for the report: a line starting "41 " reports
            // 42.
            if (const auto treffer = SpurZeile.match(zeile); treffer.hasMatch())
                fortschritt({treffer.captured(1).toLongLong() + 1, 0});
            else
                meldung += zeile.toStdString() + '\n';
        }
    };
    // The 50 ms wait bounds how long a stop request goes unnoticed, and each round empties both
    // channels.
    while (!prozess.waitForFinished(50)) {
        ausgabe += prozess.readAllStandardOutput();
        liesFehlerkanal();
        if (halt.stop_requested()) {
            prozess.kill();
            prozess.waitForFinished(5000);
            return Abgebrochen{};
        }
        // waitForFinished also returns false for a process that has already ended; without this
        // test the loop would never leave.
        if (prozess.state() == QProcess::NotRunning)
            break;
    }
    // Output that arrived between the last round and the exit is still buffered and has to be
    // fetched before it is parsed.
    ausgabe += prozess.readAllStandardOutput();
    liesFehlerkanal();
    // A last line without a newline was never split off, and it may hold the reason for the
    // failure.
    meldung += spur.toStdString();
    while (!meldung.empty() && (meldung.back() == '\n' || meldung.back() == '\r'))
        meldung.pop_back();

    // Must come before the exit code, which means nothing after a crash.
    if (prozess.exitStatus() != QProcess::NormalExit)
        return Fehlschlag{"quorvel-autopilot ist abgestürzt", 0, {}};
    if (prozess.exitCode() != 0)
        return fehlschlagAus(meldung.empty() ? "quorvel-autopilot endet mit Status " + std::to_string(prozess.exitCode())
                                             : meldung);
    const auto folge = leseSiegFolge(ausgabe.toStdString());
    if (const auto* fehler = std::get_if<std::string>(&folge))
        return Fehlschlag{"quorvel-autopilot gibt kein lesbares Skript aus: " + *fehler, 0, {}};
    Loesung loesung{std::get<std::vector<Tastenschritt>>(folge), {}};
    // The pilot's script counts as a solution once the game itself confirms the win; this flight
    // also supplies the path.
    const Flug flug = fliegeNach(auftrag.level, loesung.folge);
    if (!flug.gewonnen)
        return Fehlschlag{"der gefundene Flug gewinnt im Spiel nicht", 0, flug.bahn.empty() ? std::nullopt : std::optional(flug.bahn.back())};
    loesung.bahn = flug.bahn;
    return loesung;
}

} // namespace quorvel::editor
