// A flight opened from a link (index.html#flug=…): its level found here and checked by its hash, the flight played
// through the rules out of sight for its true result (money, time, medal: never a figure from the link), then
// watched at any speed or raced as the ghost.
import { Ordner } from './kern.js';
import { zeigeBox, zeigeHinweis } from './dialoge.js';
import { aktuelleSprache, fuelle, zeitText, Medaillen } from './texte.js';

const Englisch = {
    'Geteilter Flug': 'Shared flight',
    'Flug von %1 auf %2': 'Flight by %1 on %2',
    'Flug auf %1': 'Flight on %1',
    'Gewonnen': 'Won', 'Verloren': 'Lost', 'Abgebrochen': 'Aborted',
    'Geld %1': 'Money %1',
    'Gold': 'Gold', 'Silber': 'Silver', 'Bronze': 'Bronze',
    'Ansehen': 'Watch',
    'Gegen den Geist fliegen': 'Race the ghost',
    'Schließen': 'Close',
    'Tempo': 'Speed',
    'Den Level „%1“ gibt es hier nicht.': 'There is no level “%1” here.',
    'Der Level „%1“ hat sich geändert: der Flug gehört zu einer anderen Fassung von ihm.':
        'The level “%1” has changed: the flight belongs to another version of it.',
    'Der Link ist beschädigt: der Flug lässt sich nicht lesen.': 'The link is damaged: the flight can\'t be read.',
    'Der Link ist zu lang.': 'The link is too long.',
    'Der Link stammt aus einer anderen Version von Quorvel.': 'The link comes from another version of Quorvel.',
    'Das ist kein Link auf einen Flug (es fehlt „#flug=“).': 'This is no link to a flight (“#flug=” is missing).',
    'Der Tagesflug %1 lässt sich nicht bauen: %2': 'The flight of the day %1 can\'t be made: %2',
    'Wird gebaut…': 'Being made…',
    'Wird gebaut… Strecke %1 von 8': 'Being made… leg %1 of 8',
};
export function tt(text) { return aktuelleSprache() === 'en' ? Englisch[text] ?? text : text; }

const Ausgaenge = { gewonnen: 'Gewonnen', verloren: 'Verloren', abgebrochen: 'Abgebrochen' };
const SkriptPfad = `${Ordner.offen}/geteilter-flug.txt`;

// The result as one line: "Gewonnen · Gold · 41,35 s · Geld 173".
export function ergebnisText(e) {
    return [tt(Ausgaenge[e.ausgang]), e.medaille && tt(Medaillen[e.medaille]), zeitText(e.takte), fuelle(tt('Geld %1'), e.geld)]
        .filter(Boolean).join(' · ');
}

// Opens the link's flight. tempo: watch at once at that speed; none: ask what to do.
export async function oeffneFluglink(seite, link, tempo) {
    const kern = seite.kern;
    await kern.datenBereit;
    const l = JSON.parse(kern.text('qv_link_lesen', ['string', 'string', 'string'], [link, Ordner.levels, Ordner.tage]));
    const fehler = (text) => zeigeBox(text, { fehler: true, titel: tt('Geteilter Flug') });
    if (l.fehler)
        return fehler(tt(l.fehler));
    let pfad = null;
    let titel = l.level;
    if (l.tag) {
        const datum = l.level.slice(4);
        pfad = await seite.tage.hole(datum).catch((grund) => {
            fehler(fuelle(tt('Der Tagesflug %1 lässt sich nicht bauen: %2'), datum, String(grund.message ?? grund)));
            return null;
        });
        if (!pfad)
            return;
        titel = seite.tage.titel(datum);
    } else {
        const eintrag = (await seite.levels.geliefert()).find((e) => e.name === l.level);
        if (eintrag) {
            pfad = await seite.levels.holeGeliefert(l.level).catch(() => null);
            titel = eintrag.titel || l.level;
        }
        if (!pfad)
            return fehler(fuelle(tt('Den Level „%1“ gibt es hier nicht.'), l.level));
    }
    if (!kern.text('qv_sha256', ['string'], [pfad]).startsWith(l.hash))
        return fehler(fuelle(tt('Der Level „%1“ hat sich geändert: der Flug gehört zu einer anderen Fassung von ihm.'), titel));
    kern.schreibe(SkriptPfad, l.skript);
    const e = JSON.parse(kern.text('qv_link_ergebnis', ['string', 'string'], [SkriptPfad, pfad]));
    if (e.fehler)
        return fehler(tt('Der Link ist beschädigt: der Flug lässt sich nicht lesen.'));
    const wer = l.spieler ? fuelle(tt('Flug von %1 auf %2'), l.spieler, titel) : fuelle(tt('Flug auf %1'), titel);
    const zeile = `${wer}: ${ergebnisText(e)}`;
    document.body.dataset.fluglink = e.ausgang;
    if (tempo) {
        zeigeHinweis(zeile);
        return seite.seheAn(SkriptPfad, tempo);
    }
    const wahl = await frage(zeile);
    if (wahl?.art === 'ansehen')
        return seite.seheAn(SkriptPfad, wahl.tempo);
    if (wahl?.art === 'geist')
        return seite.fliegeGegenGeist(pfad, SkriptPfad);
}

// The dialog with the result: "Ansehen" at a speed of 1 to 8, "Gegen den Geist fliegen", "Schließen".
function frage(zeile) {
    const dialog = document.getElementById('fluglink');
    dialog.querySelector('.titel').textContent = tt('Geteilter Flug');
    dialog.querySelector('.text').textContent = zeile;
    dialog.querySelector('.temponame').textContent = tt('Tempo');
    const knoepfe = dialog.querySelectorAll('.knoepfe button');
    knoepfe[0].textContent = tt('Ansehen');
    knoepfe[1].textContent = tt('Gegen den Geist fliegen');
    knoepfe[2].textContent = tt('Schließen');
    return new Promise((fertig) => {
        dialog.addEventListener('close', () => {
            const tempo = Number.parseInt(dialog.querySelector('select').value, 10) || 1;
            fertig(dialog.returnValue === 'ansehen' ? { art: 'ansehen', tempo }
                : dialog.returnValue === 'geist' ? { art: 'geist' } : null);
        }, { once: true });
        dialog.returnValue = '';
        dialog.showModal();
    });
}
