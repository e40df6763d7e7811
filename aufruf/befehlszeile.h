// The command line of the programs without Qt: --help, --version, options with and without a value, and misuse.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::aufruf {

// The words every program's --help uses for the two options all of them have (the window programs too).
inline constexpr char HilfeText[] = "Show this help and end.";
inline constexpr char VersionText[] = "Show the program's version and end.";

// One option besides -h/--help and -v/--version: "--name" or "-name", its value after it or after "=".
struct Option {
    std::string name;  // without dashes
    std::string wert;  // the value's name in the help ("SECONDS"); empty: a switch without a value
    std::string text;  // its line in the help
};

// What --help prints of a program, and the options it reads.
struct Programm {
    std::string name;                               // as messages name it: "quorvel-autopilot"
    std::vector<std::string> aufrufe;               // the usage lines after the name, the first with "[options]"
    std::string beschreibung;                       // a sentence or two
    std::vector<Option> optionen;                   // in the order --help lists them
    std::vector<std::pair<std::string, std::string>> argumente; // the other arguments: name and text
};

// The command line read: go on with the options and arguments, or print a text and end.
struct Aufruf {
    enum class Art {
        Weiter,  // the program does its work
        Hilfe,   // text for standard output, exit status 0
        Version, // the same
        Fehler,  // text for standard error, exit status 2
    };
    Art art = Art::Weiter;
    std::string text;
    std::map<std::string, std::vector<std::string>> optionen; // each option given, with its values ("" for a switch)
    std::vector<std::string> frei;                            // the arguments that are no option, in order

    bool gesetzt(const std::string& name) const { return optionen.contains(name); }
    // The option's last value; empty when it is not given.
    std::string wert(const std::string& name) const;
};

// Reads the arguments after the program's name, as QCommandLineParser does with long options: "-h", "-v",
// "--help" and "--version" answer at once; "--" ends the options; "-" alone is an argument. An unknown
// option and an option without its value are errors that name it.
Aufruf lies(const Programm& programm, const std::vector<std::string>& argumente);
Aufruf lies(const Programm& programm, int argc, char** argv);

// A misuse the program finds itself (too many arguments, a bad value): the line on standard error.
Aufruf fehler(const std::string& programm, const std::string& text);

// What --help prints.
std::string hilfetext(const Programm& programm);

// Prints Hilfe and Version on aus and Fehler on fehlerAus; the exit status: 0, or 2 for Fehler.
// Weiter is not printed (precondition).
int gibAus(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus);

// A text from a file (a name in a pack, a path) as a terminal may be shown it: every control character,
// C0, DEL and C1 (U+0080 to U+009F), written as \xNN, so that no text can steer the terminal.
std::string fuerTerminal(std::string_view text);

} // namespace quorvel::aufruf
