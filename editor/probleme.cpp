// What keeps a level from being flown as meant: the problems the editor lists while the level is made.
#include "probleme.h"

#include "sichtbarkeit.h"

namespace quorvel::editor {
namespace {

// Left and top, then right and bottom: "(10, 20)–(30, 40)". The corners appear as stored, even
// when they are reversed.
std::string text(const Rechteck& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")–(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Wholly inside the playfield, counted without wrapping.
bool ganzImSpielfeld(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // Touching an edge still counts as inside. The 64-bit parameters help only if callers widen
    // before they add, as pruefePads does.
    return left >= Spielfeld.left && top >= Spielfeld.top && right <= Spielfeld.right && bottom <= Spielfeld.bottom;
}

std::string zahl(std::int64_t n) { return std::to_string(n); }

// What every check looks at: the level, its picture, the obstacles the game tests.
struct Pruefstand {
    // Both references point at findeProbleme's arguments, so a Pruefstand must not outlive that
    // call.
    const LevelInhalt& inhalt;
    const BildStand& bild;
    // Null when no picture is to be examined; pruefeWasDasBildZeigt then reports nothing, while
    // pruefeBild still works from bild.
    const Bild* pixel;                  // the picture, when it is looked at
    std::vector<Hindernis> hindernisse; // only those of index 0 to Anzahl
};

// Collects the problems in the order they are reported; the checks append through melde, and
// nothing is sorted or merged afterwards.
class Liste {
public:
    // pad 0 means no pad is concerned. An obstacle is named by its index, which may be 0, so its
    // absence needs an empty optional.
    void melde(Problem::Art art, Satz satz, int pad = 0, std::optional<std::int32_t> hindernis = {},
               std::optional<Rechteck> flaeche = {})
    {
        // The German text has to be made before satz is moved into the problem, since its contents
        // can't be relied on after that.
        std::string deutsch = editor::text(satz);
        probleme.push_back({art, std::move(satz), std::move(deutsch), pad, hindernis, flaeche});
    }
    std::vector<Problem> probleme;
};

void pruefeBild(const Pruefstand& s, Liste& liste)
{
    // A level without a picture is no problem. A missing file and one that won't load are kept
    // apart because the game still shows the level in the first case and refuses it in the second.
    switch (s.bild.art) {
    case BildStand::Art::KeinBild:
    case BildStand::Art::Geladen:
        break;
    case BildStand::Art::Fehlt:
        liste.melde(Problem::Art::BildFehlt,
                    {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Hintergrundbild fehlt: %1 ist keine Datei; das Spiel zeigt den Level ohne Bild"),
                     {s.bild.text}});
        break;
    case BildStand::Art::Fehler:
        liste.melde(Problem::Art::BildFehler, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Hintergrundbild lädt nicht, das Spiel weist den Level ab: %1"),
                     {s.bild.text}});
        break;
    }
}

void pruefeStart(const Pruefstand& s, Liste& liste)
{
    const Rechteck start = rechteckAus(TaxiStart, TaxiBreite, TaxiHoehe);
    // Each obstacle over the start gets its own entry, so that every one can be found by its
    // index.
    for (const Hindernis& h : s.hindernisse)
        if (Ueberlappen(h.rechteck, start))
            liste.melde(Problem::Art::StartVerdeckt, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Hindernis %1 liegt über dem Start des Taxis %2"),
                         {zahl(h.index), text(start)}},
                        0, h.index);
}

// Each pad on its own: in the playfield, room to land above it, not in an obstacle.
void pruefePads(const Pruefstand& s, Liste& liste)
{
    // Pads are numbered 2 to 9 but stored from 0: pad 2 is pads[0], pad 9 is pads[7].
    for (int n = 2; n <= 9; ++n) {
        const Punkt p = s.inhalt.pads[static_cast<std::size_t>(n - 2)];
        const Rechteck pad = rechteckAus(p, PadBreite, PadHoehe);
        const Rechteck raum = landeRaum(p);
        // Widened before adding: a pad close to the largest 32-bit value would otherwise overflow
        // and could seem to lie inside.
        const bool drin = ganzImSpielfeld(p.left, p.top, std::int64_t{p.left} + PadBreite, std::int64_t{p.top} + PadHoehe);
        // A pad partly outside is reported and still checked against the obstacles; one wholly
        // outside is left at that. Only a pad wholly inside is tested for room up to the
        // playfield's edge: a strip as wide as the taxi, centred over the pad and reaching
        // TaxiHoehe + 5 above its top.
        if (!drin) {
            liste.melde(Problem::Art::PadAusserhalb, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Pad %1 liegt nicht ganz im Spielfeld"), {zahl(n)}}, n);
            // A pad wholly outside can't be reached: nothing else about it matters.
            if (!(p.left < Spielfeld.right && std::int64_t{p.left} + PadBreite > Spielfeld.left && p.top < Spielfeld.bottom &&
                  std::int64_t{p.top} + PadHoehe > Spielfeld.top))
                continue;
        } else if (!ganzImSpielfeld(std::int64_t{p.left} + (PadBreite - TaxiBreite) / 2, std::int64_t{p.top} - TaxiHoehe - 5,
                                  std::int64_t{p.left} + (PadBreite + TaxiBreite) / 2, p.top))
            liste.melde(Problem::Art::KeinPlatzUeberPad, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Über Pad %1 ist kein Platz zum Landen: das Spielfeld endet"),
                         {zahl(n)}},
                        n);
        // One obstacle gives at most one problem per pad: if it overlaps the pad itself, the
        // landing room above isn't reported too. Several obstacles at one pad each give their own.
        for (const Hindernis& h : s.hindernisse) {
            if (Ueberlappen(pad, h.rechteck))
                liste.melde(Problem::Art::PadImHindernis, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Pad %1 steckt in Hindernis %2"), {zahl(n), zahl(h.index)}}, n, h.index);
            else if (Ueberlappen(raum, h.rechteck))
                liste.melde(Problem::Art::KeinPlatzUeberPad,
                            {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Über Pad %1 ist kein Platz zum Landen: Hindernis %2 ist im Weg"),
                             {zahl(n), zahl(h.index)}}, n,
                            h.index);
        }
    }
}

void pruefePadPaare(const Pruefstand& s, Liste& liste)
{
    // b starts above a, so each of the 28 pairs is tested once and no pad meets itself. The
    // problem is filed under the lower number; three pads on one spot give three problems: two
    // under the lowest, one under the middle.
    for (int a = 2; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            if (Ueberlappen(rechteckAus(s.inhalt.pads[static_cast<std::size_t>(a - 2)], PadBreite, PadHoehe),
                            rechteckAus(s.inhalt.pads[static_cast<std::size_t>(b - 2)], PadBreite, PadHoehe)))
                liste.melde(Problem::Art::PadsUeberlappen, {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Pad %1 und Pad %2 überlappen sich"), {zahl(a), zahl(b)}}, a);
}

void pruefeVerkehrte(const Pruefstand& s, Liste& liste)
{
    // Only strictly reversed sides count: left 50 with right 40 is reported, left 50 with right 50
    // is not. The rectangle is reported and never swapped.
    for (const Hindernis& h : s.hindernisse)
        if (h.rechteck.right < h.rechteck.left || h.rechteck.bottom < h.rechteck.top)
            liste.melde(Problem::Art::Verkehrt,
                        {QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                           "Hindernis %1 ist verkehrt herum %2: das Spiel vergleicht es so, wie es dasteht"),
                         {zahl(h.index), text(h.rechteck)}},
                        0, h.index);
}

// Obstacles are invisible rectangles: the picture is all the player sees of them.
void pruefeWasDasBildZeigt(const Pruefstand& s, Liste& liste)
{
    // With no picture to look at, nothing can be said about what it shows, so this is no problem
    // in itself.
    if (!s.pixel || s.pixel->pixel.empty())
        return;
    // Gets the filtered obstacles, so one beyond Anzahl isn't judged here.
    const Sichtbarkeit sicht = pruefeSichtbarkeit(*s.pixel, s.hindernisse);
    // i is handed on as the obstacle's index, like h.index in the other checks, not as a position
    // in s.hindernisse.
    for (const std::int32_t i : sicht.unsichtbar)
        liste.melde(Problem::Art::Unsichtbar,
                    {QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                       "Hindernis %1 ist im Bild nicht zu sehen: es sieht aus wie der freie Raum um es herum"),
                     {zahl(i)}}, 0,
                    i);
    // No obstacle exists to point at, so the problem carries the area itself in flaeche and leaves
    // hindernis empty.
    for (const Rechteck& r : sicht.festOhneHindernis)
        liste.melde(Problem::Art::FestOhneHindernis,
                    {QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                       "Die Fläche %1 sieht im Bild fest aus, ist aber kein Hindernis: das Taxi fliegt hindurch"),
                     {text(r)}},
                    0, std::nullopt, r);
}

// The checks, in the order their problems are listed. Adding one: a function above, its row
// here, its kind in Problem::Art.
constexpr void (*Pruefungen[])(const Pruefstand&, Liste&) = {
    pruefeBild, pruefeStart, pruefePads, pruefePadPaare, pruefeVerkehrte, pruefeWasDasBildZeigt,
};

} // namespace

std::vector<Problem> findeProbleme(const LevelInhalt& inhalt, const BildStand& bild, const Bild* pixel)
{
    Pruefstand stand{inhalt, bild, pixel, {}};
    // The comparison includes Anzahl itself: with anzahl 3 the obstacles 0, 1, 2 and 3 stay, four
    // in all. Filtering once here lets every check rely on the same set.
    for (const Hindernis& h : inhalt.hindernisse)
        if (h.index <= inhalt.anzahl)
            stand.hindernisse.push_back(h);
    Liste liste;
    for (const auto pruefe : Pruefungen)
        pruefe(stand, liste);
    // A member of a local object isn't moved on return by itself; without std::move the whole list
    // would be copied.
    return std::move(liste.probleme);
}

} // namespace quorvel::editor
