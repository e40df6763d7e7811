// The page: the game's window in the browser. Wires the menu bar, keys, gamepads, the game timer and the drawing to
// the rules in the WebAssembly module; keeps the player's choices in localStorage and the records in IndexedDB.
// Links: index.html?level=NAME loads a shipped level, index.html?ansehen=NAME&tempo=N watches its winning flight,
// index.html?tag=YYYY-MM-DD loads that day's level, index.html#flug=… opens a shared flight (fluglink.js).
import { Kern, Tabellen, Befehl, Ereignis, Feld, Pfeil, Ordner } from './kern.js';
import { Zeichner, ladeSprites, Breite, Hoehe } from './zeichnen.js';
import { Menueleiste } from './menue.js';
import { Klaenge } from './klaenge.js';
import { Levels, waehle } from './levelwahl.js';
import { zeigeBox, boxOffen, Gewinnfenster, zeigeFlugliste, zeigeBestleistung, zeigeHinweis } from './dialoge.js';
import { t, statusText, fuelle, setzeSprache, aktuelleSprache } from './texte.js';
import { oeffneFluglink, tt } from './fluglink.js';
import { Tage, istDatum } from './tagesflug.js';
import { Passform } from './passform.js';
import { Beruehrung, grobeZeiger } from './beruehrung.js';
import { Weiterleiste } from './weiter.js';
import { zeigeHilfe } from './hilfe.js';

// The game's period, the top watching speed and the save delay (milliseconds from a game's end to
// its record written, so that the win shows first) come from the module: Tabellen.taktMillisekunden,
// groesstesTempo, speicherVerzug.
// A timer that fell this many periods behind (a hidden tab) starts afresh instead of catching up.
const HoechstensNachholen = 20;

// The player's choices; a fresh browser has the game as it comes: 1x, sound on, no focus pause, German, no ghost.
// groesse 0 is "Passend"; the touch controls (null: shown when the primary pointer is coarse) shake on a crash.
const Vorgaben = { groesse: 1, ton: true, fokuspause: false, sprache: 'de', geist: false, beruehrung: null, ruetteln: true };
function leseEinstellungen() {
    try {
        const gelesen = JSON.parse(localStorage.getItem('quorvel.einstellungen') ?? '{}');
        const e = { ...Vorgaben };
        if ([0, 1, 2, 3, 4].includes(gelesen.groesse)) e.groesse = gelesen.groesse;
        if (typeof gelesen.beruehrung === 'boolean') e.beruehrung = gelesen.beruehrung;
        for (const k of ['ton', 'fokuspause', 'geist', 'ruetteln'])
            if (typeof gelesen[k] === 'boolean') e[k] = gelesen[k];
        if (['de', 'en'].includes(gelesen.sprache)) e.sprache = gelesen.sprache;
        return e;
    } catch {
        return { ...Vorgaben };
    }
}

