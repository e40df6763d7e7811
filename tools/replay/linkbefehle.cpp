// --als-link and --aus-link: a replay script into a link's fragment and back, through teilen/.
#include "linkbefehle.h"

#include "level/datei.h"
#include "teilen/link.h"

#include <filesystem>
#include <iostream>
#include <string_view>

// Only the first argument decides whether this is a link command; for anything else the empty
// result lets the caller go on with its normal run. Both directions end in a variant holding
// either the result or a message, and the message goes to standard error with status 1.
std::optional<int> fuehreLinkBefehlAus(int argc, char** argv, const std::string& programm)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view befehl = argv[1];
    if (befehl != "--als-link" && befehl != "--aus-link")
        return std::nullopt;
    // The program's name counts too, so 3 means exactly one argument after the command. A wrong
    // number gives 2, apart from the 1 for bad content.
    if (argc != 3) {
        std::cerr << programm << ": " << befehl << " takes one " << (befehl == "--als-link" ? "script" : "link") << '\n';
        return 2;
    }
    namespace teilen = quorvel::teilen;
    if (befehl == "--aus-link") {
        const auto link = teilen::leseLink(argv[2]);
        if (const auto* fehler = std::get_if<std::string>(&link)) {
            std::cerr << programm << ": " << *fehler << '\n';
            return 1;
        }
        std::cout << teilen::skriptAusLink(std::get<teilen::Fluglink>(link));
        return 0;
    }
    const std::filesystem::path pfad = argv[2];
    // The limit passed is 16 * 1,048,576 = 16,777,216 bytes.
    const quorvel::Dateiinhalt datei = quorvel::leseDatei(pfad.string(), 16u << 20);
    if (datei.fehler != quorvel::Dateiinhalt::Fehler::Keiner) {
        std::cerr << programm << ": cannot read script '" << pfad.string() << "'\n";
        return 1;
    }
    // The script's folder goes along, since the bytes alone don't tell where the script lay.
    const auto link = teilen::linkAusSkript(datei.bytes, pfad.parent_path());
    if (const auto* fehler = std::get_if<std::string>(&link)) {
        std::cerr << programm << ": " << pfad.string() << ": " << *fehler << '\n';
        return 1;
    }
    std::cout << teilen::fragment(std::get<teilen::Fluglink>(link)) << '\n';
    return 0;
}
