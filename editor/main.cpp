// quorvel-editor [LEVEL.qv]: the level editor, opening the level given or a new one. Without a window:
// "--male-hintergrund LEVEL.qv" paints a level's obstacles into its picture, "--paket PAKET LEVEL.qv..."
// writes a level pack; "--help" lists the options.
#include "editorfenster.h"
#include "startoptionen.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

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
    // The editor speaks German, so do its file dialogs and the boxes' buttons.
    QTranslator deutsch;
    if (deutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&deutsch);

    EditorFenster fenster;
    fenster.show();
    if (!auftrag.level.isEmpty()) {
        QString fehler;
        if (!fenster.oeffne(auftrag.level.constFirst(), fehler))
            QMessageBox::warning(&fenster, QStringLiteral("Öffnen"), fehler);
    }
    return QApplication::exec();
}