class Seite {
    async starte() {
        const parameter = new URLSearchParams(location.search);
        this.einstellungen = leseEinstellungen();
        // The bold face ("PAUSE", the win window) is not needed for the first frame.
        document.fonts.load('bold 32px "Liberation Sans"');
        const [kern, sprites] = await Promise.all([Kern.lade(), ladeSprites(), setzeSprache(this.einstellungen.sprache),
            document.fonts.load('11px "Liberation Sans"')]);
        this.kern = kern;
        this.canvas = document.getElementById('spielfeld');
        this.zeichner = new Zeichner(this.canvas, sprites, (b, h) => kern.hintergrund(b, h), (text) => this.uebersetze(text));
        this.passform = new Passform(kern, this.canvas);
        this.zeichner.nachMalen = (region) => this.passform.uebertrage(region);
        this.beruehrung = new Beruehrung(document.getElementById('steuerung'), {
            taste: (pfeil, gehalten) => this.kern.taste(pfeil, gehalten),
            starte: () => this.fuehreAus(Befehl.Spielstarten),
            pausiere: () => this.pausiereOderSetzeFort(),
            beende: () => this.fuehreAus(Befehl.Spielabbrechen),
            an: (id) => ({ TippStart: this.leiste.istAn('Spielstarten1'), TippPause: this.leiste.istAn('PauseTaste'),
                TippEnde: this.leiste.istAn('Spielabbrechen1') })[id],
        });
        this.weiterleiste = new Weiterleiste(document.getElementById('weiterleiste'), {
            nochmal: () => this.spieleLevel(this.weg?.pfad),
            naechstes: (level) => this.spieleNaechstes(level),
            levelwahl: () => this.fuehreAus(Befehl.Levelladen),
        }, () => this.passform.rechteck());
        this.weg = null; // the level chosen in the chooser and started: {pfad, laeuft, gewonnen}
        this.klaenge = new Klaenge();
        this.klaenge.stumm = !this.einstellungen.ton;
        this.levels = new Levels(kern);
        this.tage = new Tage(kern);
        this.levels.tage = this.tage; // the chooser's first chapter
        this.gewinnfenster = new Gewinnfenster(kern, (text) => t('Gewinnfenster', text));
        this.blockiert = false; // a box or the crash freeze holds the game
        this.uhr = null;
        this.gehalten = false;  // a watched flight held while the page has lost the focus
        this.baueMenue();
        this.richteTastenEin();
        this.richteGamepadsEin();
        kern.setzeGeist(this.einstellungen.geist);
        this.beruehrung.zeige(this.einstellungen.beruehrung ?? grobeZeiger());
        this.setzeGroesse(this.einstellungen.groesse);
        this.schlageQuerVor();
        this.gleicheAb();
        this.zeichner.zeige(kern.stand(), true);
        performance.mark('quorvel-erstes-bild');
        document.body.dataset.bereit = 'ja';
        this.canvas.focus();
        if ('serviceWorker' in navigator && location.protocol !== 'file:')
            navigator.serviceWorker.register('sw.js').catch(() => {});
        // The chooser's level files, fetched while the page idles, so that its first opening waits for nothing.
        (window.requestIdleCallback ?? setTimeout)(() => this.levels.holeAlleLevelDateien().catch(() => {}));
        await this.folgeLink(parameter);
    }

    uebersetze(text) {
        return text === 'PAUSE' ? t('Spielansicht', text) : statusText(text);
    }

    // ------------------------------------------------------------------ menu

    baueMenue() {
        const leiste = this.leiste = new Menueleiste(document.getElementById('menueleiste'));
        const menues = new Map();
        this.menueTitel = [];
        for (const [nummer, zeile] of this.kern.befehle.entries()) {
            if (!menues.has(zeile.menue)) {
                menues.set(zeile.menue, leiste.menue(`${zeile.menue}1`, zeile.menue));
                this.menueTitel.push([`${zeile.menue}1`, 'Befehl', zeile.menue]);
            }
            leiste.fuegeHinzu(menues.get(zeile.menue), {
                name: zeile.name, titel: zeile.titel, kuerzel: zeile.kuerzel,
                wenn: () => (nummer === Befehl.Ueber ? this.zeigeUeber() : this.fuehreAus(nummer)),
            });
            this.menueTitel.push([zeile.name, 'Befehl', zeile.titel]);
        }
        const extras = leiste.menue('Extras', 'Extras');
        this.menueTitel.push(['Extras', 'Extras', 'Extras']);
        const e = (name, titel, wenn, { kuerzel = '', unter = null, haken = null } = {}) => {
            leiste.fuegeHinzu(extras, { name, titel, kuerzel, haken, wenn }, unter);
            this.menueTitel.push([name, 'Extras', titel]);
        };
        for (const k of [1, 2, 3, 4])
            e(`Zoom${k}`, `${k}×`, () => this.setzeGroesse(k, true), { unter: 'Größe', haken: 'auswahl' });
        e('ZoomPassend', 'Passend', () => this.setzeGroesse(0, true), { unter: 'Größe', haken: 'auswahl' });
        e('Vollbild', 'Vollbild', () => this.schalteVollbild(), { unter: 'Größe', haken: 'schalter', kuerzel: 'F11' });
        e('Ton', 'Ton', () => this.setzeTon(!this.einstellungen.ton), { kuerzel: 'M', haken: 'schalter' });
        e('PauseTaste', 'Pause / Fortsetzen', () => this.pausiereOderSetzeFort(), { kuerzel: 'P' });
        e('Fokuspause', 'Pause bei Fokusverlust', () => this.merke('fokuspause', !this.einstellungen.fokuspause), { haken: 'schalter' });
        e('Deutsch', 'Deutsch', () => this.setzeSprache('de'), { unter: 'Sprache', haken: 'auswahl' });
        e('Englisch', 'English', () => this.setzeSprache('en'), { unter: 'Sprache', haken: 'auswahl' });
        leiste.trenner(extras);
        e('Bestleistungen', 'Bestleistungen…', () => this.zeigeBestleistungen());
        e('LetzterFlug', 'Letzten Flug ansehen', () => this.seheLetztenFlugAn());
        e('Geist', 'Geist', () => this.setzeGeist(!this.einstellungen.geist), { haken: 'schalter' });
        e('LetzteFluege', 'Letzte Flüge…', () => this.zeigeLetzteFluege());
        e('FlugOeffnen', 'Flug öffnen…', () => this.oeffneFlug());
        leiste.trenner(extras);
        e('Beruehrung', 'Touch-Steuerung', () => this.setzeBeruehrung(!this.beruehrung.sichtbar), { haken: 'schalter' });
        e('Ruetteln', 'Vibration bei Absturz', () => this.merke('ruetteln', !this.einstellungen.ruetteln), { haken: 'schalter' });
        e('Hilfe', 'Hilfe', () => this.zeigeHilfe(), { kuerzel: 'F1' });
        this.untermenueTitel = [['Größe', 'Extras'], ['Sprache', 'Extras']];
        this.beschrifte();
    }

