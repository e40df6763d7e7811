// The editor's command line, read with QCommandLineParser before the application exists; the jobs that need no window.
#include "startoptionen.h"

#include "malauftrag.h"
#include "paketbau.h"

#include "aufruf/befehlszeile.h"
#include "aufruf/qtbefehlszeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace quorvel::editor {
namespace {

// The options, in the order --help lists them. The command line speaks English, as the manual
// page does.
struct Optionen {
    // The level is this option's own value, not a positional argument; leseStartauftrag therefore
    // reads it with value() and refuses positional ones beside it.
    QCommandLineOption malen{QStringLiteral("male-hintergrund"),
                             QStringLiteral("Paint every obstacle of LEVEL into its picture and save picture "
                                            "(a BMP beside the level) and level, without a window."),
                             QStringLiteral("LEVEL")};
    // No default is registered with the parser: without --stil the Malstil::Fels that Startauftrag
    // starts with stays in place.
    QCommandLineOption stil{QStringLiteral("stil"),
                            QStringLiteral("The style --male-hintergrund paints in: fels (rock, the default), "
                                           "ziegel (brick) or metall (metal plates)."),
                            QStringLiteral("STYLE")};
    QCommandLineOption paket{QStringLiteral("paket"),
                             QStringLiteral("Write the levels given into the level pack PACK (.qvpaket), each with "
                                            "its picture and its winning and par scripts, without a window."),
                             QStringLiteral("PACK")};
    QCommandLineOption name{QStringLiteral("name"), QStringLiteral("The pack's name (default: PACK's file name)."),
                            QStringLiteral("TEXT")};
    QCommandLineOption autor{QStringLiteral("autor"), QStringLiteral("The pack's author."), QStringLiteral("TEXT")};
};

// The positional syntax set here only feeds the help text. QCommandLineParser doesn't enforce how
// many levels are given, so leseStartauftrag counts them itself.
void richteEin(QCommandLineParser& parser, const Optionen& o)
{
    aufruf::richteEin(parser,
                      QStringLiteral("Quorvel-Editor: make levels for Quorvel, test-fly them, "
                                     "prove them winnable and share them."),
                      {o.malen, o.stil, o.paket, o.name, o.autor});
    parser.addPositionalArgument(QStringLiteral("LEVEL"),
                                 QStringLiteral("A level file (.qv) to open; with --paket, the levels to put in it."),
                                 QStringLiteral("[LEVEL...]"));
}

Startauftrag fehler(const QString& text)
{
    Startauftrag a;
    a.art = Startauftrag::Art::Fehler;
    a.text = aufruf::fehlertext(QStringLiteral("quorvel-editor"), text);
    return a;
}

// Writes exactly the bytes of the text in the local encoding: a percent sign in a path is not
// taken for a format, and no newline is added, so callers end their text with one.
void gib(std::FILE* ziel, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
}

std::string alsPfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
// A path or a reason naming files, for the terminal: its control characters escaped.
QString ausPfad(const std::string& pfad)
{
    // Escaping works on the raw bytes, before they are decoded into a QString.
    return QFile::decodeName(QByteArray::fromStdString(aufruf::fuerTerminal(pfad)));
}

} // namespace

