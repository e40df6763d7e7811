// Levels for the page: the shipped ones (fetched into the module's file system when first chosen), the player's own
// (kept with the records in IndexedDB), and the chooser that lists them. The list comes from levels/liste.json;
// a chooser with chapters and medals can take its place by offering the same waehle().
import { Ordner } from './kern.js';
import { t } from './texte.js';

export class Levels {
    constructor(kern) {
        this.kern = kern;
        this.liste = null; // [{name, titel, dateien}]
    }

    async geliefert() {
        if (!this.liste) {
            const antwort = await fetch('levels/liste.json');
            this.liste = antwort.ok ? await antwort.json() : [];
        }
        return this.liste;
    }

    // The shipped level's files in the file system; its path.
    async holeGeliefert(name) {
        const eintrag = (await this.geliefert()).find((l) => l.name === name);
        if (!eintrag)
            return null;
        await Promise.all(eintrag.dateien.map(async (datei) => {
            const pfad = `${Ordner.levels}/${datei}`;
            if (this.kern.gibt(pfad))
                return;
            const antwort = await fetch(`levels/${datei}`);
            if (!antwort.ok)
                throw new Error(`levels/${datei}: ${antwort.status}`);
            this.kern.schreibe(pfad, new Uint8Array(await antwort.arrayBuffer()));
        }));
        return `${Ordner.levels}/${name}.qv`;
    }

    // Every shipped level file (not the pictures): a record from elsewhere finds its level by name and SHA-256.
    async holeAlleLevelDateien() {
        await Promise.all((await this.geliefert()).map(async (l) => {
            const pfad = `${Ordner.levels}/${l.name}.qv`;
            if (!this.kern.gibt(pfad)) {
                const antwort = await fetch(`levels/${l.name}.qv`);
                if (antwort.ok)
                    this.kern.schreibe(pfad, new Uint8Array(await antwort.arrayBuffer()));
            }
        }));
    }

    // The player's own levels.
    eigene() {
        try {
            return this.kern.m.FS.readdir(Ordner.eigene).filter((n) => n.toLowerCase().endsWith('.qv')).sort();
        } catch {
            return [];
        }
    }

    // Files the player gives (the picker or a drop): each kind as its row says. A level comes with its
    // picture; level packs have their place here once they exist. Returns the level to load, or null.
    async nimmAuf(dateien) {
        let level = null;
        for (const datei of dateien) {
            const endung = datei.name.toLowerCase().split('.').pop();
            const art = Dateiarten[endung] ?? 'sonst';
            if (art === 'paket')
                throw new Error(t('', 'Levelpakete (.qvpaket) lassen sich hier noch nicht öffnen.'));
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

// What a file given by the player is, by its name's extension.
const Dateiarten = { qv: 'level', bmp: 'bild', jpg: 'bild', jpeg: 'bild', ico: 'bild', qvpaket: 'paket' };

// The chooser as a modal list: the shipped levels, then the player's own; files dropped on it or picked.
// Resolves with the level's path, or null when cancelled.
export function waehle(levels) {
    const dialog = document.getElementById('levelwahl');
    const liste = dialog.querySelector('.eintraege');
    return new Promise(async (fertig) => {
        await levels.kern.datenBereit;
        let ergebnis = null;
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
                await fuelle();
            return level;
        });
        const fuelle = async () => {
            liste.replaceChildren();
            for (const l of await levels.geliefert())
                liste.append(eintrag(`${l.titel || l.name}`, l.name, () => nimm(() => levels.holeGeliefert(l.name))));
            for (const name of levels.eigene())
                liste.append(eintrag(name, `${Ordner.eigene}/${name}`, () => nimm(async () => `${Ordner.eigene}/${name}`)));
        };
        await fuelle();

        const wahl = document.getElementById('dateiwahl');
        wahl.accept = '.qv,.bmp,.jpg,.jpeg,.ico,.qvpaket';
        const eigene = dialog.querySelector('.eigene');
        eigene.onclick = () => wahl.click();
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
        dialog.addEventListener('close', () => fertig(ergebnis), { once: true });
        dialog.showModal();
        liste.querySelector('button')?.focus();
    });
}

function eintrag(text, wert, wenn) {
    const li = document.createElement('li');
    const knopf = Object.assign(document.createElement('button'), { type: 'button', textContent: text, value: wert });
    knopf.dataset.level = wert;
    knopf.addEventListener('click', wenn);
    li.append(knopf);
    return li;
}