    beschrifte() {
        for (const [name, kontext, titel] of this.menueTitel) {
            const element = document.getElementById(name);
            if (element?.classList.contains('menue'))
                element.querySelector('button').textContent = t(kontext, titel);
            else
                this.leiste.beschrifte(name, t(kontext, titel));
        }
        for (const m of this.leiste.menues)
            for (const [unter, eintrag] of m.untermenues ?? [])
                eintrag.titel.textContent = t('Extras', unter);
        for (const el of document.querySelectorAll('[data-text]'))
            el.textContent = t('', el.dataset.text);
        this.leiste.schreibeKuerzel(aktuelleSprache() === 'de');
        const e = this.einstellungen;
        for (const k of [1, 2, 3, 4])
            this.leiste.haken(`Zoom${k}`, e.groesse === k && !document.fullscreenElement);
        this.leiste.haken('ZoomPassend', e.groesse === 0 && !document.fullscreenElement);
        this.leiste.haken('Beruehrung', this.beruehrung.sichtbar);
        this.leiste.haken('Ruetteln', e.ruetteln);
        this.beruehrung.beschrifte();
        this.weiterleiste.beschrifte();
        this.leiste.haken('Vollbild', !!document.fullscreenElement);
        this.leiste.haken('Ton', e.ton);
        this.leiste.haken('Fokuspause', e.fokuspause);
        this.leiste.haken('Deutsch', aktuelleSprache() === 'de');
        this.leiste.haken('Englisch', aktuelleSprache() === 'en');
        this.leiste.haken('Geist', e.geist);
    }

    merke(schluessel, wert) {
        this.einstellungen[schluessel] = wert;
        try {
            localStorage.setItem('quorvel.einstellungen', JSON.stringify(this.einstellungen));
        } catch {
            // storage refused (a private window): the choice lasts until the page closes
        }
        this.beschrifte();
    }

    setzeTon(an) {
        this.merke('ton', an);
        this.klaenge.stumm = !an;
    }
    setzeGeist(an) {
        this.merke('geist', an);
        this.kern.setzeGeist(an);
        this.gleicheAb();
    }
    async setzeSprache(sprache) {
        await setzeSprache(sprache);
        this.merke('sprache', sprache);
        this.zeichner.zeige(this.kern.stand(), true);
    }
    setzeBeruehrung(an) {
        this.merke('beruehrung', an);
        this.beruehrung.zeige(an);
        this.wendeGroesseAn();
    }
    zeigeHilfe() {
        const kuerzel = [...this.leiste.eintraege.values()].filter((e) => e.roh)
            .map((e) => [e.kuerzel.textContent, e.titel.textContent]);
        zeigeHilfe(this.kern, kuerzel, this.beruehrung.sichtbar);
    }
    // A phone held upright with the touch controls: a short word that across the playfield is larger; never forced.
    schlageQuerVor() {
        if (this.beruehrung.sichtbar && grobeZeiger() && innerHeight > innerWidth)
            zeigeHinweis(t('', 'Quer halten: das Spielfeld wird größer.'));
    }

    // ------------------------------------------------------------------ size and full screen

