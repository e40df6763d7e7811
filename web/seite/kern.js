// The game's WebAssembly module and its functions for the page: the rules, levels, records and the win window's swing.
// The rules' events (sounds, explosion, freeze, boxes, win, quit) come back through Kern.ereignis, each with the
// visible state of that moment.
import ladeQuorvel from './quorvel.js';

// The module's tables (web/tabellen.h), filled when it has loaded: every table the page works with.
// The names the scripts use (Befehl.Pause, Feld.SchautZu, …) are checked against them (webtabellen_test).
export const Tabellen = {};
export const Befehl = {};   // the commands' numbers by name
export const Ereignis = {}; // the events' numbers
export const Feld = {};     // the fields of the visible state
export const Pfeil = {};    // the arrow keys

// Where the page keeps its files in the module's file system: the shipped levels, the player's own
// levels and the records (both kept in IndexedDB), and records opened from a file.
export const Ordner = { levels: '/levels', daten: '/daten', eigene: '/daten/eigene', fluege: '/daten/fluege', offen: '/offen', tage: '/daten/tage' };

export class Kern {
    // Loads the module and starts the session. The player's data comes from IndexedDB meanwhile:
    // whatever reads or writes records or own levels waits for datenBereit first.
    static async lade() {
        const kern = new Kern();
        kern.m = await ladeQuorvel({ quorvel: kern });
        const FS = kern.m.FS;
        for (const o of [Ordner.levels, Ordner.offen, Ordner.daten])
            FS.mkdir(o);
        FS.mount(FS.filesystems.IDBFS, {}, Ordner.daten);
        kern.datenBereit = kern.sync(true)
            .catch(() => {}) // no IndexedDB (a private window): records last until the page closes
            .then(() => {
                for (const o of [Ordner.eigene, Ordner.fluege, Ordner.tage])
                    if (!FS.analyzePath(o).exists)
                        FS.mkdir(o);
            });
        kern.m.ccall('qv_start', null, ['string'], [Ordner.fluege]);
        Object.assign(Tabellen, JSON.parse(kern.text('qv_tabellen')));
        Object.assign(Befehl, Tabellen.befehlsnamen);
        Object.assign(Ereignis, Tabellen.ereignisse);
        Object.assign(Feld, Tabellen.felder);
        Object.assign(Pfeil, Tabellen.pfeile);
        kern.tabellen = Tabellen;
        kern.befehle = Tabellen.befehle;
        return kern;
    }

    constructor() {
        this.ereignisse = []; // [art, text, state] since the page last took them
    }

    // Called by the module while the rules run.
    ereignis(art, text) {
        this.ereignisse.push({ art, text, stand: this.stand() });
    }
    nimmEreignisse() {
        const e = this.ereignisse;
        this.ereignisse = [];
        return e;
    }

    text(funktion, typen = [], werte = []) { return this.m.ccall(funktion, 'string', typen, werte); }

    // The visible state now: the block of numbers and the status bar's texts.
    stand() {
        const zeiger = this.m._qv_anzeige() >> 2;
        const werte = this.m.HEAP32.slice(zeiger, zeiger + Feld.Felder);
        return { werte, texte: this.text('qv_texte').split('\n') };
    }
    // The visible state for drawing it, without allocating while nothing but numbers changed: two blocks used in turn
    // (the drawing compares the last one it drew with the new one), the texts fetched only when one changed.
    standZumZeichnen() {
        this.bloecke ??= [new Int32Array(Feld.Felder), new Int32Array(Feld.Felder)];
        this.naechsterBlock = 1 - (this.naechsterBlock ?? 0);
        const werte = this.bloecke[this.naechsterBlock];
        const zeiger = this.m._qv_anzeige() >> 2;
        werte.set(this.m.HEAP32.subarray(zeiger, zeiger + Feld.Felder));
        const nummer = this.m._qv_texte_nummer();
        if (nummer !== this.texteNummer) {
            this.texteNummer = nummer;
            this.texte = this.text('qv_texte').split('\n');
        }
        this.staende ??= [{ werte: this.bloecke[0], texte: null }, { werte: this.bloecke[1], texte: null }];
        const stand = this.staende[this.naechsterBlock];
        stand.texte = this.texte;
        return stand;
    }
    // One field of the visible state, without the texts.
    feld(nummer) { return this.m.HEAP32[(this.m._qv_anzeige() >> 2) + nummer]; }
    // The picture shown, as ImageData (with the number it has in the state).
    hintergrund(breite, hoehe) {
        const zeiger = this.m._qv_hintergrund();
        if (!zeiger)
            return null;
        return new ImageData(new Uint8ClampedArray(this.m.HEAPU8.slice(zeiger, zeiger + breite * hoehe * 4).buffer), breite, hoehe);
    }

