// The client area fitted to the viewport: its size by the desktop's rule (the module's qv_einpassen over
// ui/groessenwahl), drawn sharp as the desktop draws it (the 1x picture enlarged by a whole factor without
// smoothing, then smoothed down to its size), and the win window placed and scaled with it.
import { Breite, Hoehe } from './zeichnen.js';

// The win window at 1x: its place over the client area and its size.
const Gewinn = { left: 192, top: 93, breite: 360, hoehe: 345 };

export class Passform {
    // quelle: the 1x canvas the drawing paints on.
    constructor(kern, quelle) {
        this.kern = kern;
        this.quelle = quelle;
        this.schaerfe = Object.assign(document.createElement('canvas'), { id: 'schaerfe', hidden: true });
        this.schaerfe.setAttribute('aria-hidden', 'true');
        quelle.after(this.schaerfe);
        this.ctx = null; // the sharp canvas' context while it is shown
        this.k = 1;
        this.masse = null;
    }

    // The sizes for the wish (1 to 4, 0 "Passend", -1 full screen) in frei CSS pixels of which zusatz are taken:
    // {b, h} the picture in device pixels, k the whole factor drawn first, ganze(n) whether factor n fits.
    berechne(wunsch, frei, zusatz) {
        const dpr = window.devicePixelRatio || 1;
        const m = this.kern.m;
        const z = m._qv_einpassen(wunsch, Math.floor(frei.b), Math.floor(frei.h), Math.ceil(zusatz.b), Math.ceil(zusatz.h), dpr) >> 2;
        const [b, h, k, bits] = m.HEAP32.subarray(z, z + 4);
        return { b, h, k, dpr, ganze: (n) => (bits & (1 << n)) !== 0 };
    }

    // Shows the client area at those sizes: the 1x canvas itself at a whole multiple or when it is only smoothed
    // down, else the sharp canvas of the whole factor, which the browser smooths down.
    wende(masse) {
        this.masse = masse;
        const { b, h, k, dpr } = masse;
        const breite = `${b / dpr}px`, hoehe = `${h / dpr}px`;
        const ganz = b === Breite * k && h === Hoehe * k;
        const zwischen = !ganz && k > 1;
        this.quelle.style.width = breite;
        this.quelle.style.height = hoehe;
        this.quelle.classList.toggle('glatt', !ganz);
        this.quelle.hidden = zwischen;
        this.schaerfe.hidden = !zwischen;
        if (!zwischen) {
            this.ctx = null;
            this.schaerfe.width = this.schaerfe.height = 0;
            return;
        }
        this.k = k;
        this.schaerfe.width = Breite * k;
        this.schaerfe.height = Hoehe * k;
        this.schaerfe.style.width = breite;
        this.schaerfe.style.height = hoehe;
        this.ctx = this.schaerfe.getContext('2d', { alpha: false });
        this.ctx.imageSmoothingEnabled = false;
        this.uebertrage([[0, 0, Breite, Hoehe]]);
    }

    // After the 1x canvas changed in these rectangles: the same rectangles enlarged on the sharp canvas.
    uebertrage(region) {
        const ctx = this.ctx;
        if (!ctx)
            return;
        const k = this.k;
        for (const r of region) {
            const x = Math.max(0, r[0]), y = Math.max(0, r[1]);
            const b = Math.min(Breite, r[0] + r[2]) - x, h = Math.min(Hoehe, r[1] + r[3]) - y;
            if (b > 0 && h > 0)
                ctx.drawImage(this.quelle, x, y, b, h, x * k, y * k, b * k, h * k);
        }
    }

    // The client area's rectangle on the page (CSS pixels).
    rechteck() {
        return (this.quelle.hidden ? this.schaerfe : this.quelle).getBoundingClientRect();
    }

    // The win window over the client area: where the desktop puts it at 1x, no larger than 1x, smaller with a
    // client area smaller than 1x, and inside the viewport.
    platziereGewinn(dialog) {
        const r = this.rechteck();
        const s = r.width / Breite;
        const m = Math.min(1, s);
        const mitteX = r.left + (Gewinn.left + Gewinn.breite / 2) * s;
        const mitteY = r.top + (Gewinn.top + Gewinn.hoehe / 2) * s;
        const left = Math.max(0, Math.min(innerWidth - Gewinn.breite * m, mitteX - (Gewinn.breite / 2) * m));
        const top = Math.max(0, Math.min(innerHeight - Gewinn.hoehe * m, mitteY - (Gewinn.hoehe / 2) * m));
        dialog.style.left = `${left}px`;
        dialog.style.top = `${top}px`;
        dialog.style.transform = m < 1 ? `scale(${m})` : '';
    }
}
