// The game's command line: --help, --version, --zoom N, --fullscreen, --levelwahl, --tagesflug and the level file, read with QCommandLineParser.
#include "startoptionen.h"

#include "aufruf/qtbefehlszeile.h"

#include <QCommandLineOption>
#include <QDate>
#include <QCommandLineParser>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel::ui {
namespace {

// The options, in the order --help lists them. The command line speaks English, as the
// manual page does.
struct Optionen {
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            QStringLiteral("Show the window N times as large, with square pixels (1 to %1, "
                                           "such as 1.4), or as large as fits the screen (passend); a size "
                                           "that does not fit is shown as large as fits.")
                                .arg(GroesterZoom),
                            QStringLiteral("N")};
    QCommandLineOption vollbild{QStringLiteral("fullscreen"),
                                QStringLiteral("Full screen: the largest size that fits, drawn sharp and centred on black below "
                                               "the menu bar; F11 or Esc leave it.")};
    QCommandLineOption ansehen{QStringLiteral("ansehen"),
                               QStringLiteral("Watch the flight of a replay script, such as a recorded game, "
                                              "or of a shared link (quorvel:…, …#flug=…) in the window; Esc or "
                                              "any menu command stops it."),
                               QStringLiteral("SCRIPT")};
    // Declared without a value name, so the parser takes it as a plain switch; a date after it
    // arrives as a positional argument, in the place otherwise held by the level file.
    QCommandLineOption tagesflug{QStringLiteral("tagesflug"),
                                 QStringLiteral("Load the level of the day at start: today's by the local date, or "
                                                "that of the date given as the argument (YYYY-MM-DD); a new day's "
                                                "level is made and proven first.")};
    QCommandLineOption levelwahl{QStringLiteral("levelwahl"),
                                 QStringLiteral("Open the level chooser (Extras → Levelwahl…) at start: the levels "
                                                "chapter by chapter with bests and medals.")};
    QCommandLineOption tempo{QStringLiteral("tempo"),
                             QStringLiteral("Watch it N times as fast (1 to %1, default 1).").arg(GroesstesTempo),
                             QStringLiteral("N")};
    // Declared with the rest so that the help lists it and the parser knows it takes a value, but
    // only paketAuftrag acts on it.
    QCommandLineOption paket{QStringLiteral("paket-installieren"),
                             QStringLiteral("Install a level pack (.qvpaket) into your levels, print where its levels "
                                            "went and end; needs no display."),
                             QStringLiteral("PACK")};
};

// All three entry points below set up their parser here, so they agree on which options exist and
// which of them take a value.
void richteEin(QCommandLineParser& parser, const Optionen& o)
{
    aufruf::richteEin(parser, QStringLiteral("Quorvel: fly a taxi between landing pads and deliver passengers."),
                      {o.zoom, o.vollbild, o.levelwahl, o.tagesflug, o.ansehen, o.tempo, o.paket});
    parser.addPositionalArgument(QStringLiteral("LEVEL"),
                                 QStringLiteral("A level file (.qv) to load at start, as if picked with \"Level laden\"."),
                                 QStringLiteral("[LEVEL]"));
}

// The options stay at their defaults: with Art::Fehler only the text counts.
Startauswertung fehler(const QString& text)
{
    return {Startauswertung::Art::Fehler, {}, aufruf::fehlertext(QStringLiteral("quorvel"), text)};
}

// --help or --version when asked for.
std::optional<Startauswertung> beantworte(const QCommandLineParser& parser)
{
    const std::optional<aufruf::Antwort> antwort = aufruf::hilfeOderVersion(parser, QStringLiteral("quorvel"));
    if (!antwort)
        return std::nullopt;
    return Startauswertung{antwort->hilfe ? Startauswertung::Art::Hilfe : Startauswertung::Art::Version, {},
                           antwort->text};
}

} // namespace

