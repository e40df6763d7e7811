// The game in the page: the rules, the recorder, the store of records, watching and the ghost, for one page, without any browser API.
#include "sitzung.h"

#include "bild/bildpruefung.h"
#include "level/bildpfad.h"
#include "level/datei.h"
#include "level/levelleser.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/zeigen.h"
#include "replay/json.h"

#include <algorithm>
#include <cassert>
#include <variant>

namespace quorvel::web {
namespace {

std::optional<std::string> leseDatei(const std::string& pfad)
{
    std::string fehler;
    return rekorde::leseSkriptdatei(pfad, fehler);
}

} // namespace

// ---------------------------------------------------------------------------

void Tastenstand::setze(Pfeil pfeil, bool gehalten)
{
    // gemerkt latches on the change from up to down, so a key pressed and released between two
    // ticks still counts at the next query. Repeated "held" reports for a key already down don't
    // latch again.
    Taste& t = tasten_[pfeilIndex(pfeil)];
    if (gehalten && !t.gehalten)
        t.gemerkt = true;
    t.gehalten = gehalten;
}

void Tastenstand::setzeGamepad(Pfeil pfeil, bool gehalten)
{
    // The pad's state is kept apart from the key's, so releasing one while the other is held
    // doesn't drop the arrow.
    Taste& t = tasten_[pfeilIndex(pfeil)];
    if (gehalten && !t.gamepad)
        t.gemerkt = true;
    t.gamepad = gehalten;
}

// Reading consumes the latch: after a quick press and release the first query gives true and the
// second false. Asking twice within one tick would therefore lose a tap for the second asker.
bool Tastenstand::gedrueckt(Pfeil pfeil)
{
    Taste& t = tasten_[pfeilIndex(pfeil)];
    const bool ergebnis = t.gehalten || t.gemerkt || t.gamepad;
    t.gemerkt = false;
    return ergebnis;
}

// A path not in the store gives a null picture with an error text; nothing is read from disk here.
BildErgebnis Bildablage::hole(const std::string& pfad) const
{
    const auto it = bilder_.find(pfad);
    if (it == bilder_.end())
        return BildErgebnis{nullptr, "Cannot open file " + pfad};
    return it->second;
}

// Returns nothing when the level can't be read, names no picture, or names one that is no file.
// Otherwise the path comes back, with fehler set if the picture can be ruled out before decoding.
std::optional<Bildbedarf> bildbedarf(const std::string& levelPfad)
{
    const std::optional<std::string> text = leseDatei(levelPfad);
    if (!text)
        return std::nullopt;
    const LevelInhalt inhalt = leseLevelInhalt(*text);
    if (inhalt.bitmap.empty())
        return std::nullopt;
    Bildbedarf bedarf{bildPfad(levelPfad, inhalt.bitmap), std::nullopt};
    if (!istDatei(bedarf.pfad))
        return std::nullopt;
    const Bildart art = artZurEndung(endungVon(bedarf.pfad));
    if (art == Bildart::unbekannt) {
        bedarf.fehler = "Unknown picture file extension (." + std::string(endungVon(bedarf.pfad)) + ")";
        return bedarf;
    }
    if (art == Bildart::metafile) {
        bedarf.fehler = ungueltigText(art);
        return bedarf;
    }
    // Size and check both go through the one open descriptor, so the file measured is the file
    // checked.
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(bedarf.pfad, groesse);
    if (datei.fd() < 0)
        bedarf.fehler = "Cannot open file " + bedarf.pfad;
    else
        bedarf.fehler = pruefeVorDemDekodieren(datei, art, groesse);
    return bedarf;
}

// Points a script recorded elsewhere at the levels here. With the folder /level, "load
// /home/a/x.qv" becomes "load /level/x.qv" if the first path is no file here and the second is.
// Relative paths, paths that exist and lines with no match pass through unchanged.
std::string verorteSkript(const std::string& text, const std::vector<std::filesystem::path>& levelOrdner)
{
    const std::optional<std::string> sha = rekorde::leseLevelSha(text);
    std::string ergebnis;
    // Line by line, each given back with its '\n' (a last line without one gets it too).
    for (std::size_t naechste = 0; naechste < text.size();) {
        // The min turns npos into the text's length, which ends the loop after a last line without
        // '\n': for "a\nb" ende is 1, then 3, and naechste becomes 4, past the size of 3.
        const std::size_t ende = std::min(text.find('\n', naechste), text.size());
        std::string zeile = text.substr(naechste, ende - naechste);
        naechste = ende + 1;
        const std::size_t anfang = zeile.find_first_not_of(" \t");
        if (anfang != std::string::npos && zeile.compare(anfang, 5, "load ") == 0) {
            std::string pfad = zeile.substr(anfang + 5);
            // A '\r' from Windows line ends would otherwise count as part of the file name, and no
            // such file would be found.
            while (!pfad.empty() && (pfad.back() == '\r' || pfad.back() == ' ' || pfad.back() == '\t'))
                pfad.pop_back();
            const std::filesystem::path p(pfad);
            if (p.is_absolute() && !istDatei(pfad)) {
                for (const std::filesystem::path& ordner : levelOrdner) {
                    const std::filesystem::path hier = ordner / p.filename();
                    // If the script carries a hash, a level of the same name but other content is
                    // passed over and the next folder tried. Without one, the first folder holding
                    // the name wins.
                    if (istDatei(hier.string()) && (!sha || rekorde::sha256VonDatei(hier.string()) == *sha)) {
                        zeile = "load " + hier.string();
                        break;
                    }
                }
            }
        }
        ergebnis += zeile + "\n";
    }
    return ergebnis;
}

// The levels a script loads, in script order and with repeats kept, found by walking its commands
// without playing them. A script that can't be parsed gives an empty list, and a load without a
// path is skipped.
std::vector<std::string> geladeneLevel(const std::string& text, const std::filesystem::path& ordner)
{
    std::vector<std::string> level;
    rekorde::GelesenesSkript gelesen = rekorde::leseSkript(text, "skript", ordner);
    if (!gelesen.folge)
        return level;
    while (const std::optional<skript::Skriptbefehl> b = gelesen.folge->naechster())
        if (b->menue == Befehl::Levelladen && b->pfad)
            level.push_back(*b->pfad);
    return level;
}

// ---------------------------------------------------------------------------
// The world of the page's game: everything seen goes to the page at once.

class Sitzung::Welt final : public DateiUmgebung {
public:
    // The picture lambda keeps a reference and looks into bilder_ when called. That member is
    // declared after welt_, so it isn't constructed yet while this constructor runs.
    Welt(Sitzung& sitzung, Ereignisse ereignisse)
        : DateiUmgebung([&sitzung](const std::string& pfad) { return sitzung.bilder_.hole(pfad); })
        , sitzung_(sitzung)
        , e_(std::move(ereignisse))
    {
    }

