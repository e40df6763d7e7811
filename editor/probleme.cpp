// What keeps a level from being flown as meant: the problems the editor lists while the level is made.
#include "probleme.h"

namespace quorvel::editor {
namespace {

std::string text(const Rechteck& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")–(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Wholly inside the playfield, counted without wrapping.
bool ganzImSpielfeld(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    return left >= Spielfeld.left && top >= Spielfeld.top && right <= Spielfeld.right && bottom <= Spielfeld.bottom;
}

std::string padName(int n) { return "Pad " + std::to_string(n); }
std::string hindernisName(std::int32_t i) { return "Hindernis " + std::to_string(i); }

} // namespace

std::vector<Problem> findeProbleme(const LevelInhalt& inhalt, const BildStand& bild)
{
    std::vector<Problem> liste;
    const auto melde = [&liste](Problem::Art art, std::string text, int pad = 0, std::optional<std::int32_t> hindernis = {}) {
        liste.push_back({art, std::move(text), pad, hindernis});
    };
    switch (bild.art) {
    case BildStand::Art::KeinBild:
    case BildStand::Art::Geladen:
        break;
    case BildStand::Art::Fehlt:
        melde(Problem::Art::BildFehlt, "Hintergrundbild fehlt: " + bild.text + " ist keine Datei; das Spiel zeigt den Level ohne Bild");
        break;
    case BildStand::Art::Fehler:
        melde(Problem::Art::BildFehler, "Hintergrundbild lädt nicht, das Spiel weist den Level ab: " + bild.text);
        break;
    }

    std::vector<Hindernis> hindernisse;
    for (const Hindernis& h : inhalt.hindernisse)
        if (h.index <= inhalt.anzahl)
            hindernisse.push_back(h);

    const Rechteck start = rechteckAus(TaxiStart, TaxiBreite, TaxiHoehe);
    for (const Hindernis& h : hindernisse)
        if (Ueberlappen(h.rechteck, start))
            melde(Problem::Art::StartVerdeckt,
                             hindernisName(h.index) + " liegt über dem Start des Taxis " + text(start), 0, h.index);

    for (int n = 2; n <= 9; ++n) {
        const Punkt p = inhalt.pads[static_cast<std::size_t>(n - 2)];
        const Rechteck pad = rechteckAus(p, PadBreite, PadHoehe);
        const Rechteck raum = landeRaum(p);
        const bool drin = ganzImSpielfeld(p.left, p.top, std::int64_t{p.left} + PadBreite, std::int64_t{p.top} + PadHoehe);
        if (!drin) {
            melde(Problem::Art::PadAusserhalb, padName(n) + " liegt nicht ganz im Spielfeld", n);
            // A pad wholly outside can't be reached: nothing else about it matters.
            if (!(p.left < Spielfeld.right && std::int64_t{p.left} + PadBreite > Spielfeld.left && p.top < Spielfeld.bottom &&
                  std::int64_t{p.top} + PadHoehe > Spielfeld.top))
                continue;
        } else if (!ganzImSpielfeld(std::int64_t{p.left} + (PadBreite - TaxiBreite) / 2, std::int64_t{p.top} - TaxiHoehe - 5,
                                  std::int64_t{p.left} + (PadBreite + TaxiBreite) / 2, p.top))
            melde(Problem::Art::KeinPlatzUeberPad,
                             "Über " + padName(n) + " ist kein Platz zum Landen: das Spielfeld endet", n);
        for (const Hindernis& h : hindernisse) {
            if (Ueberlappen(pad, h.rechteck))
                melde(Problem::Art::PadImHindernis, padName(n) + " steckt in " + hindernisName(h.index), n, h.index);
            else if (Ueberlappen(raum, h.rechteck))
                melde(Problem::Art::KeinPlatzUeberPad,
                                 "Über " + padName(n) + " ist kein Platz zum Landen: " + hindernisName(h.index) + " ist im Weg",
                                 n, h.index);
        }
    }

    for (int a = 2; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            if (Ueberlappen(rechteckAus(inhalt.pads[static_cast<std::size_t>(a - 2)], PadBreite, PadHoehe),
                            rechteckAus(inhalt.pads[static_cast<std::size_t>(b - 2)], PadBreite, PadHoehe)))
                melde(Problem::Art::PadsUeberlappen, padName(a) + " und " + padName(b) + " überlappen sich", a);

    for (const Hindernis& h : hindernisse)
        if (h.rechteck.right < h.rechteck.left || h.rechteck.bottom < h.rechteck.top)
            melde(Problem::Art::Verkehrt,
                             hindernisName(h.index) + " ist verkehrt herum " + text(h.rechteck) +
                                 ": das Spiel vergleicht es so, wie es dasteht",
                             0, h.index);
    return liste;
}

} // namespace quorvel::editor
