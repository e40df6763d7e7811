// quorvel-editor [LEVEL.qv]: the level editor, opening the level given or a new one. Without a window:
// "--male-hintergrund LEVEL.qv" paints a level's obstacles into its picture, "--paket PAKET LEVEL.qv..."
// writes a level pack; "--help" lists the options.
#include "editorfenster.h"
#include "probeordner.h"
#include "startoptionen.h"

#include "level/atomar.h"
#include "ui/beendesignale.h"
#include "ui/einstellungen.h"
#include "ui/sprachwahl.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

using quorvel::editor::Startauftrag;

int gibAus(const Startauftrag& auftrag)
{
    const QByteArray text = auftrag.text.toLocal8Bit();
    std::FILE* ziel = auftrag.art == Startauftrag::Art::Fehler ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), ziel);
    return auftrag.art == Startauftrag::Art::Fehler ? 2 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorvel::editor;
    // A file size limit (ulimit -f) makes a save fail with its box, instead of killing the editor.
    quorvel::schreibfehlerStattSignal();
    // Everything but the window is answered before the application, which needs a display.
    QStringList roh;
    for (int i = 0; i < argc; ++i)
        roh.append(QString::fromLocal8Bit(argv[i]));
    const Startauftrag vorher = leseStartauftrag(roh);
    switch (vorher.art) {
    case Startauftrag::Art::Fenster: break;
    case Startauftrag::Art::Hilfe:
    case Startauftrag::Art::Version:
    case Startauftrag::Art::Fehler: return gibAus(vorher);
    case Startauftrag::Art::MaleHintergrund:
    case Startauftrag::Art::Paket: return fuehreAus(vorher);
    }

    QApplication anwendung(argc, argv);
    // Qt has taken its own options out of the arguments: what is left must be the editor's.
    const Startauftrag auftrag = leseStartauftrag(QApplication::arguments());
    if (auftrag.art != Startauftrag::Art::Fenster)
        return gibAus(auftrag);
    QApplication::setApplicationName(QStringLiteral("quorvel-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel-Editor"));
    QApplication::setDesktopFileName(QStringLiteral("de.quorvel.editor"));
    // The editor speaks the game's language: German unless the game's settings say English; its
    // file dialogs and the boxes' buttons with it.
    quorvel::ui::installiereQtDeutsch(anwendung);
    quorvel::ui::Einstellungen einstellungen(quorvel::ui::Einstellungen::standardDatei());
    quorvel::ui::Sprachschalter sprache{QLatin1String(EnglischDatei)};
    sprache.setze(quorvel::ui::gewaehlteSprache(einstellungen));

    EditorFenster fenster;
    fenster.verbindeSprache(einstellungen, sprache);
    // SIGTERM and SIGHUP (a logout): the unsaved level is kept for the next start, the test flights end.
    const quorvel::ui::Beendesignale signale([&fenster] { fenster.beendeDurchSignal(); });
    fenster.show();
    if (!auftrag.level.isEmpty()) {
        QString fehler;
        if (!fenster.oeffne(auftrag.level.constFirst(), fehler)) {
            QMessageBox box(QMessageBox::Warning, EditorFenster::tr("Öffnen"), fehler, QMessageBox::Ok, &fenster);
            box.setTextFormat(Qt::PlainText); // it names the file
            box.exec();
        }
    }
    // What editors that were killed left: their folders of copies go, an unsaved level is offered back.
    raeumeVerwaisteProbeordnerAuf();
    QTimer::singleShot(0, &fenster, [&fenster] { fenster.bieteWiederherstellungAn(); });
    return QApplication::exec();
}