    // A page may leave any callback unset; calling an empty std::function would throw, hence the
    // test before each call.
    void spieleKlang(Klang klang) override { if (e_.klang) e_.klang(klang); }
    void zeigeExplosion() override { if (e_.explosion) e_.explosion(); }
    // Whole-number division: 1000 ms at tempo 8 becomes 125 ms. tempo_ must not be 0; it goes back
    // to 1 when a watch ends.
    void friere(int millisekunden) override { if (e_.frost) e_.frost(millisekunden / sitzung_.tempo_); }
    void zeigeMeldung(const std::string& text) override { if (e_.meldung) e_.meldung(text); }
    void zeigeGewinnfenster() override { if (e_.gewinn) e_.gewinn(); }
    void zeigeFehler(const std::string& text) override { if (e_.fehler) e_.fehler(text); }
    bool gedrueckt(Pfeil pfeil) override
    {
        // Asked even while a script is being watched, though the answer is then dropped: the query
        // clears the latch, so a tap made during the watch doesn't steer the player's next game.
        const bool taste = sitzung_.tasten_.gedrueckt(pfeil);
        if (!sitzung_.folge_)
            return taste;
        const skript::Tasten& t = sitzung_.skriptTasten_;
        return pfeil == Pfeil::Links ? t.links : pfeil == Pfeil::Rechts ? t.rechts : t.hoch;
    }
    std::optional<std::string> waehleLevel() override { return antwort; }
    void beende() override { if (e_.beenden) e_.beenden(); }

