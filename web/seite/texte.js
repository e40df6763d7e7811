// The page's texts in the player's language: German as the game writes them, English from the desktop's
// translation (texte-en.json, made from ui/uebersetzungen/quorvel_en.ts) and for the page's own few texts.
import { Tabellen } from './kern.js';

const SeitenEnglisch = {
    'Dateien wählen…': 'Choose files…',
    'Abbrechen': 'Cancel',
    'Schließen': 'Close',
    'Level laden': 'Load level',
    'Eigener Level: eine .qv-Datei mit ihrem Bild hierher ziehen oder': 'Your own level: drop a .qv file with its picture here or',
    'Letzte Flüge…': 'Last flights…',
    'Flug öffnen…': 'Open a flight…',
    'Herunterladen': 'Download',
    'Letzte Flüge': 'Last flights',
    'Ergebnis': 'Result',
    'gewonnen': 'won', 'verloren': 'lost', 'abgebrochen': 'aborted',
    'Noch kein Flug aufgezeichnet.': 'No flight recorded yet.',
    'Quorvel ist beendet.': 'Quorvel has ended.',
    'Neu starten': 'Start again',
    'Die Datei ist kein Level (.qv).': 'The file is not a level (.qv).',
    'Der Flug lässt sich nicht speichern: %1': 'The flight can\'t be stored: %1',
    'Links': 'Left', 'Schub': 'Lift', 'Rechts': 'Right', 'Start': 'Start', 'Pause': 'Pause', 'Ende': 'End',
    'Steuerung': 'Controls',
    'Passend': 'Fit',
    'Touch-Steuerung': 'Touch controls',
    'Vibration bei Absturz': 'Vibrate on a crash',
    'Quer halten: das Spielfeld wird größer.': 'Hold it sideways: the playfield gets larger.',
    'Auf einem Touchscreen: „Links“, „Schub“ und „Rechts“ halten wie die Pfeiltasten, auch zwei zugleich.':
        'On a touch screen: hold “Left”, “Lift” and “Right” as the arrow keys, two at once too.',
};

let sprache = 'de';
let englisch = {};

// The medals' names, from the summit down (the ladder itself is the module's: kampagne/medaille.h;
// webtabellen_test holds these keys against the module's list).
export const Medaillen = { autopilot: 'Autopilot', gold: 'Gold', silber: 'Silber', bronze: 'Bronze' };

export async function setzeSprache(neu) {
    if (neu === 'en' && Object.keys(englisch).length === 0) {
        const antwort = await fetch('texte-en.json');
        englisch = antwort.ok ? await antwort.json() : {};
    }
    sprache = neu === 'en' ? 'en' : 'de';
    document.documentElement.lang = sprache;
}
export function aktuelleSprache() { return sprache; }

// A German text of the desktop's translation context, or of the page's own.
export function t(kontext, text) {
    if (sprache !== 'en')
        return text;
    return englisch[kontext]?.[text] ?? SeitenEnglisch[text] ?? text;
}

// A status bar text of the rules ("Leben: 3"): its label translated.
export function statusText(text) {
    if (sprache !== 'en')
        return text;
    for (const label of Tabellen.statuslabels)
        if (text.startsWith(label))
            return t('Statusleiste', label) + text.slice(label.length);
    return text;
}

// A text with a number %n (Qt's plural forms): the German as it stands, the English form for one or for more.
export function tn(kontext, text, n) {
    const formen = sprache === 'en' ? englisch[kontext]?.[text] : null;
    const form = Array.isArray(formen) ? formen[n === 1 ? 0 : formen.length - 1] : text;
    return form.replaceAll('%n', String(n));
}

// "%1" and "%2" filled in.
export function fuelle(text, ...werte) {
    return werte.reduce((s, w, i) => s.replaceAll(`%${i + 1}`, w), text);
}

// A flight's time: its ticks of 50 ms as seconds with hundredths, "201,85 s".
export function zeitText(takte) {
    const hundertstel = takte * Tabellen.taktMillisekunden / 10; // as game/physik.h: hundertstelAus
    const text = `${Math.floor(hundertstel / 100)},${String(hundertstel % 100).padStart(2, '0')} s`;
    return sprache === 'en' ? text.replace(',', '.') : text;
}

// A record's date (UTC) in local time.
export function datumText(datum) {
    const d = new Date(datum);
    if (isNaN(d))
        return datum;
    const zwei = (n) => String(n).padStart(2, '0');
    const tag = `${zwei(d.getDate())}.${zwei(d.getMonth() + 1)}.${d.getFullYear()}`;
    const uhr = `${zwei(d.getHours())}:${zwei(d.getMinutes())}`;
    return sprache === 'en' ? `${d.getFullYear()}-${zwei(d.getMonth() + 1)}-${zwei(d.getDate())} ${uhr}` : `${tag} ${uhr}`;
}
