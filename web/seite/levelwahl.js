// Levels for the page: the shipped ones (fetched into the module's file system when needed), the player's own
// (kept with the records in IndexedDB), and the chooser: chapter by chapter with names, bests, the autopilot's
// par flights and medals, as the rules' campaign core lists them (web/levelwahl.h); files dropped on it or picked.
import { zeigeBox } from './dialoge.js';
import { Ordner, Tabellen } from './kern.js';
import { t, tn, fuelle, zeitText, Medaillen } from './texte.js';
import { lesePaket } from './zip.js';
import { datumNach, Tageszahl } from './tagesflug.js';
import { tt } from './fluglink.js';

// The page's folder of par flights (kept in IndexedDB): a par checked once is not checked again.
const ParOrdner = `${Ordner.daten}/par`;

export class Levels {
    constructor(kern) {
        this.kern = kern;
        this.liste = null; // [{name, titel, dateien}]
        this.warteschlange = Promise.resolve(); // the files given last, taken in
    }

    async geliefert() {
        if (!this.liste) {
            const antwort = await fetch('levels/liste.json');
            this.liste = antwort.ok ? await antwort.json() : [];
        }
        return this.liste;
    }

    // A shipped file in the file system, fetched once; whether it is there.
    async holeDatei(datei) {
        const pfad = `${Ordner.levels}/${datei}`;
        if (this.kern.gibt(pfad))
            return true;
        const antwort = await fetch(`levels/${datei}`);
        if (!antwort.ok)
            return false;
        this.kern.schreibe(pfad, new Uint8Array(await antwort.arrayBuffer()));
        return true;
    }

    // The shipped level's files in the file system; its path.
    async holeGeliefert(name) {
        const eintrag = (await this.geliefert()).find((l) => l.name === name);
        if (!eintrag)
            return null;
        await Promise.all(eintrag.dateien.map(async (datei) => {
            if (!(await this.holeDatei(datei)))
                throw new Error(`levels/${datei}`);
        }));
        return `${Ordner.levels}/${name}.qv`;
    }

    // Every shipped level file (not the pictures) and the campaign's order: a record from elsewhere finds its
    // level by name and SHA-256, and the chooser lists them.
    async holeAlleLevelDateien() {
        await Promise.all([this.holeDatei('kampagne.txt'), ...(await this.geliefert()).map((l) => this.holeDatei(`${l.name}.qv`))]);
    }

    // The chapters of the chooser (web/levelwahl.h), with what the records and the par flights known so far say.
    async kapitel() {
        await this.kern.datenBereit;
        await this.holeAlleLevelDateien();
        return JSON.parse(this.kern.text('qv_levelwahl', ['string', 'string', 'string'], [Ordner.levels, Ordner.eigene, ParOrdner]));
    }

    // A shipped level's par flight, checked by the rules once (its file fetched first): the chapters as kapitel()
    // gave them, with that level's par and medal, or null when it has none.
    async pruefePar(level) {
        const name = level.pfad.slice(Ordner.levels.length + 1).replace(/\.qv$/, '');
        if (level.herkunft === 'mitgeliefert' && !(await this.holeDatei(`${name}-par.txt`)))
            return null;
        const antwort = this.kern.text('qv_par_pruefen', ['string', 'string'], [level.pfad, level.sha256]);
        return antwort ? JSON.parse(antwort) : null;
    }

    // A level pack: read by the browser into an intake of its own in the module, checked and installed there into a
    // folder of its own among the player's levels, as the desktop game does. A box says what became of it; returns
    // the pack's first level, or null when it was refused.
    async installierePaket(datei) {
        const { kern } = this;
        const nummer = kern.m._qv_paket_beginnen(datei.size);
        try {
            await lesePaket(kern.m, nummer, datei);
        } catch (fehler) {
            kern.m._qv_paket_verwerfen(nummer);
            throw fehler;
        }
        const antwort = JSON.parse(kern.text('qv_paket_installieren', ['number', 'string'], [nummer, Ordner.eigene]));
        if (antwort.fehler) {
            const { kopf, muster, detail } = antwort.fehler;
            await zeigeBox(`${fuelle(t('Levelpaket', kopf), datei.name)}\n\n${fuelle(t('Levelpaket', muster), detail)}`, { fehler: true });
            return null;
        }
        await kern.sync().catch(() => {});
        await zeigeBox(fuelle(tn('Levelpaket', antwort.meldung, antwort.level.length), antwort.name, antwort.ordner), { info: true });
        return antwort.level[0];
    }

