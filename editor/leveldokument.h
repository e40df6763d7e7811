// A level file as the editor holds it: its bytes as lines, the game's values and the lines they stand on.
#pragma once

#include "game/levelinhalt.h"
#include "level/levelleser.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::editor {

// The largest level the editor opens: every edit reads the whole level again, which takes
// about a tenth of a second at this size (some 6 000 obstacles; the shipped levels are under
// 1 KB). A larger file is refused, saying so, rather than cut; the game itself loads larger ones.
inline constexpr std::uint64_t MaxLevelGroesse = 256u << 10;

// One line of the file: its bytes without the line end, and the line end as it was.
struct Textzeile {
    std::string text;
    std::string ende; // "\n" or "\r\n"; the last line may also end in "\r" or in nothing
    friend bool operator==(const Textzeile&, const Textzeile&) = default;
};

// The file cut into lines the way the game's profile reader cuts it; joining them gives the bytes back.
std::vector<Textzeile> zerlegeInZeilen(std::string_view bytes);
std::string fuegeZusammen(const std::vector<Textzeile>& zeilen);

// A section the game reads: the line of its first header and the last line in it that
// the reader sees (the header or an entry); new keys go right after that line.
struct Abschnittsort {
    std::size_t kopf = 0;
    std::size_t letzte = 0;
    friend bool operator==(const Abschnittsort&, const Abschnittsort&) = default;
};

// Where the values the game takes stand: in the first section of each name, the first
// line of each key (a key without "=" counts as that key with an empty value).
struct Fundorte {
    std::array<std::optional<Abschnittsort>, 8> padAbschnitt; // [2] .. [9]
    std::optional<Abschnittsort> levelAbschnitt;
    std::optional<Abschnittsort> kollisionAbschnitt;
    std::array<std::optional<std::size_t>, 8> padLeft;
    std::array<std::optional<std::size_t>, 8> padTop;
    std::optional<std::size_t> bitmap;
    std::optional<std::size_t> anzahl;
    // Obstacle keys of the counting [Kollision] section: (index, side) -> the first line,
    // and every line of each index (later duplicates too).
    std::map<std::pair<std::int32_t, Seite>, std::size_t> ecke;
    std::map<std::int32_t, std::vector<std::size_t>> eckzeilen;
    // The level's name for the chooser: [Info] Name=, which the game itself never reads.
    std::optional<Abschnittsort> infoAbschnitt;
    std::optional<std::size_t> infoName;
};

Fundorte findeOrte(const std::vector<Textzeile>& zeilen);

// A change of the lines: from line ab, the lines vorher were replaced by nachher.
struct Aenderung {
    std::size_t ab = 0;
    std::vector<Textzeile> vorher;
    std::vector<Textzeile> nachher;
    bool leer() const { return vorher == nachher; }
};

// The smallest run of lines that turns a into b (common lines at both ends left out).
Aenderung unterschied(const std::vector<Textzeile>& a, const std::vector<Textzeile>& b);

// Every edit rewrites only the lines of the values it changes; a value that is not in the
// file gets a new line at the end of its section, a missing section is added at the end.
class LevelDokument {
public:
    LevelDokument() : LevelDokument(std::string_view()) {}
    explicit LevelDokument(std::string_view bytes);

    // A new level's text: ground across the bottom and the eight pads standing on it.
    static LevelDokument vorlage();

    std::string bytes() const { return fuegeZusammen(zeilen_); }
    const std::vector<Textzeile>& zeilen() const { return zeilen_; }
    const Fundorte& orte() const { return orte_; }

    // What the game reads from these bytes.
    const LevelInhalt& inhalt() const { return inhalt_; }
    Punkt pad(int n) const;
    // The obstacles the game tests: the indices 0 to Anzahl that the file names.
    std::vector<Hindernis> hindernisse() const;
    std::optional<Rechteck> hindernis(std::int32_t index) const;

    void setzePad(int n, Punkt p);
    // A name the file can hold: no line break, no NUL, at most MaxWertLaenge characters.
    static bool istGueltigerBildname(std::string_view name);
    void setzeBitmap(const std::string& name);
    // The level's name as the level chooser shows it ([Info] Name=); empty when it has none.
    std::string name() const;
    // Precondition: istGueltigerBildname(name) (the same rules hold for a name).
    void setzeName(const std::string& name);
    void setzeHindernis(std::int32_t index, const Rechteck& r);
    // The new obstacle takes the index after Anzahl, which goes up by one; all four keys are written.
    // None when Anzahl is already the highest index there can be.
    std::optional<std::int32_t> fuegeHindernisHinzu(const Rechteck& r);
    // The last obstacle (index Anzahl) moves into the freed index, its key lines go and Anzahl
    // goes down by one; deleting the last one just removes its lines and lowers Anzahl.
    void loescheHindernis(std::int32_t index);

    void wendeAn(const Aenderung& aenderung);
    void nimmZurueck(const Aenderung& aenderung);

private:
    enum class Abschnitt { Pad, Level, Kollision };
    void neuGelesen();
    void setzeWert(const std::optional<std::size_t>& zeile, const std::optional<Abschnittsort>& abschnitt,
                   const std::string& kopf, const std::string& schluessel, const std::string& wert);
    void schreibeEcke(std::int32_t index, Seite seite, std::int32_t wert);
    void setzeAnzahl(std::int32_t anzahl);
    void fuegeEinNach(std::size_t zeile, std::vector<std::string> texte);
    std::string neuesZeilenende(std::size_t bei) const;
    void ersetze(std::size_t ab, std::size_t anzahl, const std::vector<Textzeile>& neu);

    std::vector<Textzeile> zeilen_;
    LevelInhalt inhalt_;
    Fundorte orte_;
};

} // namespace quorvel::editor
