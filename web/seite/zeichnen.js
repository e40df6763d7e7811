// The client area on the canvas, drawn from the game's visible state back to front as the desktop window draws it:
// level picture, ghost, taxi, pads 2 to 9, marker, "PAUSE", status bar with its texts and lamps. Only what changed
// since the last drawing is drawn again.
import { Feld } from './kern.js';
import { Spritedateien } from './sprites.js';

export const Breite = 750;
export const PanelTop = 500;
export const PanelHoehe = 41;
export const Hoehe = PanelTop + PanelHoehe;

const TaxiBreite = 25, TaxiHoehe = 15, PadBreite = 50, PadHoehe = 9, MarkerGroesse = 20;
const Flaeche = [0, 0, Breite, Hoehe];
const Panel = [0, PanelTop, Breite, PanelHoehe];
const PauseRechteck = [256, 245, 237, 50];
// The playfield where the level picture doesn't reach: the desktop window's face colour.
const Knopffarbe = '#efefef';
const Silber = '#c0c0c0';
const Grau = [128, 128, 128];
// The eight lamps, relative to the status bar: top row boardings, bottom row deliveries.
const LampenOrte = [[520, 4], [520, 21], [544, 4], [544, 21], [568, 4], [568, 21], [592, 4], [592, 21]];
const LampenGroesse = 17;
// The lamp's pixels as the desktop paints an ellipse in a 17 x 17 box without smoothing: per row, the first and
// the last column covered (the top row stays empty).
const LampenZeilen = [null, [5, 11], [3, 13], [2, 14], [1, 15], [1, 15], [0, 16], [0, 16], [0, 16], [0, 16], [0, 16], [0, 16],
    [1, 15], [1, 15], [2, 14], [3, 13], [5, 11]];
// The status texts' places (x) and their top (y) in the status bar.
const TextOrte = [16, 96, 232, 328];
const TextOben = 16;
const Weitab = 1 << 20;

function klemme(v) { return Math.max(-Weitab, Math.min(Weitab, v)); }
function rechteck(left, top, breite, hoehe) { return [klemme(left), klemme(top), breite, hoehe]; }
function schneidet(a, b) { return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3]; }
function trifft(region, r) {
    for (const q of region)
        if (schneidet(q, r))
            return true;
    return false;
}

// A sprite picture with its transparent colour taken out: every pixel of that colour fully transparent.
async function sprite(name, transparent) {
    const bytes = Uint8Array.from(atob(Spritedateien[name]), (c) => c.charCodeAt(0));
    const bild = await createImageBitmap(new Blob([bytes], { type: 'image/bmp' }));
    if (transparent === null)
        return bild;
    const c = new OffscreenCanvas(bild.width, bild.height);
    const ctx = c.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(bild, 0, 0);
    const daten = ctx.getImageData(0, 0, bild.width, bild.height);
    const p = daten.data;
    // 'links-unten': the colour of the bottom-left pixel.
    const farbe = transparent === 'links-unten' ? [...p.slice((bild.height - 1) * bild.width * 4, (bild.height - 1) * bild.width * 4 + 3)]
        : transparent;
    for (let i = 0; i < p.length; i += 4)
        if (p[i] === farbe[0] && p[i + 1] === farbe[1] && p[i + 2] === farbe[2])
            p[i + 3] = 0;
    ctx.putImageData(daten, 0, 0);
    return createImageBitmap(c);
}

export async function ladeSprites() {
    const weiss = [255, 255, 255];
    const [design, expl, taxi, alien, ziel, ...pads] = await Promise.all([
        sprite('taxi_design.bmp', weiss), sprite('expl.bmp', weiss), sprite('taxi.bmp', weiss),
        sprite('alien.bmp', 'links-unten'), sprite('ziel.bmp', 'links-unten'),
        ...[2, 3, 4, 5, 6, 7, 8, 9].map((n) => sprite(`pad${n}.bmp`, null))]);
    return { taxi: [design, expl, taxi], marker: [alien, ziel], pads };
}