    // Files the player gives (the picker or a drop): each kind as its row says. A level comes with its
    // picture; a level pack is installed. Returns the level to load, or null. Files given while others are
    // still taken in wait their turn: one box at a time, in the order they came.
    nimmAuf(dateien) {
        const dran = this.warteschlange.then(() => this.nimmAufJetzt(dateien));
        this.warteschlange = dran.catch(() => {});
        return dran;
    }

    async nimmAufJetzt(dateien) {
        let level = null;
        for (const datei of dateien) {
            const endung = datei.name.toLowerCase().split('.').pop();
            const art = Tabellen.dateiarten[endung] ?? 'sonst';
            if (art === 'paket') {
                level = (await this.installierePaket(datei)) ?? level;
                continue;
            }
            const pfad = `${Ordner.eigene}/${datei.name.replaceAll('/', '_')}`;
            this.kern.schreibe(pfad, new Uint8Array(await datei.arrayBuffer()));
            this.kern.m.ccall('qv_bild_vergessen', null, ['string'], [pfad]);
            if (art === 'level')
                level = pfad;
        }
        await this.kern.sync().catch(() => {});
        return level;
    }
}

// What a file given by the player is, by its name's extension: Tabellen.dateiarten (level, bild, paket).

// What a tile's button answers to: a shipped level by its name (as links name it), any other by its path.
function levelWert(level) {
    return level.herkunft === 'mitgeliefert' ? level.pfad.slice(Ordner.levels.length + 1).replace(/\.qv$/, '') : level.pfad;
}

function kapitelName(k) {
    if (k.art === 'eigene')
        return t('Levelwahl', 'Eigene Levels');
    return k.name || t('Levelwahl', 'Weitere Levels');
}


function fortschrittText(f) {
    let text = fuelle(t('Levelwahl', '%1 von %2 gewonnen'), f.gewonnen, f.levels);
    for (const m of Object.keys(Medaillen))
        if (f[m] > 0)
            text += ` · ${t('Levelwahl', Medaillen[m])} ${f[m]}`;
    return text;
}

function besteText(level) {
    return level.beste ? fuelle(t('Levelwahl', 'Geld %1 · %2'), level.beste.geld, zeitText(level.beste.takte))
        : t('Levelwahl', 'Noch nicht gewonnen');
}

function parText(level) {
    return level.par !== null ? fuelle(t('Levelwahl', 'Autopilot: %1'), zeitText(level.par)) : t('Levelwahl', 'Autopilot: –');
}

// The medal held and the time the next one asks for, as the module says ("Silber · Gold bis 45,20 s").
function medaillenText(level) {
    const n = level.naechste;
    const ziel = n ? fuelle(t('Levelwahl', '%1 bis %2'), t('Levelwahl', Medaillen[n.medaille]), zeitText(n.takte))
        : parText(level);
    return level.medaille ? `${t('Levelwahl', Medaillen[level.medaille])} · ${ziel}` : ziel;
}

// The tile's texts and medal, anew whenever what is known of the level changes.
function fuelleKachel(knopf, level) {
    knopf.querySelector('.beste').textContent = besteText(level);
    knopf.querySelector('.par').textContent = medaillenText(level);
    knopf.dataset.medaille = level.medaille;
    knopf.title = [level.name, level.beschreibung].filter(Boolean).join('\n');
}

// The chapter "Tagesflug": today's level and the last seven days', those made so far with their bests, par and medal
// as for any level, the others as tiles that say how far their making has come.
function tageskapitel(levels) {
    const gemacht = new Map();
    for (const k of JSON.parse(levels.kern.text('qv_tageswahl', ['string', 'string'], [Ordner.tage, ParOrdner])))
        for (const l of k.levels)
            gemacht.set(l.pfad, { ...l, herkunft: 'tag' });
    const liste = [];
    for (let i = 0; i < Tageszahl; ++i) {
        const datum = datumNach(-i);
        liste.push(gemacht.get(levels.tage.pfad(datum)) ?? { platzhalter: true, datum, name: levels.tage.titel(datum) });
    }
    const da = liste.filter((l) => !l.platzhalter);
    const zahl = (m) => da.filter((l) => l.medaille === m).length;
    return { art: 'tage', name: 'Tagesflug', levels: liste,
        fortschritt: { levels: liste.length, gewonnen: da.filter((l) => l.medaille).length, autopilot: zahl('autopilot'), gold: zahl('gold'), silber: zahl('silber'), bronze: zahl('bronze') } };
}