    setzeGroesse(faktor, merken = false) {
        if (merken)
            this.merke('groesse', faktor);
        if (document.fullscreenElement)
            document.exitFullscreen().catch(() => {});
        this.wendeGroesseAn();
    }
    // The client area as large as the wish allows in the viewport beside the menu bar and the controls (the largest
    // that fits in full screen, with the touch controls, and wherever 1x does not fit); the sizes that fit offered.
    wendeGroesseAn() {
        const voll = !!document.fullscreenElement;
        const beruehrung = this.beruehrung.sichtbar;
        const fenster = document.getElementById('fenster');
        fenster.classList.toggle('gross', voll && !beruehrung);
        fenster.classList.toggle('beruehrung', beruehrung);
        let frei, zusatz;
        if (beruehrung) {
            const flaeche = document.getElementById('flaeche');
            frei = { b: flaeche.clientWidth, h: flaeche.clientHeight };
            zusatz = { b: 0, h: 0 };
        } else {
            frei = { b: document.documentElement.clientWidth, h: window.innerHeight };
            zusatz = { b: 0, h: document.getElementById('menueleiste').offsetHeight };
        }
        const masse = this.passform.berechne(voll || beruehrung ? -1 : this.einstellungen.groesse, frei, zusatz);
        this.passform.wende(masse);
        for (const k of [2, 3, 4])
            this.leiste.biete(`Zoom${k}`, masse.ganze(k));
        if (this.gewinnfenster.dialog.open)
            this.passform.platziereGewinn(this.gewinnfenster.dialog);
        this.weiterleiste.platziere();
        this.beschrifte();
    }
    async schalteVollbild() {
        try {
            if (document.fullscreenElement)
                await document.exitFullscreen();
            else
                await document.getElementById('fenster').requestFullscreen();
        } catch {
            // the browser refused (no user gesture): nothing changes
        }
    }

    // ------------------------------------------------------------------ keys and gamepads

