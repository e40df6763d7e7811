// The game's sounds (the module's table) through Web Audio: decoded once, started without waiting, a new one cuts off the last.
import { Tabellen } from './kern.js';

export class Klaenge {
    constructor() {
        this.kontext = null;
        this.puffer = new Map(); // number -> AudioBuffer
        this.laeuft = null;
        this.stumm = false;
    }

    // Only after the player's first key or click may a page make sound: the context is made then.
    async wecke() {
        if (this.kontext) {
            if (this.kontext.state === 'suspended')
                await this.kontext.resume().catch(() => {});
            return;
        }
        this.kontext = new AudioContext();
        await Promise.all(Tabellen.klaenge.map(async ({ nummer, datei }) => {
            try {
                const antwort = await fetch(`klaenge/${datei}`);
                this.puffer.set(nummer, await this.kontext.decodeAudioData(await antwort.arrayBuffer()));
            } catch {
                // a sound that can't be had stays silent
            }
        }));
    }

    spiele(nummer) {
        if (this.laeuft) {
            try { this.laeuft.stop(); } catch { /* already over */ }
            this.laeuft = null;
        }
        const puffer = this.puffer.get(nummer);
        if (this.stumm || !this.kontext || !puffer)
            return;
        const quelle = this.kontext.createBufferSource();
        quelle.buffer = puffer;
        quelle.connect(this.kontext.destination);
        quelle.start();
        this.laeuft = quelle;
    }
}