// The chooser as a modal page: the chapters with their tiles, the chosen level's description, files dropped on it
// or picked. Resolves with the level's path, or null when cancelled.
export function waehle(levels) {
    const dialog = document.getElementById('levelwahl');
    const feld = dialog.querySelector('.kapitelliste');
    const beschreibung = dialog.querySelector('.beschreibung');
    return new Promise(async (fertig) => {
        let ergebnis = null;
        let offen = true;
        const vorschauen = []; // object URLs of own levels' pictures, freed on closing
        const nimm = async (hole) => {
            try {
                ergebnis = await hole();
                if (ergebnis)
                    dialog.close('gewaehlt');
            } catch (fehler) {
                dialog.close('fehler');
                ergebnis = { fehler: String(fehler.message ?? fehler) };
            }
        };
        // Files that bring no level (a picture alone) stay with the chooser open, its list anew.
        const nimmAuf = (dateien) => nimm(async () => {
            const level = await levels.nimmAuf(dateien);
            if (!level)
                await fuelleListe();
            return level;
        });
        const beschreibe = (level) => {
            let text = level.name + (level.autor ? ` — ${fuelle(t('Levelwahl', 'von %1'), level.autor)}` : '');
            if (level.beschreibung)
                text += `\n${level.beschreibung}`;
            beschreibung.textContent = text;
        };
        const vorschau = (level) => {
            const bild = Object.assign(document.createElement('img'), { alt: '', loading: 'lazy', decoding: 'async', width: 120, height: 80 });
            if (!level.bild)
                return bild;
            if (level.herkunft === 'mitgeliefert') {
                bild.src = `levels/${encodeURIComponent(level.bild.split('/').pop())}`;
            } else if (levels.kern.gibt(level.bild)) {
                const url = URL.createObjectURL(new Blob([levels.kern.m.FS.readFile(level.bild)]));
                vorschauen.push(url);
                bild.src = url;
            }
            return bild;
        };
        const platzhalter = (level) => {
            const li = document.createElement('li');
            const knopf = Object.assign(document.createElement('button'), { type: 'button', className: 'kachel wartet' });
            knopf.dataset.tag = level.datum;
            knopf.append(vorschau({}), Object.assign(document.createElement('span'), { className: 'name', textContent: level.name }),
                Object.assign(document.createElement('span'), { className: 'beste', textContent: tt('Wird gebaut…') }),
                Object.assign(document.createElement('span'), { className: 'par' }));
            knopf.addEventListener('click', () => nimm(() => levels.tage.hole(level.datum)));
            li.append(knopf);
            return li;
        };
        const kachel = (level) => {
            if (level.platzhalter)
                return platzhalter(level);
            const li = document.createElement('li');
            const knopf = Object.assign(document.createElement('button'), { type: 'button', className: 'kachel', value: levelWert(level) });
            knopf.dataset.level = levelWert(level);
            const name = Object.assign(document.createElement('span'), { className: 'name', textContent: level.name });
            knopf.append(vorschau(level), name, Object.assign(document.createElement('span'), { className: 'beste' }),
                Object.assign(document.createElement('span'), { className: 'par' }));
            fuelleKachel(knopf, level);
            knopf.addEventListener('focus', () => beschreibe(level));
            knopf.addEventListener('mouseenter', () => beschreibe(level));
            knopf.addEventListener('click', () => nimm(async () =>
                level.herkunft === 'mitgeliefert' ? levels.holeGeliefert(levelWert(level)) : level.pfad));
            li.append(knopf);
            return li;
        };
        const zeige = (kapitel) => {
            const neu = [];
            for (const k of kapitel) {
                if (k.levels.length === 0)
                    continue;
                const abschnitt = Object.assign(document.createElement('section'), { className: k.art === 'tage' ? 'kapitel tage' : 'kapitel' });
                const kopf = document.createElement('h3');
                kopf.append(Object.assign(document.createElement('span'), { textContent: kapitelName(k) }),
                    Object.assign(document.createElement('span'), { className: 'fortschritt', textContent: fortschrittText(k.fortschritt) }));
                const liste = Object.assign(document.createElement('ul'), { className: 'kacheln' });
                liste.append(...k.levels.map(kachel));
                abschnitt.append(kopf, liste);
                neu.push(abschnitt);
            }
            feld.replaceChildren(...neu);
        };
        // What became known since (a par flight checked): the tiles' texts and the chapters' progress in place.
        const erneuere = (kapitel) => {
            const abschnitte = feld.querySelectorAll('section.kapitel:not(.tage)');
            let i = 0;
            for (const k of kapitel) {
                if (k.levels.length === 0)
                    continue;
                abschnitte[i++]?.querySelector('.fortschritt')?.replaceChildren(fortschrittText(k.fortschritt));
                for (const level of k.levels) {
                    const knopf = feld.querySelector(`button[data-level="${CSS.escape(levelWert(level))}"]`);
                    if (knopf)
                        fuelleKachel(knopf, level);
                }
            }
        };
        // The par flights not known yet, checked one level at a time while the chooser is open (some 50 ms each,
        // once: the page keeps what it checked).
        const ergaenzePar = async (kapitel) => {
            const offene = kapitel.flatMap((k) => k.levels).filter((l) => l.par === null && l.herkunft === 'mitgeliefert');
            if (offene.length === 0)
                return;
            feld.setAttribute('aria-busy', 'true');
            for (const level of offene) {
                await new Promise((weiter) => setTimeout(weiter, 0));
                if (!offen)
                    break;
                const neu = await levels.pruefePar(level).catch(() => null);
                if (neu && offen)
                    erneuere(neu);
            }
            await levels.kern.sync().catch(() => {});
            feld.removeAttribute('aria-busy');
        };
        const fuelleListe = async () => {
            const kapitel = await levels.kapitel();
            if (offen)
                zeige(levels.tage ? [tageskapitel(levels), ...kapitel] : kapitel);
            return kapitel;
        };
        // The days not made yet, today first, each in a worker while the chooser is open; its tile shows the
        // autopilot's progress, and the chapter is listed anew when a day is whole.
        const macheTage = async () => {
            if (!levels.tage)
                return;
            const zeigeFortschritt = (datum, f) => {
                const knopf = feld.querySelector(`button[data-tag="${datum}"] .beste`);
                if (knopf && f)
                    knopf.textContent = fuelle(tt('Wird gebaut… Strecke %1 von 8'), f.bein);
            };
            levels.tage.beobachter.add(zeigeFortschritt);
            try {
                for (let i = 0; i < Tageszahl && offen; ++i) {
                    const datum = datumNach(-i);
                    if (levels.tage.fertig(datum))
                        continue;
                    const gemacht = await levels.tage.hole(datum).then(() => true, () => false);
                    if (gemacht && offen)
                        await fuelleListe();
                }
            } finally {
                levels.tage.beobachter.delete(zeigeFortschritt);
            }
        };
        // Files can be picked or dropped from the first moment: the handlers before the list.
        const wahl = document.getElementById('dateiwahl');
        wahl.accept = Object.keys(Tabellen.dateiarten).map((e) => `.${e}`).join(',');
        dialog.querySelector('.eigene').onclick = () => wahl.click();
        wahl.onchange = () => {
            const dateien = [...wahl.files];
            wahl.value = '';
            nimmAuf(dateien);
        };
        dialog.ondragover = (e) => { e.preventDefault(); dialog.classList.add('ziel'); };
        dialog.ondragleave = () => dialog.classList.remove('ziel');
        dialog.ondrop = (e) => {
            e.preventDefault();
            dialog.classList.remove('ziel');
            nimmAuf([...e.dataTransfer.files]);
        };
        dialog.addEventListener('close', () => {
            offen = false;
            vorschauen.forEach((url) => URL.revokeObjectURL(url));
            fertig(ergebnis);
        }, { once: true });
        beschreibung.textContent = '';
        feld.replaceChildren();
        dialog.showModal();
        const kapitel = await fuelleListe();
        if (offen)
            feld.querySelector('button')?.focus();
        ergaenzePar(kapitel);
        macheTage();
    });
}