// The checks run from general to particular, and the first that fails decides the message: help or
// version, parser errors, options that don't go together, then what each job needs. Nothing is
// painted, packed or printed here; the caller gets the decision as a Startauftrag.
Startauftrag leseStartauftrag(const QStringList& argumente)
{
    assert(!argumente.isEmpty() && "the program's name comes first");
    const Optionen o;
    QCommandLineParser parser;
    richteEin(parser, o);
    // parse() only records what it finds, whereas process() would print and end the program itself
    // and needs an application object. Its result can be ignored because parserfehler asks the
    // parser for errors below.
    parser.parse(argumente);
    Startauftrag a;
    if (const std::optional<aufruf::Antwort> antwort = aufruf::hilfeOderVersion(parser, QStringLiteral("quorvel-editor"))) {
        a.art = antwort->hilfe ? Startauftrag::Art::Hilfe : Startauftrag::Art::Version;
        a.text = antwort->text;
        return a;
    }
    const bool malen = parser.isSet(o.malen), packen = parser.isSet(o.paket);
    // Without a job of its own the window starts, and the application reads its own options (-platform ...);
    // anything else unknown is wrong.
    if (const std::optional<QString> falsch = aufruf::parserfehler(parser, !malen && !packen))
        return fehler(*falsch);
    // Taken before the jobs are told apart: painting demands that this list is empty, packing that
    // it isn't, and the window accepts at most one entry.
    a.level = parser.positionalArguments();
    if (malen && packen)
        return fehler(QStringLiteral("--male-hintergrund and --paket go one at a time."));
    if (parser.isSet(o.stil) && !malen)
        return fehler(QStringLiteral("--stil goes with --male-hintergrund."));
    if ((parser.isSet(o.name) || parser.isSet(o.autor)) && !packen)
        return fehler(QStringLiteral("--name and --autor go with --paket."));
    if (malen) {
        // With "--male-hintergrund a.qv b.qv" the option takes a.qv and b.qv is left as a
        // positional argument, which is refused here rather than silently ignored.
        if (!a.level.isEmpty())
            return fehler(QStringLiteral("--male-hintergrund paints one level: no other level file with it."));
        a.art = Startauftrag::Art::MaleHintergrund;
        a.level = QStringList{parser.value(o.malen)};
        if (parser.isSet(o.stil)) {
            // An unknown style name yields no value and ends in an error, so a mistyped style
            // never falls back to rock.
            const std::optional<Malstil> stil = malstilNamens(parser.value(o.stil).toStdString());
            if (!stil)
                return fehler(QStringLiteral("--stil is fels, ziegel or metall, not '%1'.").arg(parser.value(o.stil)));
            a.stil = *stil;
        }
        return a;
    }
    if (packen) {
        if (a.level.isEmpty())
            return fehler(QStringLiteral("--paket needs one or more level files."));
        a.art = Startauftrag::Art::Paket;
        a.paket = parser.value(o.paket);
        // Stays empty when --name is not given; fuehreAus then derives the name from the pack's
        // path.
        a.name = parser.value(o.name);
        a.autor = parser.value(o.autor);
        return a;
    }
    // This must come before the count below. In "-platform offscreen a.qv" the parser doesn't know
    // that offscreen belongs to the option and lists it as positional, so the count would be two
    // and a proper call would be refused.
    if (!parser.unknownOptionNames().isEmpty())
        return a; // Qt's own options, with their values among the arguments: the application reads them
    if (a.level.size() > 1)
        return fehler(QStringLiteral("one level file at most, not %1.").arg(a.level.size()));
    return a;
}

// Expects a job that leseStartauftrag has filled in: for painting, level holds its one entry,
// which constFirst() relies on. Kinds other than MaleHintergrund and Paket have no branch and run
// into the assertion.
int fuehreAus(const Startauftrag& a)
{
    if (a.art == Startauftrag::Art::MaleHintergrund) {
        const auto ergebnis = maleHintergrundDatei(alsPfad(a.level.constFirst()), a.stil);
        // The result holds either a string with the reason for failure or a Malergebnis, so the
        // std::get further down can't throw once this branch has returned.
        if (const auto* grund = std::get_if<std::string>(&ergebnis)) {
            gib(stderr,
                QStringLiteral("quorvel-editor: %1 not painted: %2\n").arg(a.level.constFirst(), ausPfad(*grund)));
            return 1;
        }
        const Malergebnis& m = std::get<Malergebnis>(ergebnis);
        // The number is filled in first, then both texts in a single arg call. That call replaces
        // its places in one pass, so a "%3" inside a file name is not mistaken for a place to
        // fill.
        gib(stdout,
            QStringLiteral("%1 obstacles painted into %2%3\n")
                .arg(m.hindernisse)
                .arg(ausPfad(m.bildPfad),
                     m.bitmapGesetzt ? QStringLiteral(", which %1 now names").arg(a.level.constFirst()) : QString()));
        return 0;
    }
    assert(a.art == Startauftrag::Art::Paket);
    std::vector<std::string> level;
    for (const QString& l : a.level)
        level.push_back(alsPfad(l));
    // completeBaseName drops the folder and only the last suffix: "packs/cave.v2.qvpaket" gives
    // the name "cave.v2". An empty --name is treated like a missing one.
    const QString name = a.name.isEmpty() ? QFileInfo(a.paket).completeBaseName() : a.name;
    std::vector<std::string> weggelassen;
    if (const std::optional<Paketbaufehler> f = schreibeLevelpaket(alsPfad(a.paket), level, name.toStdString(),
                                                                   a.autor.toStdString(), &weggelassen)) {
        gib(stderr, QStringLiteral("quorvel-editor: %1 not written: %2\n").arg(a.paket, ausPfad(beschreibe(*f))));
        return 1;
    }
    // A script left out is only a notice on standard error: the pack has been written by then, and
    // the exit status stays 0. After a failed write the function has already returned, so these
    // notices don't appear.
    for (const std::string& skript : weggelassen)
        gib(stderr, QStringLiteral("quorvel-editor: %1 left out: it does not win its level as it is now\n")
                        .arg(ausPfad(skript)));
    gib(stdout, QStringLiteral("%1 written with %2 level(s)\n").arg(a.paket).arg(a.level.size()));
    return 0;
}

} // namespace quorvel::editor