export class Zeichner {
    // holeHintergrund(nummer, breite, hoehe): the picture of that number as ImageData.
    constructor(canvas, sprites, holeHintergrund, uebersetze = (t) => t) {
        this.ctx = canvas.getContext('2d', { alpha: false });
        this.sprites = sprites;
        this.holeHintergrund = holeHintergrund;
        this.uebersetze = uebersetze;
        this.gezeigt = null;
        this.bildNummer = 0;
        this.bild = null; // the level picture, as a canvas
    }

    // Draws what changed since the last call (everything the first time, or when alles).
    zeige(stand, alles = false) {
        const region = alles || !this.gezeigt ? [Flaeche] : this.aenderungen(this.gezeigt, stand);
        this.gezeigt = stand;
        if (region.length > 0)
            this.male(stand, region);
    }

    // Draws only the taxi of that state at once, over what is shown: the crash's explosion.
    zeigeTaxi(stand) {
        const w = stand.werte;
        this.male(stand, [rechteck(w[Feld.TaxiLeft], w[Feld.TaxiTop], TaxiBreite, TaxiHoehe)]);
        // The place is drawn again with the next changes, whatever the taxi shows by then.
        this.ausserDerReihe = (this.ausserDerReihe ?? []).concat([rechteck(w[Feld.TaxiLeft], w[Feld.TaxiTop], TaxiBreite, TaxiHoehe)]);
    }

    // The rectangles that changed from a to b: each the old and the new place of what moved, the status bar when a
    // text or a lamp changed. Kept in arrays reused from one drawing to the next (nothing allocated per frame).
    aenderungen(a, b) {
        const x = a.werte, y = b.werte;
        const region = this.region ??= [];
        this.vorrat ??= [];
        region.length = 0;
        this.genommen = 0;
        if (x[Feld.Hintergrund] !== y[Feld.Hintergrund]) {
            region.push(Flaeche);
            return region;
        }
        this.vergleiche(x, y, Feld.TaxiLeft, Feld.TaxiTop, Feld.TaxiBild, TaxiBreite, TaxiHoehe);
        this.vergleiche(x, y, Feld.MarkerLeft, Feld.MarkerTop, Feld.MarkerBild, MarkerGroesse, MarkerGroesse);
        for (let i = 0; i < 8; ++i)
            this.vergleiche(x, y, Feld.Pads + 2 * i, Feld.Pads + 2 * i + 1, -1, PadBreite, PadHoehe);
        if (x[Feld.PauseSichtbar] !== y[Feld.PauseSichtbar])
            region.push(PauseRechteck);
        let panel = false;
        if (a.texte !== b.texte)
            for (let i = 0; i < a.texte.length; ++i)
                panel ||= a.texte[i] !== b.texte[i];
        for (let i = 0; i < 8; ++i)
            panel ||= x[Feld.Lampen + i] !== y[Feld.Lampen + i];
        if (panel)
            region.push(Panel);
        if (x[Feld.GeistFliegt] !== y[Feld.GeistFliegt] || x[Feld.GeistLeft] !== y[Feld.GeistLeft] ||
            x[Feld.GeistTop] !== y[Feld.GeistTop] || x[Feld.GeistBild] !== y[Feld.GeistBild]) {
            if (x[Feld.GeistFliegt]) this.nimm(x[Feld.GeistLeft], x[Feld.GeistTop], TaxiBreite, TaxiHoehe);
            if (y[Feld.GeistFliegt]) this.nimm(y[Feld.GeistLeft], y[Feld.GeistTop], TaxiBreite, TaxiHoehe);
        }
        if (this.ausserDerReihe) {
            for (const r of this.ausserDerReihe)
                this.nimm(r[0], r[1], r[2], r[3]);
            this.ausserDerReihe = null;
        }
        return region;
    }
    // Both places of a sprite when its place or picture (bildFeld, -1: none) changed.
    vergleiche(x, y, l, t, bildFeld, breite, hoehe) {
        if (x[l] !== y[l] || x[t] !== y[t] || (bildFeld >= 0 && x[bildFeld] !== y[bildFeld])) {
            this.nimm(x[l], x[t], breite, hoehe);
            this.nimm(y[l], y[t], breite, hoehe);
        }
    }
    // A rectangle to draw again, from the reused ones; none outside the client area.
    nimm(left, top, breite, hoehe) {
        const r = this.vorrat[this.genommen] ??= [0, 0, 0, 0];
        r[0] = klemme(left);
        r[1] = klemme(top);
        r[2] = breite;
        r[3] = hoehe;
        if (schneidet(r, Flaeche)) {
            this.genommen += 1;
            this.region.push(r);
        }
    }

