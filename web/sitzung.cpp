// The game in the page: the session's core (sitzung/) around the page's world, for one page, without any browser API.
#include "sitzung.h"

#include "level/dateiumgebung.h"
#include "replay/json.h"

namespace quorvel::web {

// The world of the page's game: everything seen goes to the page at once.
class Sitzung::Welt final : public DateiUmgebung {
public:
    Welt(Sitzung& sitzung, Ereignisse ereignisse)
        : DateiUmgebung([&sitzung](const std::string& pfad) { return sitzung.bilder_.hole(pfad); })
        , sitzung_(sitzung)
        , e_(std::move(ereignisse))
    {
    }

    void spieleKlang(Klang klang) override { if (e_.klang) e_.klang(klang); }
    void zeigeExplosion() override { if (e_.explosion) e_.explosion(); }
    void friere(int millisekunden) override { if (e_.frost) e_.frost(millisekunden / sitzung_.tempo()); }
    void zeigeMeldung(const std::string& text) override { if (e_.meldung) e_.meldung(text); }
    void zeigeGewinnfenster() override { if (e_.gewinn) e_.gewinn(); }
    void zeigeFehler(const std::string& text) override { if (e_.fehler) e_.fehler(text); }
    bool gedrueckt(Pfeil pfeil) override
    {
        const bool taste = sitzung_.tasten_.gedrueckt(pfeil);
        return sitzung_.schautZu() ? sitzung_.zuschauer_.skriptTaste(pfeil) : taste;
    }
    std::optional<std::string> waehleLevel() override { return antwort; }
    void beende() override { if (e_.beenden) e_.beenden(); }

    std::optional<std::string> antwort;

private:
    Sitzung& sitzung_;
    Ereignisse e_;
};

Sitzung::Sitzung(std::filesystem::path flugOrdner, Ereignisse ereignisse)
    : welt_(std::make_unique<Welt>(*this, std::move(ereignisse)))
    , schreiber_(std::make_unique<rekorde::Flugschreiber>(*welt_))
    , spiel_(std::make_unique<Spiel>(*schreiber_))
    , buch_(std::move(flugOrdner))
    , zuschauer_(*this, false)
    , geist_(*schreiber_)
{
    schreiber_->verfolge(*spiel_);
}

Sitzung::~Sitzung() = default;

void Sitzung::fuehreAus(Befehl befehl)
{
    if (!zuschauer_.imSchritt())
        zuschauer_.beende();
    if (befehl == Befehl::Levelladen) {
        ladeLevel(std::nullopt);
        return;
    }
    spiel_->fuehreAus(befehl);
    schreiber_->nachBefehl(befehl);
    geist_.nachBefehl(befehl, buch_);
    nachSchritt();
}

void Sitzung::ladeLevel(const std::optional<std::string>& pfad)
{
    if (!zuschauer_.imSchritt())
        zuschauer_.beende();
    welt_->antwort = pfad;
    spiel_->fuehreAus(Befehl::Levelladen);
    schreiber_->nachBefehl(Befehl::Levelladen);
    welt_->antwort.reset();
    geist_.nachBefehl(Befehl::Levelladen, buch_);
    nachSchritt();
}

void Sitzung::takt()
{
    const bool lief = spiel_->anzeige().timerAn;
    schreiber_->vorTakt();
    spiel_->tick();
    schreiber_->nachTakt();
    geist_.nachTakt(lief);
    nachSchritt();
}

void Sitzung::nachSchritt()
{
    ablage_.nimm(*schreiber_);
}

std::string Sitzung::speichereAusstehende()
{
    std::string neu = "[";
    for (const rekorde::Flugbuch::Speicherung& s : ablage_.speichere(buch_)) {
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

std::optional<rekorde::NichtZeigbar> Sitzung::seheAn(const std::filesystem::path& skript, int tempo)
{
    return zuschauer_.seheAn(skript, tempo).nicht;
}

} // namespace quorvel::web
