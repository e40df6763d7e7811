// The window programs' command line on QCommandLineParser: --help, --version, misuse named, Qt's own options told apart.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace quorvel::aufruf {

// The parser set up as every program of ours reads its command line: "-reverse" is one option (one of
// Qt's), not -r -e -v ...; -h/--help and -v/--version first, then the program's options.
void richteEin(QCommandLineParser& parser, const QString& beschreibung, const QList<QCommandLineOption>& optionen);

// --help or --version when given: the text for standard output, the help with the program's name in it.
struct Antwort {
    bool hilfe = false; // else the version
    QString text;
};
std::optional<Antwort> hilfeOderVersion(const QCommandLineParser& parser, const QString& programm);

// What the parser found wrong after parse() returned false: an unknown option or an option without its
// value, named. With mitQtOptionen the options QApplication takes itself (-platform ...) are no error:
// the arguments before the application exists. Nothing when nothing is wrong.
std::optional<QString> parserfehler(const QCommandLineParser& parser, bool mitQtOptionen);

// The line on standard error for a misuse: "PROGRAM: TEXT" and where help is.
QString fehlertext(const QString& programm, const QString& text);

// Whether QApplication takes the option NAME (without dashes) out of the arguments itself.
bool istQtOption(const QString& name);

} // namespace quorvel::aufruf
