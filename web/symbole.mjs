// The installed page's icons (run by web/site_bauen.cmake): the game's 256-pixel icon (dist/icons, rendered from its
// SVG) at 192 and 512 pixels, by the game's own rule for sizes: enlarged by a whole factor without smoothing, then
// averaged down to the size (512 is a whole multiple: the enlargement alone).
//   node symbole.mjs ICON_256.png SITE/bilder
// Reads 8-bit RGBA PNGs without interlace, as dist/icons/rendern.sh writes them; anything else is refused.
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync, inflateSync } from 'node:zlib';

const [quelle, ziel] = process.argv.slice(2);
if (!quelle || !ziel) {
    console.error('usage: symbole.mjs ICON_256.png FOLDER');
    process.exit(2);
}

function fehler(text) {
    console.error(`symbole.mjs: ${quelle}: ${text}`);
    process.exit(1);
}

// {breite, hoehe, rgba}
function lesePng(daten) {
    if (daten.length < 8 || daten.readUInt32BE(0) !== 0x89504e47)
        fehler('not a PNG');
    let kopf = null;
    const idat = [];
    for (let i = 8; i + 8 <= daten.length;) {
        const laenge = daten.readUInt32BE(i);
        const art = daten.toString('latin1', i + 4, i + 8);
        const inhalt = daten.subarray(i + 8, i + 8 + laenge);
        if (art === 'IHDR')
            kopf = { breite: inhalt.readUInt32BE(0), hoehe: inhalt.readUInt32BE(4), tiefe: inhalt[8], farbe: inhalt[9], zeilensprung: inhalt[12] };
        else if (art === 'IDAT')
            idat.push(inhalt);
        i += 12 + laenge;
    }
    if (!kopf || kopf.tiefe !== 8 || kopf.farbe !== 6 || kopf.zeilensprung !== 0 || kopf.breite > 4096 || kopf.hoehe > 4096)
        fehler('not an 8-bit RGBA PNG without interlace');
    const roh = inflateSync(Buffer.concat(idat));
    const zeile = kopf.breite * 4;
    if (roh.length !== (zeile + 1) * kopf.hoehe)
        fehler('its pixel data has the wrong length');
    const rgba = new Uint8Array(zeile * kopf.hoehe);
    for (let y = 0; y < kopf.hoehe; ++y) {
        const filter = roh[y * (zeile + 1)];
        for (let x = 0; x < zeile; ++x) {
            const r = roh[y * (zeile + 1) + 1 + x];
            const a = x >= 4 ? rgba[y * zeile + x - 4] : 0;
            const b = y > 0 ? rgba[(y - 1) * zeile + x] : 0;
            const c = x >= 4 && y > 0 ? rgba[(y - 1) * zeile + x - 4] : 0;
            let v;
            switch (filter) {
            case 0: v = r; break;
            case 1: v = r + a; break;
            case 2: v = r + b; break;
            case 3: v = r + ((a + b) >> 1); break;
            case 4: {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v = r + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
                break;
            }
            default: fehler(`unknown filter ${filter}`);
            }
            rgba[y * zeile + x] = v & 255;
        }
    }
    return { breite: kopf.breite, hoehe: kopf.hoehe, rgba };
}

const crcTabelle = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc(puffer) {
    let c = 0xffffffff;
    for (const b of puffer)
        c = crcTabelle[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
function block(art, inhalt) {
    const laenge = Buffer.alloc(4);
    laenge.writeUInt32BE(inhalt.length);
    const artUndInhalt = Buffer.concat([Buffer.from(art, 'latin1'), inhalt]);
    const summe = Buffer.alloc(4);
    summe.writeUInt32BE(crc(artUndInhalt));
    return Buffer.concat([laenge, artUndInhalt, summe]);
}
function schreibePng({ breite, hoehe, rgba }) {
    const kopf = Buffer.alloc(13);
    kopf.writeUInt32BE(breite, 0);
    kopf.writeUInt32BE(hoehe, 4);
    kopf.set([8, 6, 0, 0, 0], 8);
    const roh = Buffer.alloc((breite * 4 + 1) * hoehe);
    for (let y = 0; y < hoehe; ++y)
        roh.set(rgba.subarray(y * breite * 4, (y + 1) * breite * 4), y * (breite * 4 + 1) + 1);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), block('IHDR', kopf),
        block('IDAT', deflateSync(roh, { level: 9 })), block('IEND', Buffer.alloc(0))]);
}

// The picture at groesse x groesse: enlarged by the smallest whole factor that reaches the size, then each target
// pixel the average of its block (colours weighted by their opacity).
function bringeAuf(bild, groesse) {
    const k = Math.ceil(groesse / bild.breite);
    const gross = bild.breite * k;
    const rgba = new Uint8Array(groesse * groesse * 4);
    for (let y = 0; y < groesse; ++y)
        for (let x = 0; x < groesse; ++x) {
            const summe = [0, 0, 0, 0];
            const x0 = Math.floor(x * gross / groesse), x1 = Math.floor((x + 1) * gross / groesse);
            const y0 = Math.floor(y * gross / groesse), y1 = Math.floor((y + 1) * gross / groesse);
            for (let yy = y0; yy < y1; ++yy)
                for (let xx = x0; xx < x1; ++xx) {
                    const i = (Math.floor(yy / k) * bild.breite + Math.floor(xx / k)) * 4;
                    const alpha = bild.rgba[i + 3];
                    for (let c = 0; c < 3; ++c)
                        summe[c] += bild.rgba[i + c] * alpha;
                    summe[3] += alpha;
                }
            const n = (x1 - x0) * (y1 - y0);
            const o = (y * groesse + x) * 4;
            for (let c = 0; c < 3; ++c)
                rgba[o + c] = summe[3] ? Math.round(summe[c] / summe[3]) : 0;
            rgba[o + 3] = Math.round(summe[3] / n);
        }
    return { breite: groesse, hoehe: groesse, rgba };
}

const bild = lesePng(readFileSync(quelle));
if (bild.breite !== bild.hoehe)
    fehler('the icon is not square');
for (const groesse of [192, 512]) {
    const datei = join(ziel, `quorvel-${groesse}.png`);
    writeFileSync(`${datei}.neu`, schreibePng(bringeAuf(bild, groesse)));
    renameSync(`${datei}.neu`, datei);
}
