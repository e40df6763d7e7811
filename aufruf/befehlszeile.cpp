// The command line of the programs without Qt, read the way QCommandLineParser reads the window programs'.
#include "befehlszeile.h"

#include "quorvel/version.h"

#include <algorithm>
#include <cassert>
#include <ostream>

namespace quorvel::aufruf {
namespace {

// Turns an argument list into one Aufruf value: lies walks the arguments from left to right and
// stops at the first help, version or misuse it meets, so their order decides the answer. The
// caller looks at art: Weiter carries options and free arguments, the other kinds carry a finished
// text that gibAus prints and turns into an exit status. Help text and option lookup use the same
// Programm, so an option added there is both read and listed.
bool istHilfe(const std::string& name) { return name == "h" || name == "help"; }
bool istVersion(const std::string& name) { return name == "v" || name == "version"; }

// The pointer leads into programm.optionen, so it holds only while that vector lives unchanged. Of
// two options with the same name the first is found.
const Option* suche(const Programm& programm, const std::string& name)
{
    const auto o = std::find_if(programm.optionen.begin(), programm.optionen.end(),
                                [&](const Option& option) { return option.name == name; });
    return o == programm.optionen.end() ? nullptr : &*o;
}

// The help's two columns: the option or argument, then its text.
void zeile(std::string& text, const std::string& links, const std::string& rechts)
{
    constexpr std::size_t Breite = 26;
    text += "  " + links;
    // "-h, --help" has 10 characters, so 26 - 10 - 2 = 14 spaces follow and the text starts in
    // column 26. The comparison comes first because the unsigned subtraction would wrap for long
    // entries; those get two spaces instead.
    text += links.size() + 2 < Breite ? std::string(Breite - links.size() - 2, ' ') : std::string("  ");
    text += rechts + "\n";
}

} // namespace

std::string Aufruf::wert(const std::string& name) const
{
    const auto o = optionen.find(name);
    // A switch that was given also yields an empty string, so only gesetzt tells it from an absent
    // one.
    return o == optionen.end() || o->second.empty() ? std::string() : o->second.back();
}

Aufruf fehler(const std::string& programm, const std::string& text)
{
    Aufruf a;
    a.art = Aufruf::Art::Fehler;
    a.text = programm + ": " + text + "\nTry '" + programm + " --help'.\n";
    return a;
}

Aufruf lies(const Programm& programm, const std::vector<std::string>& argumente)
{
    Aufruf a;
    bool nurArgumente = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // The size test makes "" and "-" free arguments and lets arg[1] be read below.
        if (nurArgumente || arg.size() < 2 || arg[0] != '-') {
            a.frei.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurArgumente = true;
            continue;
        }
        // One dash or two give the same name, and "-abc" is a single option "abc", never three
        // switches.
        const std::string ohneStriche = arg.substr(arg[1] == '-' ? 2 : 1);
        const std::size_t gleich = ohneStriche.find('=');
        const std::string name = ohneStriche.substr(0, gleich);
        if (istHilfe(name)) {
            a.art = Aufruf::Art::Hilfe;
            a.text = hilfetext(programm);
            return a;
        }
        if (istVersion(name)) {
            a.art = Aufruf::Art::Version;
            a.text = programm.name + " " + Version + "\n";
            return a;
        }
        const Option* option = suche(programm, name);
        if (option == nullptr)
            return fehler(programm.name, std::string("Unknown option '") + (name.size() == 1 ? "-" : "--") + name + "'.");
        std::string wert;
        if (option->wert.empty()) {
            if (gleich != std::string::npos)
                return fehler(programm.name, "Unexpected value after '" + arg.substr(0, arg.find('=')) + "'.");
        } else if (gleich != std::string::npos) {
            // Only the first "=" splits: "--a=b=c" gives the value "b=c", and "--a=" gives an
            // empty value without an error.
            wert = ohneStriche.substr(gleich + 1);
        } else if (i + 1 < argumente.size()) {
            // The next argument is taken whatever it looks like, even "--" or "--help"; the
            // increment keeps the loop from reading it again.
            wert = argumente[++i];
        } else {
            return fehler(programm.name, "Missing value after '" + arg + "'.");
        }
        // A repeated option appends, so wert gives the last value while the map keeps them in
        // order.
        a.optionen[name].push_back(wert);
    }
    return a;
}

Aufruf lies(const Programm& programm, int argc, char** argv)
{
    assert(argc >= 1 && argv != nullptr && "the program's name comes first");
    return lies(programm, std::vector<std::string>(argv + 1, argv + argc));
}

std::string hilfetext(const Programm& programm)
{
    assert(!programm.aufrufe.empty());
    std::string text = "Usage: " + programm.name + " " + programm.aufrufe.front() + "\n";
    for (std::size_t i = 1; i < programm.aufrufe.size(); ++i)
        text += "       " + programm.name + " " + programm.aufrufe[i] + "\n";
    text += programm.beschreibung + "\n\nOptions:\n";
    zeile(text, "-h, --help", HilfeText);
    zeile(text, "-v, --version", VersionText);
    for (const Option& o : programm.optionen)
        zeile(text, std::string(o.name.size() == 1 ? "-" : "--") + o.name + (o.wert.empty() ? "" : " <" + o.wert + ">"), o.text);
    if (!programm.argumente.empty()) {
        text += "\nArguments:\n";
        for (const auto& [name, erklaerung] : programm.argumente)
            zeile(text, name, erklaerung);
    }
    return text;
}

int gibAus(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    assert(aufruf.art != Aufruf::Art::Weiter && "only an answer or an error is printed");
    if (aufruf.art == Aufruf::Art::Fehler) {
        fehlerAus << aufruf.text << std::flush;
        return 2;
    }
    aus << aufruf.text << std::flush;
    return 0;
}

std::string fuerTerminal(std::string_view text)
{
    static constexpr char Ziffern[] = "0123456789abcdef";
    const auto maskiert = [](unsigned zeichen) {
        return std::string("\\x") + Ziffern[(zeichen >> 4) & 15] + Ziffern[zeichen & 15];
    };
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for being
        // below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        const auto folgt = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c < 0x20 || c == 0x7F) {
            aus += maskiert(c);
        } else if (c == 0xC2 && folgt >= 0x80 && folgt <= 0x9F) { // U+0080 to U+009F in UTF-8
            // After the lead byte 0xC2 the second byte equals the code point: C2 9B is U+009B and
            // becomes \x9b. Both bytes are consumed; a 0xC2 at the end of the text sees folgt as 0
            // and is copied unchanged.
            aus += maskiert(folgt);
            ++i;
        } else {
            aus += static_cast<char>(c);
        }
    }
    return aus;
}

} // namespace quorvel::aufruf