    // A lamp of that colour value (-1: grey), drawn once and kept.
    lampe(wert) {
        this.lampen ??= new Map();
        let bild = this.lampen.get(wert);
        if (!bild) {
            const [r, g, b] = wert < 0 ? Grau : [wert & 255, (wert >> 8) & 255, (wert >> 16) & 255];
            bild = new OffscreenCanvas(LampenGroesse, LampenGroesse);
            const ctx = bild.getContext('2d');
            ctx.fillStyle = `rgb(${r},${g},${b})`;
            LampenZeilen.forEach((zeile, y) => zeile && ctx.fillRect(zeile[0], y, zeile[1] - zeile[0] + 1, 1));
            this.lampen.set(wert, bild);
        }
        return bild;
    }

    levelbild(w) {
        const nummer = w[Feld.Hintergrund];
        if (nummer !== this.bildNummer) {
            this.bildNummer = nummer;
            this.bild = null;
            if (nummer) {
                const daten = this.holeHintergrund(w[Feld.HintergrundBreite], w[Feld.HintergrundHoehe]);
                if (daten) {
                    this.bild = new OffscreenCanvas(daten.width, daten.height);
                    this.bild.getContext('2d').putImageData(daten, 0, 0);
                }
            }
        }
        return this.bild;
    }

    male(stand, region) {
        const ctx = this.ctx;
        const w = stand.werte;
        ctx.save();
        ctx.beginPath();
        for (const r of region)
            ctx.rect(r[0], r[1], r[2], r[3]);
        ctx.clip();
        ctx.imageSmoothingEnabled = false;

        ctx.fillStyle = Knopffarbe;
        ctx.fillRect(0, 0, Breite, PanelTop);
        const bild = this.levelbild(w);
        if (bild)
            ctx.drawImage(bild, 0, 0, Math.min(bild.width, Breite), Math.min(bild.height, PanelTop),
                0, 0, Math.min(bild.width, Breite), Math.min(bild.height, PanelTop));
        if (w[Feld.GeistFliegt]) {
            ctx.globalAlpha = 0.5;
            ctx.drawImage(this.sprites.taxi[w[Feld.GeistBild]], klemme(w[Feld.GeistLeft]), klemme(w[Feld.GeistTop]));
            ctx.globalAlpha = 1;
        }
        ctx.drawImage(this.sprites.taxi[w[Feld.TaxiBild]], klemme(w[Feld.TaxiLeft]), klemme(w[Feld.TaxiTop]));
        for (let i = 0; i < 8; ++i)
            ctx.drawImage(this.sprites.pads[i], klemme(w[Feld.Pads + 2 * i]), klemme(w[Feld.Pads + 2 * i + 1]));
        ctx.drawImage(this.sprites.marker[w[Feld.MarkerBild]], klemme(w[Feld.MarkerLeft]), klemme(w[Feld.MarkerTop]));

        if (w[Feld.PauseSichtbar] && trifft(region, PauseRechteck)) {
            ctx.font = 'bold 32px "Liberation Sans"';
            ctx.fillStyle = '#ff0000';
            ctx.textAlign = 'center';
            ctx.textBaseline = 'middle';
            ctx.fillText(this.uebersetze('PAUSE'), PauseRechteck[0] + PauseRechteck[2] / 2, PauseRechteck[1] + PauseRechteck[3] / 2);
        }

        if (trifft(region, Panel)) {
            ctx.fillStyle = Silber;
            ctx.fillRect(0, PanelTop, Breite, PanelHoehe);
            ctx.font = '11px "Liberation Sans"';
            ctx.fillStyle = '#000';
            ctx.textAlign = 'left';
            ctx.textBaseline = 'top';
            stand.texte.forEach((t, i) => ctx.fillText(this.uebersetze(t), TextOrte[i], PanelTop + TextOben));
            for (let i = 0; i < 8; ++i)
                ctx.drawImage(this.lampe(w[Feld.Lampen + i]), LampenOrte[i][0], PanelTop + LampenOrte[i][1]);
        }
        ctx.restore();
        this.nachMalen?.(region);
    }
}
