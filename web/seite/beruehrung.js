// Touch controls: Links, Schub and Rechts held as the arrow keys are (the same key latch of the module, so a
// flight by touch records the same script), several at once; Start, Pause and Ende for the game's commands;
// vibration on a crash. Shown when the primary pointer is coarse, or as the player chooses in Extras.
import { Pfeil } from './kern.js';
import { t } from './texte.js';

// The three arrows' buttons, in the order they stand: id, caption, the arrow's name in the module's table
// (Pfeil is filled when the module has loaded, so it is looked up when the buttons are made).
const Pfeilknoepfe = [['TasteLinks', 'Links', 'Links'], ['TasteRechts', 'Rechts', 'Rechts'], ['TasteSchub', 'Schub', 'Hoch']];
// The commands' buttons: id, caption, what it does (a method of the page's handlers).
const Befehlsknoepfe = [['TippStart', 'Start', 'starte'], ['TippPause', 'Pause', 'pausiere'], ['TippEnde', 'Ende', 'beende']];
// How long a crash shakes the device.
const RuettelnMs = 200;

export function grobeZeiger() {
    return window.matchMedia('(pointer: coarse)').matches;
}

export class Beruehrung {
    // handler: {taste(pfeil, gehalten), starte(), pausiere(), beende(), an(id) whether a command's button is enabled}.
    constructor(element, handler) {
        this.element = element;
        this.handler = handler;
        this.knoepfe = new Map();
        const befehle = Object.assign(document.createElement('div'), { className: 'befehle' });
        for (const [id, titel, wenn] of Befehlsknoepfe) {
            const knopf = this.knopf(id, titel);
            knopf.addEventListener('click', () => handler[wenn]());
            befehle.append(knopf);
        }
        const seiten = Object.assign(document.createElement('div'), { className: 'seiten' });
        const seite = Object.assign(document.createElement('div'), { className: 'seite' });
        const schub = Object.assign(document.createElement('div'), { className: 'schub' });
        for (const [id, titel, name] of Pfeilknoepfe) {
            const pfeil = Pfeil[name];
            console.assert(pfeil !== undefined, `the arrow ${name} is in the module's table`);
            const knopf = this.knopf(id, titel);
            knopf.classList.add('pfeil');
            this.halte(knopf, pfeil);
            (pfeil === Pfeil.Hoch ? schub : seite).append(knopf);
        }
        element.append(befehle, seite, schub);
        // Nothing of the page's own touch handling from the controls: no scroll, zoom, selection or menu.
        for (const art of ['touchstart', 'touchmove', 'touchend', 'contextmenu', 'selectstart', 'dblclick'])
            element.addEventListener(art, (e) => { if (e.cancelable && e.target.closest?.('.pfeil')) e.preventDefault(); },
                { passive: false });
        element.addEventListener('contextmenu', (e) => e.preventDefault());
        this.beschrifte();
    }

    knopf(id, titel) {
        const knopf = Object.assign(document.createElement('button'), { type: 'button', id });
        knopf.dataset.text = titel;
        this.knoepfe.set(id, knopf);
        return knopf;
    }

    // A button held while any finger (touchstart to touchend, each finger its own) or other pointer is down on
    // it: the arrow held.
    halte(knopf, pfeil) {
        const finger = new Set();
        const zeiger = new Set();
        const gedrueckt = () => finger.size + zeiger.size > 0;
        const setze = (vorher) => {
            const jetzt = gedrueckt();
            if (jetzt === vorher)
                return;
            knopf.classList.toggle('gedrueckt', jetzt);
            this.handler.taste(pfeil, jetzt);
        };
        const beruehrt = (hinzu) => (e) => {
            if (e.cancelable)
                e.preventDefault();
            const vorher = gedrueckt();
            for (const t of e.changedTouches)
                hinzu ? finger.add(t.identifier) : finger.delete(t.identifier);
            setze(vorher);
        };
        knopf.addEventListener('touchstart', beruehrt(true), { passive: false });
        knopf.addEventListener('touchend', beruehrt(false), { passive: false });
        knopf.addEventListener('touchcancel', beruehrt(false), { passive: false });
        // A mouse or pen (touches come as touch events above).
        knopf.addEventListener('pointerdown', (e) => {
            if (e.pointerType === 'touch')
                return;
            e.preventDefault();
            const vorher = gedrueckt();
            zeiger.add(e.pointerId);
            knopf.setPointerCapture?.(e.pointerId);
            setze(vorher);
        });
        const los = (e) => {
            if (e.pointerType === 'touch')
                return;
            const vorher = gedrueckt();
            zeiger.delete(e.pointerId);
            setze(vorher);
        };
        for (const art of ['pointerup', 'pointercancel', 'lostpointercapture'])
            knopf.addEventListener(art, los);
        this.loslassen ??= [];
        this.loslassen.push(() => {
            finger.clear();
            zeiger.clear();
            knopf.classList.remove('gedrueckt');
        });
    }

    // Every finger counts as lifted (the page lost the focus: the keys are released too).
    allesLos() {
        for (const l of this.loslassen)
            l();
    }

    zeige(an) {
        this.element.hidden = !an;
        if (!an)
            this.allesLos();
    }
    get sichtbar() { return !this.element.hidden; }

    // The captions in the player's language; the accessible name is the caption.
    beschrifte() {
        for (const knopf of this.knoepfe.values())
            knopf.textContent = t('', knopf.dataset.text);
    }

    // The commands' buttons enabled as their menu items are.
    gleicheAb() {
        for (const [id] of Befehlsknoepfe)
            this.knoepfe.get(id).disabled = !this.handler.an(id);
    }

    // A crash: a short shake, where the device can and the player has not turned it off.
    ruettle(erlaubt) {
        if (erlaubt && this.sichtbar && typeof navigator.vibrate === 'function')
            navigator.vibrate(RuettelnMs);
    }
}
