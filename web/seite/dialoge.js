// The page's boxes as <dialog> elements: the game's message and error boxes (modal, open while shown), the
// win window with its colour swing and rings, the list of flights, and the short notice of a new best.
import { t, fuelle, zeitText, datumText } from './texte.js';

// A modal box with OK; resolves when it is closed.
export function zeigeBox(text, { fehler = false, titel = 'Quorvel', info = false } = {}) {
    const box = document.getElementById('box');
    box.querySelector('.titel').textContent = titel;
    box.querySelector('.symbol').textContent = fehler ? '✖' : info ? 'ℹ' : '';
    box.querySelector('.text').textContent = text;
    box.classList.toggle('fehler', fehler);
    return new Promise((fertig) => {
        box.addEventListener('close', () => fertig(), { once: true });
        box.showModal();
    });
}
export function boxOffen() { return document.getElementById('box').open; }

// The win window: "GEWONNEN!" in a swinging colour over a black field of random rings, each 100 ms; a click
// closes it. The swing and its rings come from the module and go on from one win to the next.
export class Gewinnfenster {
    constructor(kern, uebersetze) {
        this.kern = kern;
        this.uebersetze = uebersetze;
        this.dialog = document.getElementById('gewinnfenster');
        this.canvas = this.dialog.querySelector('canvas');
        this.uhr = null;
        this.angehalten = false;
        this.canvas.addEventListener('click', () => this.schliesse());
        this.dialog.addEventListener('close', () => this.halte());
        this.male();
    }
    zeige() {
        if (!this.dialog.open)
            this.dialog.show();
        if (!this.uhr)
            this.uhr = setInterval(() => this.takt(), 100);
    }
    schliesse() { this.dialog.close(); }
    halte() {
        clearInterval(this.uhr);
        this.uhr = null;
    }
    // The crash freeze stops the swing too.
    friere(an) { this.angehalten = an; }
    takt() {
        if (this.angehalten)
            return;
        this.kern.gewinnTakt();
        this.male();
    }
    male() {
        const ctx = this.canvas.getContext('2d');
        ctx.fillStyle = 'rgb(255,4,4)';
        ctx.fillRect(0, 0, 360, 345);
        ctx.putImageData(this.kern.gewinnFlaeche(345, 329), 8, 8);
        const f = this.kern.gewinnFarbe();
        ctx.fillStyle = `rgb(${f & 255},${(f >> 8) & 255},${(f >> 16) & 255})`;
        ctx.font = 'bold 29px "Liberation Sans", Arial';
        ctx.textAlign = 'center';
        ctx.textBaseline = 'middle';
        ctx.fillText(this.uebersetze('GEWONNEN!'), 180, 172.5);
    }
}

// A list of flights (the bests, or the last games) with a button to watch and one to download each.
export function zeigeFlugliste({ titel, eintraege, leer, beste, ansehen, herunterladen }) {
    const dialog = document.getElementById('flugliste');
    dialog.querySelector('.titel').textContent = titel;
    const kopf = [t('Flug', 'Datum'), t('Flug', 'Level'), beste ? t('Flug', 'Bestleistung') : t('Flug', 'Ergebnis'),
        t('Flug', 'Geld'), t('Flug', 'Zeit'), '', ''];
    dialog.querySelector('thead').replaceChildren(zeile(kopf.map((k) => Object.assign(document.createElement('th'), { textContent: k }))));
    const koerper = dialog.querySelector('tbody');
    koerper.replaceChildren();
    for (const e of eintraege) {
        const wofuer = beste
            ? [e.meistesGeld && t('Flug', 'meistes Geld'), e.schnellsterSieg && t('Flug', 'schnellster Sieg')].filter(Boolean).join(', ')
            : t('Flug', e.ausgang);
        const zellen = [datumText(e.datum), e.level, wofuer, String(e.geld), zeitText(e.takte)]
            .map((text) => Object.assign(document.createElement('td'), { textContent: text }));
        zellen.push(knopfZelle(t('Flug', 'Ansehen'), () => { dialog.close(); ansehen(e); }));
        zellen.push(knopfZelle(t('Flug', 'Herunterladen'), () => herunterladen(e)));
        koerper.append(zeile(zellen));
    }
    dialog.querySelector('table').hidden = eintraege.length === 0;
    dialog.querySelector('.leer').textContent = eintraege.length === 0 ? leer : '';
    dialog.showModal();
}

function zeile(zellen) {
    const tr = document.createElement('tr');
    tr.append(...zellen);
    return tr;
}
function knopfZelle(text, wenn) {
    const td = document.createElement('td');
    const knopf = Object.assign(document.createElement('button'), { type: 'button', textContent: text });
    knopf.addEventListener('click', wenn);
    td.append(knopf);
    return td;
}

// "Neue Bestleistung auf 01-weite.qv: meistes Geld (21), schnellster Sieg (201,85 s)": a few seconds, or until clicked.
export function zeigeBestleistung(neu) {
    const teile = [];
    if (neu.neuesGeld)
        teile.push(fuelle(t('Flug', 'meistes Geld (%1)'), neu.geld));
    if (neu.neueZeit)
        teile.push(fuelle(t('Flug', 'schnellster Sieg (%1)'), zeitText(neu.takte)));
    zeigeHinweis(fuelle(t('Flug', 'Neue Bestleistung auf %1: %2'), neu.level, teile.join(', ')));
}

let hinweisUhr = null;
export function zeigeHinweis(text) {
    const hinweis = document.getElementById('hinweis');
    hinweis.textContent = text;
    hinweis.hidden = false;
    hinweis.onclick = () => { hinweis.hidden = true; };
    clearTimeout(hinweisUhr);
    hinweisUhr = setTimeout(() => { hinweis.hidden = true; }, 5000);
}
