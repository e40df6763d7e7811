// The levels of the day in the page: made by a worker (tageswerk.js) from the date alone, kept in IndexedDB
// (/daten/tage) with their pictures and par flights; today's by the local date and the last seven days'.
import { Ordner } from './kern.js';

export const Tageszahl = 8; // today and the seven days before

function zwei(n) { return String(n).padStart(2, '0'); }

// The local date, "YYYY-MM-DD", days after today (negative: before).
export function datumNach(tage, heute = new Date()) {
    const d = new Date(heute.getFullYear(), heute.getMonth(), heute.getDate() + tage, 12);
    return `${d.getFullYear()}-${zwei(d.getMonth() + 1)}-${zwei(d.getDate())}`;
}
export function istDatum(text) {
    if (!/^\d{4}-\d{2}-\d{2}$/.test(text))
        return false;
    const [j, m, t] = text.split('-').map(Number);
    const d = new Date(j, m - 1, t, 12);
    return j >= 2000 && d.getFullYear() === j && d.getMonth() === m - 1 && d.getDate() === t;
}

export class Tage {
    constructor(kern) {
        this.kern = kern;
        this.laufend = new Map(); // date -> promise of its path
        this.beobachter = new Set(); // (datum, fortschritt | null) while a day is made
    }

    titel(datum) {
        const [j, m, t] = datum.split('-');
        return `Tagesflug ${t}.${m}.${j}`;
    }
    pfad(datum) { return `${Ordner.tage}/tag-${datum}.qv`; }
    fertig(datum) { return this.kern.gibt(this.pfad(datum)); }

    // The day's level file, made first when it isn't kept yet (one worker a day at a time).
    async hole(datum) {
        await this.kern.datenBereit;
        if (this.fertig(datum))
            return this.pfad(datum);
        if (!this.laufend.has(datum))
            this.laufend.set(datum, this.mache(datum).finally(() => this.laufend.delete(datum)));
        return this.laufend.get(datum);
    }

    mache(datum) {
        return new Promise((fertig, fehler) => {
            const werk = new Worker(new URL('./tageswerk.js', import.meta.url), { type: 'module' });
            const beginn = performance.now();
            werk.onmessage = async ({ data }) => {
                if (data.fortschritt) {
                    for (const b of this.beobachter)
                        b(datum, data.fortschritt);
                    return;
                }
                werk.terminate();
                if (data.fehler) {
                    fehler(new Error(data.fehler));
                    return;
                }
                // The picture and the par flight first: the level file last, whose presence says the day is whole.
                const namen = Object.keys(data.dateien).sort((a, b) => a.endsWith('.qv') - b.endsWith('.qv'));
                for (const n of namen)
                    this.kern.schreibe(`${Ordner.tage}/${n}`, data.dateien[n]);
                this.kern.sync().catch(() => {});
                performance.measure?.(`quorvel-tagesflug-${datum}`, { start: beginn });
                for (const b of this.beobachter)
                    b(datum, null);
                fertig(this.pfad(datum));
            };
            werk.onerror = (e) => {
                werk.terminate();
                fehler(new Error(e.message));
            };
            werk.postMessage({ datum });
        });
    }
}
