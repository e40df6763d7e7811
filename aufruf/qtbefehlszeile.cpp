// The window programs' command line on QCommandLineParser: --help, --version, misuse named, Qt's own options told apart.
#include "qtbefehlszeile.h"

#include "aufruf/befehlszeile.h"
#include "quorvel/version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

namespace quorvel::aufruf {
namespace {

// Prepares a QCommandLineParser and interprets its result, returning texts without printing or
// ending the program. richteEin has to run before the parser parses, and hilfeOderVersion and
// parserfehler read what parsing left in it. A misuse found by parserfehler becomes a complete
// message through fehlertext. The help and version options are shared static objects, so adding
// them and asking for them use the same names.
const QCommandLineOption& hilfeOption()
{
    static const QCommandLineOption o{{QStringLiteral("h"), QStringLiteral("help")}, QString::fromLatin1(HilfeText)};
    return o;
}

const QCommandLineOption& versionOption()
{
    static const QCommandLineOption o{{QStringLiteral("v"), QStringLiteral("version")},
                                      QString::fromLatin1(VersionText)};
    return o;
}

// The text errorText() gives when unknown options are all that is wrong (QCommandLineParser's own words).
QString unbekanntText(const QStringList& namen)
{
    // parserfehler compares this text with errorText(), so wording, separator and translation
    // context must match Qt's exactly. With a difference, a command line holding only Qt's options
    // would be reported as an error.
    if (namen.size() == 1)
        return QCommandLineParser::tr("Unknown option '%1'.").arg(namen.constFirst());
    return QCommandLineParser::tr("Unknown options: %1.").arg(namen.join(QStringLiteral(", ")));
}

} // namespace

void richteEin(QCommandLineParser& parser, const QString& beschreibung, const QList<QCommandLineOption>& optionen)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(beschreibung);
    // The help lists options in the order they are added. addOption refuses a name already in use,
    // so a program's own option can't take over h, help, v or version.
    parser.addOption(hilfeOption());
    parser.addOption(versionOption());
    for (const QCommandLineOption& o : optionen)
        parser.addOption(o);
}

std::optional<Antwort> hilfeOderVersion(const QCommandLineParser& parser, const QString& programm)
{
    // Help wins when both are given, whichever stands first on the command line.
    if (parser.isSet(hilfeOption())) {
        // Without the application the parser doesn't know the program's name.
        QString text = parser.helpText();
        // When the placeholder isn't in the text, replace changes nothing, so this also works once
        // the application exists.
        text.replace(QLatin1String("<executable_name>"), programm);
        return Antwort{true, text};
    }
    if (parser.isSet(versionOption()))
        return Antwort{false, QStringLiteral("%1 %2\n").arg(programm, QLatin1String(Version))};
    return std::nullopt;
}

std::optional<QString> parserfehler(const QCommandLineParser& parser, bool mitQtOptionen)
{
    const QStringList unbekannt = parser.unknownOptionNames();
    const QString text = parser.errorText();
    if (text.isEmpty())
        return std::nullopt;
    // Finds the first unknown name to complain about. Without mitQtOptionen that is simply the
    // first one; with it, "-platform" and "--foo" together skip "platform" and report "foo".
    const auto fremd = std::find_if(unbekannt.begin(), unbekannt.end(), [&](const QString& name) {
        return !mitQtOptionen || !istQtOption(name);
    });
    if (fremd != unbekannt.end())
        return QStringLiteral("Unknown option '--%1'.").arg(*fremd);
    // A missing or unexpected value: the parser's own words, which name the option as it was written.
    if (unbekannt.isEmpty() || text != unbekanntText(unbekannt))
        return text;
    // Reached only when each unknown name is one of Qt's and the error text speaks of nothing
    // else. With "-platform" and an option lacking its value, the text differs from unbekanntText
    // and has already been returned.
    return std::nullopt; // Qt's options only
}

QString fehlertext(const QString& programm, const QString& text)
{
    // Both values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a "%2" inside programm would be taken for a marker.
    return QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(programm, text);
}

bool istQtOption(const QString& name)
{
    // The options QApplication takes out of the arguments itself (Qt's documentation of QApplication
    // and QGuiApplication).
    static const QStringList qt{QStringLiteral("platform"),
                                QStringLiteral("platformpluginpath"),
                                QStringLiteral("platformtheme"),
                                QStringLiteral("plugin"),
                                QStringLiteral("qmljsdebugger"),
                                QStringLiteral("qwindowgeometry"),
                                QStringLiteral("qwindowicon"),
                                QStringLiteral("qwindowtitle"),
                                QStringLiteral("reverse"),
                                QStringLiteral("session"),
                                QStringLiteral("style"),
                                QStringLiteral("stylesheet"),
                                QStringLiteral("widgetcount"),
                                QStringLiteral("display"),
                                QStringLiteral("geometry"),
                                QStringLiteral("font"),
                                QStringLiteral("fn"),
                                QStringLiteral("background"),
                                QStringLiteral("bg"),
                                QStringLiteral("foreground"),
                                QStringLiteral("fg"),
                                QStringLiteral("button"),
                                QStringLiteral("btn"),
                                QStringLiteral("name"),
                                QStringLiteral("title"),
                                QStringLiteral("visual"),
                                QStringLiteral("ncols"),
                                QStringLiteral("cmap"),
                                QStringLiteral("im"),
                                QStringLiteral("inputstyle"),
                                QStringLiteral("nograb"),
                                QStringLiteral("dograb")};
    // The comparison is exact and case-sensitive, so name must come without dashes or an attached
    // value. A name added to the list is tolerated by parserfehler only when mitQtOptionen is set.
    return qt.contains(name);
}

} // namespace quorvel::aufruf