    befehl(nummer) { this.m._qv_befehl(nummer); }
    ladeLevel(pfad) { this.m.ccall('qv_lade_level', null, ['string'], [pfad]); }
    takt() { this.m._qv_takt(); }
    taste(pfeil, gehalten) { this.m._qv_taste(pfeil, gehalten ? 1 : 0); }
    gamepad(pfeil, gehalten) { this.m._qv_gamepad(pfeil, gehalten ? 1 : 0); }
    loslassen() { this.m._qv_loslassen(); }

    // The picture a level needs decoded first: nothing, or {pfad, fehler (of our checks, or empty), ungueltig}.
    bildbedarf(levelPfad) {
        const antwort = this.text('qv_bildbedarf', ['string'], [levelPfad]);
        if (!antwort)
            return null;
        const [pfad, fehler, ungueltig] = antwort.split('\n');
        return { pfad, fehler, ungueltig };
    }
    legeBild(pfad, bilddaten) {
        const n = bilddaten.data.length;
        const zeiger = this.m._malloc(n);
        this.m.HEAPU8.set(bilddaten.data, zeiger);
        this.m.ccall('qv_bild_ablegen', null, ['string', 'number', 'number', 'number'], [pfad, zeiger, bilddaten.width, bilddaten.height]);
        this.m._free(zeiger);
    }
    legeBildfehler(pfad, fehler) { this.m.ccall('qv_bildfehler_ablegen', null, ['string', 'string'], [pfad, fehler]); }

    speichere() { return JSON.parse(this.text('qv_speichere')); }
    letzterFehler() { return this.text('qv_letzter_fehler'); }
    fluege() { return JSON.parse(this.text('qv_fluege')); }
    bestleistungen() { return JSON.parse(this.text('qv_bestleistungen')); }
    // Nothing when it starts, else why it can't: {kontext, muster, werte}, for t() and fuelle().
    seheAn(pfad, tempo) {
        const grund = this.text('qv_sehe_an', ['string', 'number'], [pfad, tempo]);
        return grund ? JSON.parse(grund) : null;
    }
    schaueWeiter() { this.m._qv_schaue_weiter(); }
    beendeZuschauen() { this.m._qv_beende_zuschauen(); }
    setzeGeist(an) { this.m._qv_geist(an ? 1 : 0); }
    verorte(text, ordner) { return this.text('qv_verorte', ['string', 'string'], [text, ordner.join('\n')]); }
    geladeneLevel(skript) { return this.text('qv_geladene_level', ['string'], [skript]).split('\n').filter((z) => z); }

    gewinnTakt() { this.m._qv_gewinn_takt(); }
    gewinnFlaeche(breite, hoehe) {
        const zeiger = this.m._qv_gewinn_flaeche();
        return new ImageData(new Uint8ClampedArray(this.m.HEAPU8.slice(zeiger, zeiger + breite * hoehe * 4).buffer), breite, hoehe);
    }
    gewinnFarbe() { return this.m._qv_gewinn_farbe() >>> 0; }

    // Files of the module's file system.
    schreibe(pfad, daten) { this.m.FS.writeFile(pfad, daten); }
    lies(pfad) { return this.m.FS.readFile(pfad); }
    gibt(pfad) { return this.m.FS.analyzePath(pfad).exists; }
    // The player's data to IndexedDB (laden: from it).
    sync(laden = false) {
        return new Promise((fertig, fehler) => this.m.FS.syncfs(laden, (f) => (f ? fehler(f) : fertig())));
    }
}