    // Stands in for a file chooser: ladeLevel sets it just before the load command and clears it
    // afterwards.
    std::optional<std::string> antwort;

private:
    Sitzung& sitzung_;
    Ereignisse e_;
};

// The game talks to the recorder and the recorder to the world, so each must exist before the next
// one takes a reference to it.
Sitzung::Sitzung(std::filesystem::path flugOrdner, Ereignisse ereignisse)
    : welt_(std::make_unique<Welt>(*this, std::move(ereignisse)))
    , schreiber_(std::make_unique<rekorde::Flugschreiber>(*welt_))
    , spiel_(std::make_unique<Spiel>(*schreiber_))
    , buch_(std::move(flugOrdner))
{
    // The recorder also needs the game, which is built on top of it, so this link can only be made
    // once both exist.
    schreiber_->verfolge(*spiel_);
}

// Defined here, where Welt is complete, because destroying the unique_ptr to it needs the full
// type.
Sitzung::~Sitzung() = default;

// imSchritt_ marks commands that come from the watched script itself; without that test the
// script's first command would end its own watch.
void Sitzung::fuehreAus(Befehl befehl)
{
    if (!imSchritt_)
        beendeZuschauen();
    if (befehl == Befehl::Levelladen) {
        ladeLevel(std::nullopt);
        return;
    }
    spiel_->fuehreAus(befehl);
    schreiber_->nachBefehl(befehl);
    // Asked after nachBefehl, once the recorder has dealt with the start. The ghost needs a flight
    // being recorded, since starteGeist takes the level's hash and path from it.
    if (befehl == Befehl::Spielstarten && schreiber_->laufenderFlug() && geistAn_ && !geist_)
        starteGeist();
    nachSchritt();
}

void Sitzung::ladeLevel(const std::optional<std::string>& pfad)
{
    if (!imSchritt_)
        beendeZuschauen();
    welt_->antwort = pfad;
    spiel_->fuehreAus(Befehl::Levelladen);
    schreiber_->nachBefehl(Befehl::Levelladen);
    welt_->antwort.reset();
    nachSchritt();
}

void Sitzung::takt()
{
    // Read before the tick, which may itself stop the timer: the ghost still moves in the tick
    // that ends the game, and stands still while the timer is off.
    const bool lief = spiel_->anzeige().timerAn;
    schreiber_->vorTakt();
    spiel_->tick();
    schreiber_->nachTakt();
    if (geist_ && lief) {
        geist_->schritt();
        if (!geist_->fliegt())
            geist_.reset();
    }
    nachSchritt();
}

// Runs after commands and ticks alike. A finished flight is only queued here; speichereAusstehende
// writes it later.
void Sitzung::nachSchritt()
{
    if (geist_ && !schreiber_->laufenderFlug())
        geist_.reset(); // the player's game is over
    if (std::optional<rekorde::Flug> flug = schreiber_->nimmFertigenFlug())
        ausstehend_.push_back(std::move(*flug));
}

std::string Sitzung::speichereAusstehende()
{
    // The queue is emptied first, so each flight is tried once and a failed one isn't queued
    // again. Flights without a new best are stored but left out of the list, which may come back
    // as "[]".
    std::vector<rekorde::Flug> fluege = std::exchange(ausstehend_, {});
    std::string neu = "[";
    for (rekorde::Flug& flug : fluege) {
        const rekorde::Flugbuch::Speicherung s = buch_.speichere(std::move(flug));
        if (!s.eintrag) {
            letzterFehler_ = s.fehler;
            continue;
        }
        letzterFehler_.clear();
        if (!s.neuesGeld && !s.neueZeit)
            continue;
        const rekorde::Kopf& k = s.eintrag->kopf;
        if (neu.size() > 1)
            neu += ",";
        neu += "{\"level\":" + replay::jsonText(k.level) + ",\"geld\":" + std::to_string(k.ergebnis.geld) +
               ",\"takte\":" + std::to_string(k.ergebnis.takte) + ",\"neuesGeld\":" + (s.neuesGeld ? "true" : "false") +
               ",\"neueZeit\":" + (s.neueZeit ? "true" : "false") + "}";
    }
    return neu + "]";
}

// ---------------------------------------------------------------------------
// Watching

std::optional<std::string> Sitzung::seheAn(const std::filesystem::path& skript, int tempo)
{
    assert(tempo >= 1 && tempo <= 8);
    // Checked before anything is stopped, so a script that can't be shown leaves the current game
    // or watch as it was.
    std::variant<rekorde::Skriptfolge, rekorde::NichtZeigbar> zeigbar = rekorde::pruefeZeigbar(skript);
    if (const auto* nicht = std::get_if<rekorde::NichtZeigbar>(&zeigbar)) {
        switch (nicht->grund) {
        case rekorde::NichtZeigbar::Grund::Skriptfehler:
            return "Der Flug lässt sich nicht zeigen: " + nicht->text;
        case rekorde::NichtZeigbar::Grund::LevelGeaendert:
            return "Der Level „" + nicht->level + "“ hat sich geändert, seit der Flug aufgezeichnet wurde: er lässt sich "
                                                  "nicht mehr zeigen.";
        case rekorde::NichtZeigbar::Grund::LevelFehlt:
            return "Der Level „" + nicht->level + "“ lässt sich nicht mehr lesen (" + nicht->pfad +
                   "): der Flug lässt sich nicht zeigen.";
        }
    }
    beendeZuschauen();
    // The script loads its own level: a game of the player's is broken off (and kept as such), a
    // level loaded but not started is started and broken off unrecorded.
    const Menue& menue = spiel_->anzeige().menue;
    if (menue.an(Befehl::Spielabbrechen))
        fuehreAus(Befehl::Spielabbrechen);
    schreiber_->nimmAuf(false);
    // menue refers to the live display, so this sees the menu as it stands after the break-off
    // above.
    if (menue.an(Befehl::Spielstarten)) {
        fuehreAus(Befehl::Spielstarten);
        fuehreAus(Befehl::Spielabbrechen);
    }
    // Set last, because the commands above go through beendeZuschauen, which would throw the
    // sequence away and switch recording on again.
    folge_ = std::move(std::get<rekorde::Skriptfolge>(zeigbar));
    skriptTasten_ = {};
    tempo_ = tempo;
    return std::nullopt;
}

// Runs menu commands until a key line, then one tick: for load, start, keys, a single call loads,
// starts and ticks once. The guard stops a callback from entering it again.
void Sitzung::schaueWeiter()
{
    if (imSchritt_ || !folge_)
        return;
    imSchritt_ = true;
    while (folge_) {
        const std::optional<skript::Skriptbefehl> b = folge_->naechster();
        // The script's Beenden ends the watch and isn't passed on to the page as a wish to quit.
        if (!b || b->menue == Befehl::Beenden) {
            imSchritt_ = false;
            beendeZuschauen();
            return;
        }
        if (!b->menue) {
            // Must be set before the tick, which asks for the arrows through Welt::gedrueckt.
            skriptTasten_ = b->tasten;
            takt();
            break;
        }
        if (*b->menue == Befehl::Levelladen)
            ladeLevel(b->pfad);
        else
            fuehreAus(*b->menue);
    }
    imSchritt_ = false;
}

// Does nothing without a watch, so callers needn't check first.
void Sitzung::beendeZuschauen()
{
    if (!folge_)
        return;
    folge_.reset();
    tempo_ = 1;
    // The watched game ends with the watch; it was never recorded.
    if (!spiel_->anzeige().menue.an(Befehl::Levelladen) && !schreiber_->laufenderFlug()) {
        // Goes straight to the game, with recording still off; it is switched on again only after
        // the break-off.
        spiel_->fuehreAus(Befehl::Spielabbrechen);
        schreiber_->nachBefehl(Befehl::Spielabbrechen);
    }
    schreiber_->nimmAuf(true);
}

// ---------------------------------------------------------------------------
// The ghost

void Sitzung::setzeGeist(bool an)
{
    // Switching on doesn't bring a ghost into a running game; the next Spielstarten does.
    // Switching off removes it at once.
    geistAn_ = an;
    if (!an)
        geist_.reset();
}

// Prefers the script set for this very level, else the fastest win stored under the level's hash.
// Anything missing or unreadable just means flying without a ghost.
void Sitzung::starteGeist()
{
    const rekorde::Flug* flug = schreiber_->laufenderFlug();
    assert(flug);
    if (flug->kopf.sha256.empty())
        return;
    std::filesystem::path datei;
    // The stored path is normalised before comparing, so "/level/a/../x.qv" matches a flight on
    // "/level/x.qv".
    if (!geistSkript_.empty() && flug->levelPfad == geistLevel_.lexically_normal().string())
        datei = geistSkript_;
    if (datei.empty()) {
        const std::optional<rekorde::Eintrag> best = buch_.schnellsterSieg(flug->kopf.sha256);
        if (!best)
            return;
        datei = best->datei;
    }
    const std::optional<std::string> text = leseDatei(datei.string());
    if (!text)
        return;
    rekorde::GelesenesSkript skript = rekorde::leseSkript(*text, datei.string(), datei.parent_path());
    if (!skript.folge)
        return;
    geist_ = std::make_unique<rekorde::Geist>(std::move(*skript.folge), flug->levelPfad);
    // Keeps the rule that a ghost that is set is a flying one, as takt does after each step.
    if (!geist_->fliegt())
        geist_.reset();
}

} // namespace quorvel::web