    richteTastenEin() {
        const pfeile = { ArrowLeft: Pfeil.Links, ArrowRight: Pfeil.Rechts, ArrowUp: Pfeil.Hoch };
        // The commands' Ctrl shortcuts from the command table ("Ctrl+L": l).
        const kuerzel = Object.fromEntries(this.kern.befehle.filter((z) => z.kuerzel.startsWith('Ctrl+'))
            .map((z) => [z.kuerzel.slice(5).toLowerCase(), z.nummer]));
        window.addEventListener('keydown', (e) => {
            this.klaenge.wecke();
            if (e.key in pfeile) {
                if (!e.repeat)
                    this.kern.taste(pfeile[e.key], true);
                if (!this.dialogOffen())
                    e.preventDefault();
                return;
            }
            if (this.dialogOffen())
                return;
            const taste = e.key.length === 1 ? e.key.toLowerCase() : e.key;
            if (e.ctrlKey && !e.altKey && !e.metaKey && taste in kuerzel) {
                e.preventDefault();
                if (!e.repeat)
                    this.fuehreAus(kuerzel[taste]);
            } else if (!e.ctrlKey && !e.altKey && !e.metaKey && taste === 'p') {
                if (!e.repeat) this.pausiereOderSetzeFort();
            } else if (!e.ctrlKey && !e.altKey && !e.metaKey && taste === 'm') {
                if (!e.repeat) this.setzeTon(!this.einstellungen.ton);
            } else if (e.key === 'F11') {
                e.preventDefault();
                this.schalteVollbild();
            } else if (e.key === 'F1') {
                e.preventDefault();
                this.zeigeHilfe();
            } else if (e.key === 'Enter' && !e.ctrlKey && !e.altKey && this.weiterleiste.sichtbar) {
                e.preventDefault();
                this.weiterleiste.waehleVorgabe();
            } else if (e.key === 'Escape' && this.stand().werte[Feld.SchautZu]) {
                e.preventDefault();
                this.kern.beendeZuschauen();
                this.gleicheAb();
            }
        });
        window.addEventListener('keyup', (e) => {
            if (e.key in pfeile)
                this.kern.taste(pfeile[e.key], false);
        });
        window.addEventListener('pointerdown', () => this.klaenge.wecke());
        window.addEventListener('blur', () => this.fokus(false));
        window.addEventListener('focus', () => this.fokus(true));
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'visible' && this.verdeckt) {
                this.verdeckt = false;
                this.zeichner.zeige(this.kern.standZumZeichnen(), true);
            }
            this.fokus(document.visibilityState === 'visible' && document.hasFocus());
        });
        document.addEventListener('fullscreenchange', () => this.wendeGroesseAn());
        window.addEventListener('resize', () => this.wendeGroesseAn());
    }

    dialogOffen() {
        return !!document.querySelector('dialog[open]:not(#gewinnfenster)');
    }

    fokus(da) {
        if (da) {
            if (this.gehalten) {
                this.gehalten = false;
                this.gleicheAb();
            }
            return;
        }
        // Every key counts as released; "Pause bei Fokusverlust" pauses the game, or holds a watched flight.
        this.kern.loslassen();
        this.beruehrung.allesLos();
        if (!this.einstellungen.fokuspause)
            return;
        if (this.stand().werte[Feld.SchautZu]) {
            this.gehalten = true;
            this.gleicheAb();
        } else if (this.leiste.istAn('Pause1')) {
            this.fuehreAus(Befehl.Pause);
        }
    }

    richteGamepadsEin() {
        const totzone = Tabellen.totzone; // the desktop's: a third of the stick's way
        const achsen = [[Pfeil.Links, (p) => p.axes[0] < -totzone || p.buttons[14]?.pressed],
            [Pfeil.Rechts, (p) => p.axes[0] > totzone || p.buttons[15]?.pressed],
            [Pfeil.Hoch, (p) => p.axes[1] < -totzone || p.buttons[12]?.pressed || [0, 1, 2, 3].some((b) => p.buttons[b]?.pressed)]];
        let start = false;
        let laeuft = false;
        const frage = () => {
            const pads = [...navigator.getGamepads()].filter(Boolean);
            if (pads.length === 0) {
                laeuft = false;
                for (const [pfeil] of achsen)
                    this.kern.gamepad(pfeil, false);
                return;
            }
            for (const [pfeil, gehalten] of achsen)
                this.kern.gamepad(pfeil, pads.some(gehalten));
            const jetzt = pads.some((p) => p.buttons[9]?.pressed);
            if (jetzt && !start)
                this.pausiereOderSetzeFort();
            start = jetzt;
            requestAnimationFrame(frage);
        };
        window.addEventListener('gamepadconnected', () => {
            if (!laeuft) {
                laeuft = true;
                requestAnimationFrame(frage);
            }
        });
    }

    // ------------------------------------------------------------------ the game's commands and timer

    stand() { return this.kern.stand(); }

    pausiereOderSetzeFort() {
        if (this.leiste.istAn('Pause1'))
            this.fuehreAus(Befehl.Pause);
        else if (this.leiste.istAn('Fortsetzen1'))
            this.fuehreAus(Befehl.Fortsetzen);
    }

    async fuehreAus(befehl) {
        if (this.blockiert || !this.leiste.istAn(this.kern.befehle[befehl].name))
            return;
        if (befehl === Befehl.Levelladen) {
            const gewaehlt = await waehle(this.levels);
            if (gewaehlt?.fehler) {
                await zeigeBox(gewaehlt.fehler, { fehler: true });
                return;
            }
            // A level from the chooser starts at once, as on the desktop.
            await this.spieleLevel(gewaehlt);
            return;
        }
        if (befehl === Befehl.Spielabbrechen && this.weg?.laeuft)
            this.weg.abgebrochen = true;
        // The chooser's level started again (after "Spiel abbrechen"): a game of it as well.
        if (befehl === Befehl.Spielstarten && this.weg && !this.weg.laeuft) {
            this.weg = { pfad: this.weg.pfad, laeuft: true, gewonnen: false };
            this.weiterleiste.verstecke();
        }
        this.kern.befehl(befehl);
        await this.nachSchritt();
    }

    // A level of the chooser loaded and started; its game's end shows the panel "Nochmal", "Nächstes Level".
    async spieleLevel(pfad) {
        this.weiterleiste.verstecke();
        this.gewinnfenster.schliesse();
        await this.ladeLevel(pfad);
        if (!pfad || this.blockiert || !this.leiste.istAn('Spielstarten1'))
            return;
        this.weg = { pfad, laeuft: true, gewonnen: false };
        await this.fuehreAus(Befehl.Spielstarten);
    }
    async spieleNaechstes(level) {
        const pfad = level.herkunft === 'mitgeliefert'
            ? await this.levels.holeGeliefert(level.pfad.slice(Ordner.levels.length + 1).replace(/\.qv$/, '')).catch(() => null)
            : level.pfad;
        if (pfad)
            await this.spieleLevel(pfad);
    }
    // The game of a level from the chooser ended: the panel, with the medal of a win and the next level.
    async spielende(weg, takte) {
        const ende = weg.gewonnen ? 'gewonnen' : weg.abgebrochen ? 'abgebrochen' : 'verloren';
        await this.levels.kapitel();
        const antwort = JSON.parse(this.kern.text('qv_weiter', ['string', 'number'], [weg.pfad, weg.gewonnen ? takte : -1]));
        if (this.weg === weg)
            this.weiterleiste.zeige(ende, antwort);
    }

    // "Level laden" with the chooser's answer: the picture decoded by the browser first.
    async ladeLevel(pfad) {
        if (this.blockiert)
            return;
        if (pfad) {
            await this.kern.datenBereit; // an own level, and the records the game will be compared with
            await this.bereiteBildVor(pfad);
        }
        this.kern.ladeLevel(pfad);
        await this.nachSchritt();
    }

    // The level's picture, after our own header checks, decoded by the browser and handed to the module.
    async bereiteBildVor(levelPfad) {
        const bedarf = this.kern.bildbedarf(levelPfad);
        if (!bedarf || bedarf.fehler)
            return;
        try {
            const bild = await createImageBitmap(new Blob([this.kern.lies(bedarf.pfad)]));
            const b = Math.min(bild.width, Breite), h = Math.min(bild.height, 500);
            const c = new OffscreenCanvas(b, h);
            const ctx = c.getContext('2d', { willReadFrequently: true });
            ctx.drawImage(bild, 0, 0);
            this.kern.legeBild(bedarf.pfad, ctx.getImageData(0, 0, b, h));
            bild.close();
        } catch {
            this.kern.legeBildfehler(bedarf.pfad, bedarf.ungueltig);
        }
    }

    // After a command or tick: the rules' events in order, then the menu, the drawing, the timer, and a record
    // to write. A freeze or a box holds everything (the timer too) until it is over; a sound, the explosion or
    // the win window are shown at once and the timer keeps its rhythm.
    async nachSchritt() {
        const ereignisse = this.kern.nimmEreignisse();
        const wartet = ereignisse.some((e) => [Ereignis.Frost, Ereignis.Meldung, Ereignis.Fehler].includes(e.art));
        if (wartet) {
            this.blockiert = true;
            this.halteUhr();
        }
        for (const e of ereignisse)
            await this.zeigeEreignis(e);
        this.blockiert = false;
        this.gleicheAb();
    }

    async zeigeEreignis(e) {
        switch (e.art) {
        case Ereignis.Klang: this.klaenge.spiele(Number(e.text)); break;
        case Ereignis.Explosion:
            this.zeichner.zeigeTaxi(e.stand);
            this.beruehrung.ruettle(this.einstellungen.ruetteln);
            break;
        case Ereignis.Frost:
            this.gewinnfenster.friere(true);
            await new Promise((weiter) => setTimeout(weiter, Number(e.text)));
            this.gewinnfenster.friere(false);
            break;
        case Ereignis.Meldung:
            this.zeichner.zeige(e.stand);
            await zeigeBox(t('Spiel', e.text));
            break;
        case Ereignis.Fehler:
            this.zeichner.zeige(e.stand);
            await zeigeBox(e.text, { fehler: true });
            break;
        case Ereignis.Gewinn:
            if (this.weg?.laeuft)
                this.weg.gewonnen = true;
            this.passform.platziereGewinn(this.gewinnfenster.dialog);
            this.gewinnfenster.zeige();
            break;
        case Ereignis.Beenden: this.beende(); break;
        }
    }

    gleicheAb() {
        const stand = this.kern.standZumZeichnen();
        const w = stand.werte;
        // The menu and the touch commands only when the enabled commands changed.
        if (w[Feld.MenueBits] !== this.menueBits) {
            this.menueBits = w[Feld.MenueBits];
            for (const [nummer, zeile] of this.kern.befehle.entries())
                if (zeile.schaltbar)
                    this.leiste.an(zeile.name, !!(w[Feld.MenueBits] & (1 << nummer)));
            this.leiste.an('PauseTaste', this.leiste.istAn('Pause1') || this.leiste.istAn('Fortsetzen1'));
            this.beruehrung.gleicheAb();
        }
        if (this.weg?.laeuft && !w[Feld.SchautZu] && !w[Feld.TimerAn] && (w[Feld.MenueBits] & (1 << Befehl.Levelladen))) {
            this.weg.laeuft = false;
            this.spielende(this.weg, w[Feld.Takte]).catch((f) => console.warn(`the panel could not be shown: ${f}`));
        }
        // A hidden page draws nothing; it draws everything when it shows again.
        if (document.visibilityState !== 'hidden')
            this.zeichner.zeige(stand, this.verdeckt);
        this.verdeckt = document.visibilityState === 'hidden';
        if (w[Feld.Ausstehend] && !this.speicherUhr)
            this.speicherUhr = setTimeout(() => this.speichere(), Tabellen.speicherVerzug);
        const laufen = !this.blockiert && !this.beendet && !this.gehalten && (w[Feld.SchautZu] || w[Feld.TimerAn]);
        if (laufen)
            this.starteUhr(w[Feld.SchautZu] ? Tabellen.taktMillisekunden / w[Feld.Tempo] : Tabellen.taktMillisekunden);
        else
            this.halteUhr();
    }

    // The game timer: periods counted from the moment it started, so that it never drifts; a late timer
    // catches up the periods it owes (a few at most).
    starteUhr(periode) {
        if (this.uhr && this.uhr.periode === periode)
            return;
        this.halteUhr();
        this.uhr = { periode, anfang: performance.now(), perioden: 0, id: null };
        this.planeUhr();
    }
    halteUhr() {
        if (this.uhr)
            clearTimeout(this.uhr.id);
        this.uhr = null;
    }
    planeUhr() {
        const uhr = this.uhr;
        uhr.id = setTimeout(() => this.uhrLief(uhr), Math.max(0, uhr.anfang + (uhr.perioden + 1) * uhr.periode - performance.now()));
    }
    async uhrLief(uhr) {
        if (this.uhr !== uhr)
            return;
        let faellig = Math.floor((performance.now() - uhr.anfang) / uhr.periode) - uhr.perioden;
        if (faellig > HoechstensNachholen) {
            uhr.anfang = performance.now() - uhr.periode;
            uhr.perioden = 0;
            faellig = 1;
        }
        for (; faellig > 0 && this.uhr === uhr; --faellig) {
            uhr.perioden += 1;
            if (this.kern.feld(Feld.SchautZu))
                this.kern.schaueWeiter();
            else
                this.kern.takt();
            if (this.kern.ereignisse.length > 0 || this.kern.feld(Feld.Ausstehend))
                break;
        }
        if (this.uhr === uhr)
            this.planeUhr();
        await this.nachSchritt();
    }

    beende() {
        this.beendet = true;
        this.halteUhr();
        const ende = document.getElementById('beendet');
        ende.hidden = false;
        ende.querySelector('button').onclick = () => location.reload();
        window.close();
    }

    zeigeUeber() {
        const zeilen = ['Quorvel 1.0', t('Ueber', '2026 Quorvel-Entwickler'), t('Ueber', 'Programmierung: Quorvel-Entwickler'),
            t('Ueber', 'Levels: Quorvel-Entwickler'), t('Ueber', 'Klänge: im Programm synthetisiert von den Quorvel-Entwicklern')];
        zeigeBox(zeilen.join('\n'), { titel: t('Ueber', 'Über...'), info: true });
    }

    // ------------------------------------------------------------------ records

    async speichere() {
        await this.kern.datenBereit;
        this.speicherUhr = null;
        const neu = this.kern.speichere();
        const fehler = this.kern.letzterFehler();
        if (fehler)
            console.warn(`the game could not be recorded: ${fehler}`);
        await this.kern.sync().catch((f) => console.warn(`the records could not be kept: ${f}`));
        for (const n of neu)
            zeigeBestleistung(n);
        this.gleicheAb();
    }

    herunterladen(eintrag) {
        const daten = this.kern.lies(eintrag.datei);
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob([daten], { type: 'text/plain' }));
        a.download = eintrag.datei.split('/').pop();
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }

    async zeigeBestleistungen() {
        await this.kern.datenBereit;
        zeigeFlugliste({
            titel: t('Flug', 'Bestleistungen'), eintraege: this.kern.bestleistungen(), beste: true,
            leer: t('Flug', 'Noch keine Bestleistungen: gewinne ein Level!'),
            ansehen: (e) => this.seheAn(e.datei, 1), herunterladen: (e) => this.herunterladen(e),
        });
    }
    async zeigeLetzteFluege() {
        await this.kern.datenBereit;
        zeigeFlugliste({
            titel: t('', 'Letzte Flüge'), eintraege: this.kern.fluege(), beste: false,
            leer: t('', 'Noch kein Flug aufgezeichnet.'),
            ansehen: (e) => this.seheAn(e.datei, 1), herunterladen: (e) => this.herunterladen(e),
        });
    }
    async seheLetztenFlugAn() {
        await this.kern.datenBereit;
        const letzter = this.kern.fluege()[0];
        if (!letzter) {
            await zeigeBox(t('Flug', 'Es ist noch kein Flug aufgezeichnet.'), { info: true });
            return;
        }
        await this.seheAn(letzter.datei, 1);
    }

    // A record of the desktop game or one downloaded before: its levels found here by name and SHA-256.
    oeffneFlug() {
        const wahl = document.getElementById('flugwahl');
        wahl.onchange = async () => {
            await this.kern.datenBereit;
            const datei = wahl.files[0];
            wahl.value = '';
            if (!datei)
                return;
            await this.levels.holeAlleLevelDateien();
            const text = this.kern.verorte(await datei.text(), [Ordner.levels, Ordner.eigene]);
            const pfad = `${Ordner.offen}/${datei.name.replaceAll('/', '_')}`;
            this.kern.schreibe(pfad, text);
            await this.seheAn(pfad, 1);
        };
        wahl.click();
    }

    // Watches the script at tempo 1 to 8: its levels fetched and their pictures decoded first.
    async seheAn(skript, tempo) {
        await this.kern.datenBereit;
        if (this.blockiert)
            return false;
        for (const level of this.kern.geladeneLevel(skript)) {
            if (level.startsWith(`${Ordner.levels}/`) && !this.kern.gibt(level))
                await this.levels.holeGeliefert(level.slice(Ordner.levels.length + 1).replace(/\.qv$/, '')).catch(() => null);
            if (this.kern.gibt(level))
                await this.bereiteBildVor(level);
        }
        this.weg = null;
        this.weiterleiste.verstecke();
        const grund = this.kern.seheAn(skript, Math.max(1, Math.min(Tabellen.groesstesTempo, tempo)));
        if (grund) {
            await zeigeBox(fuelle(t(grund.kontext, grund.muster), ...grund.werte), { info: true });
            return false;
        }
        await this.nachSchritt();
        return true;
    }

    // ------------------------------------------------------------------ links

    // A shared flight raced as the ghost: its level loaded, the ghost on for this game (the setting stays).
    async fliegeGegenGeist(levelPfad, skriptPfad) {
        this.kern.m.ccall('qv_geist_skript', null, ['string', 'string'], [skriptPfad, levelPfad]);
        this.kern.setzeGeist(true);
        await this.ladeLevel(levelPfad);
    }

    async folgeLink(parameter) {
        const tempoWert = Number.parseInt(parameter.get('tempo') ?? '', 10);
        if (location.hash.startsWith('#flug='))
            return oeffneFluglink(this, location.hash, Number.isFinite(tempoWert) ? tempoWert : 0);
        const tag = parameter.get('tag');
        if (tag !== null) {
            if (!istDatum(tag))
                return zeigeBox(fuelle('Level „%1“ gibt es nicht.', tag), { fehler: true });
            const pfad = await this.tage.hole(tag).catch((grund) => {
                zeigeBox(fuelle(tt('Der Tagesflug %1 lässt sich nicht bauen: %2'), tag, String(grund.message ?? grund)), { fehler: true });
                return null;
            });
            if (pfad)
                await this.ladeLevel(pfad);
            return;
        }
        const ansehen = parameter.get('ansehen');
        const level = parameter.get('level');
        const name = ansehen ?? level;
        if (!name)
            return;
        if (!/^[A-Za-z0-9_.-]+$/.test(name) || !(await this.levels.geliefert()).some((l) => l.name === name)) {
            await zeigeBox(fuelle('Level „%1“ gibt es nicht.', name), { fehler: true });
            return;
        }
        const pfad = await this.levels.holeGeliefert(name);
        if (ansehen) {
            const tempo = Number.parseInt(parameter.get('tempo') ?? '1', 10);
            await this.seheAn(`${Ordner.levels}/${name}-sieg.txt`, Number.isFinite(tempo) ? tempo : 1);
        } else {
            await this.ladeLevel(pfad);
        }
    }
}

const seite = new Seite();
window.quorvel = seite;
seite.starte().catch((fehler) => {
    console.error(fehler);
    document.body.dataset.fehler = String(fehler);
});
