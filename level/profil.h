// Reading a profile ("INI") text: sections, keys and values, handed to a reader one by one.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// Receives a profile's lines in file order. Keys before the first section
// belong to no section and are not reported. Whether a section or a key that
// stands twice counts is up to the receiver (in a level file the first counts).
class ProfilEmpfaenger {
public:
    virtual ~ProfilEmpfaenger() = default;
    virtual void abschnitt(std::string_view name) = 0;
    virtual void eintrag(std::string_view schluessel, std::string_view wert) = 0;
    // Called before each line is read, with its number counted from 0; a receiver that
    // needs to know where a section or a value stands (the level editor) listens here.
    virtual void zeile(std::size_t nummer) { (void)nummer; }
};

// Values are read up to this many characters, like the system's profile reader.
inline constexpr std::size_t MaxWertLaenge = 2047;

// The text is taken as bytes; lines end with LF or CR LF. A line whose first
// non-blank character is ';' is a comment; "[name]" opens a section; "key=value"
// gives a value, trimmed of blanks and of one matching pair of quotes; a line
// holding only "key" gives that key with an empty value.
void leseProfil(std::string_view text, ProfilEmpfaenger& empfaenger);

// Section and key names are matched without regard to (ASCII) case.
bool gleichOhneFall(std::string_view a, std::string_view b);

// The blanks the reader trims around names and values: spaces and tabs.
constexpr bool istProfilLeer(char c) { return c == ' ' || c == '\t'; }
std::string_view trimmeProfil(std::string_view s);

} // namespace quorvel