// Stops at the first mistake, so one message comes back even when several arguments are wrong. The
// order of the checks therefore decides which one the user reads.
Startauswertung werteStartoptionenAus(const QStringList& argumente)
{
    assert(!argumente.isEmpty() && "the program's name comes first");
    const Optionen o;
    QCommandLineParser parser;
    richteEin(parser, o);
    // parse, unlike process, neither prints nor exits; mistakes stay in the parser until they are
    // asked for below.
    parser.parse(argumente);
    // Asked before the parser's errors, so a request for help is answered even when another
    // argument is wrong.
    if (std::optional<Startauswertung> antwort = beantworte(parser))
        return *antwort;
    if (const std::optional<QString> falsch = aufruf::parserfehler(parser, false))
        return fehler(*falsch);

    Startauswertung a;
    if (parser.isSet(o.zoom)) {
        const QString wert = parser.value(o.zoom);
        bool ok = false;
        // In hundredths, as the window is sized; "passend" for the largest that fits.
        const double n = std::round(wert.toDouble(&ok) * 100) / 100;
        if (wert == QLatin1String("passend"))
            a.optionen.zoom = ZoomPassend;
        else if (!ok || !(n >= 1 && n <= GroesterZoom))
            return fehler(QStringLiteral("--zoom takes a factor from 1 to %1 (such as 1.4) or 'passend', not '%2'.")
                              .arg(GroesterZoom)
                              .arg(wert));
        else
            a.optionen.zoom = n;
    }
    a.optionen.vollbild = parser.isSet(o.vollbild);
    a.optionen.ansehen = parser.value(o.ansehen);
    // value() is empty both when the option is absent and when its value is empty, as in
    // "--ansehen=". Only isSet tells them apart, and an empty script would otherwise count as
    // none.
    if (parser.isSet(o.ansehen) && a.optionen.ansehen.isEmpty())
        return fehler(QStringLiteral("--ansehen needs a script."));
    if (parser.isSet(o.tempo)) {
        // A speed without a flight to watch is refused rather than ignored; without --tempo the
        // default of 1 stands.
        if (!parser.isSet(o.ansehen))
            return fehler(QStringLiteral("--tempo goes with --ansehen."));
        bool ok = false;
        const int n = parser.value(o.tempo).toInt(&ok);
        // toInt clears ok for text such as "1.5" or "fast", so fractions are refused, not rounded
        // as they are for --zoom.
        if (!ok || n < 1 || n > GroesstesTempo)
            return fehler(QStringLiteral("--tempo takes a whole number from 1 to %1, not '%2'.")
                              .arg(GroesstesTempo)
                              .arg(parser.value(o.tempo)));
        a.optionen.tempo = n;
    }
    // The result built here describes a start of the game, which installs nothing, so the option
    // is refused whatever stands beside it; paketAuftrag is the function that accepts it.
    if (parser.isSet(o.paket))
        return fehler(QStringLiteral("--paket-installieren goes alone."));
    // What these arguments mean depends on the options: a date with --tagesflug, otherwise a level
    // file. The combinations that allow neither are sorted out first.
    const QStringList level = parser.positionalArguments();
    a.optionen.levelwahl = parser.isSet(o.levelwahl);
    if (a.optionen.levelwahl && parser.isSet(o.ansehen))
        return fehler(QStringLiteral("--levelwahl and --ansehen go one at a time."));
    if (!level.isEmpty() && a.optionen.levelwahl)
        return fehler(QStringLiteral("--levelwahl chooses the level: no level file with it."));
    if (!level.isEmpty() && parser.isSet(o.ansehen))
        return fehler(QStringLiteral("--ansehen plays the level its script names: no level file with it."));
    // This branch returns on its own, so that the date never reaches levelDatei below.
    if (parser.isSet(o.tagesflug)) {
        if (a.optionen.levelwahl || parser.isSet(o.ansehen))
            return fehler(QStringLiteral("--tagesflug goes without --levelwahl and --ansehen."));
        if (level.size() > 1)
            return fehler(QStringLiteral("--tagesflug takes one date at most."));
        // Today's date is written in the same form as a typed one and passes through the same
        // check, so a computer clock set before the year 2000 is refused as well.
        a.optionen.tagesflug = level.isEmpty() ? QDate::currentDate().toString(Qt::ISODate) : level.constFirst();
        const QDate datum = QDate::fromString(a.optionen.tagesflug, Qt::ISODate);
        // isValid turns away days that don't exist, such as a 30th of February. The length matters
        // because Qt's ISO parsing can accept text after the date, for example a time; exactly 10
        // characters leave only YYYY-MM-DD, which is kept as typed.
        if (!datum.isValid() || datum.year() < 2000 || datum.year() > 9999 || a.optionen.tagesflug.size() != 10)
            return fehler(QStringLiteral("--tagesflug takes a date YYYY-MM-DD from the year 2000 on, not '%1'.")
                              .arg(a.optionen.tagesflug));
        return a;
    }
    if (level.size() > 1)
        return fehler(QStringLiteral("one level file at most, not %1.").arg(level.size()));
    if (!level.isEmpty())
        a.optionen.levelDatei = level.constFirst();
    return a;
}

// Looks only at names and syntax: "--zoom 9" passes here and is refused later by
// werteStartoptionenAus. An empty result means there is nothing to print and the start can go on.
std::optional<Startauswertung> antwortVorDerAnwendung(const QStringList& argumente)
{
    assert(!argumente.isEmpty() && "the program's name comes first");
    const Optionen o;
    QCommandLineParser parser;
    richteEin(parser, o);
    parser.parse(argumente);
    if (std::optional<Startauswertung> antwort = beantworte(parser))
        return antwort;
    // Qt's own options are unknown here, and are no error.
    if (const std::optional<QString> falsch = aufruf::parserfehler(parser, true))
        return fehler(*falsch);
    return std::nullopt;
}

std::optional<Startauswertung> paketAuftrag(const QStringList& argumente)
{
    assert(!argumente.isEmpty() && "the program's name comes first");
    // A plain text search before any parsing, so that a command line without this option is left
    // to the other two functions, mistakes included. Comparing the beginning also finds the form
    // "--paket-installieren=PACK"; a longer word that merely begins this way goes on to the
    // parser, which reports it as unknown. The program's name is skipped.
    const bool gegeben = std::any_of(argumente.begin() + 1, argumente.end(), [](const QString& a) {
        return a.startsWith(QStringLiteral("--paket-installieren"))
            || a.startsWith(QStringLiteral("-paket-installieren"));
    });
    if (!gegeben)
        return std::nullopt;
    const Optionen o;
    QCommandLineParser parser;
    richteEin(parser, o);
    parser.parse(argumente);
    if (const std::optional<QString> falsch = aufruf::parserfehler(parser, false))
        return fehler(*falsch);
    // optionNames holds a name once for each time it was given, so two packs make two entries and
    // fail here, as does any second option or a stray file name.
    const bool allein = parser.optionNames().size() == 1 && parser.positionalArguments().isEmpty();
    if (!allein || parser.values(o.paket).size() != 1)
        return fehler(QStringLiteral("--paket-installieren goes alone, with one pack."));
    // Only the pack is filled in; the other options keep their defaults, since no game is started
    // with them.
    Startauswertung a{Startauswertung::Art::PaketInstallieren, {}, {}};
    a.optionen.paket = parser.value(o.paket);
    return a;
}

} // namespace quorvel::ui
