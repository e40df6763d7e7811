// Zip archives read by the browser: each entry's name, kind and bytes (inflated by DecompressionStream), within limits;
// what an entry may be and hold is decided by the module's own checks of level packs, not here.

// What the module knows an entry's kind by (web/schnittstelle.cpp: qv_paket_eintrag).
export const Eintragsart = { Datei: 0, Ordner: 1, Verknuepfung: 2, Sonstiges: 3 };

class Zipfehler extends Error {}

// The entries in the archive's order: {name, art, verschluesselt, bytes}; an entry's bytes stop once they pass
// grenzen.bytesJeEintrag, all of them once they pass grenzen.bytesGesamt, and no more entries are read beyond
// grenzen.eintraege + 1 (the module refuses such a pack by its own limits). Throws Zipfehler for a broken archive.
export async function* leseZip(bytes, grenzen) {
    const d = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const u16 = (o) => pruefe(o + 2) && d.getUint16(o, true);
    const u32 = (o) => pruefe(o + 4) && d.getUint32(o, true);
    const pruefe = (ende) => {
        if (ende > bytes.length)
            throw new Zipfehler('truncated archive');
        return true;
    };
    // The end of the central directory: its signature within the last 64 KiB and 22 bytes.
    let ende = -1;
    for (let o = bytes.length - 22; o >= Math.max(0, bytes.length - 22 - 0xFFFF); --o)
        if (d.getUint32(o, true) === 0x06054b50) {
            ende = o;
            break;
        }
    if (ende < 0)
        throw new Zipfehler('no zip archive (no central directory)');
    const anzahl = u16(ende + 10);
    let o = u32(ende + 16);
    if (anzahl === 0xFFFF || o === 0xFFFFFFFF)
        throw new Zipfehler('zip64 archives are not read');
    let gesamt = 0;
    for (let i = 0; i < anzahl && i <= grenzen.eintraege; ++i) {
        if (u32(o) !== 0x02014b50)
            throw new Zipfehler('broken central directory');
        const gemachtAuf = u16(o + 4) >> 8, flags = u16(o + 8), methode = u16(o + 10);
        const pruefsumme = u32(o + 16), gepackt = u32(o + 20), ungepackt = u32(o + 24), nameLaenge = u16(o + 28), extraLaenge = u16(o + 30), kommentarLaenge = u16(o + 32);
        const attribute = u32(o + 38), lokal = u32(o + 42);
        pruefe(o + 46 + nameLaenge);
        const name = new TextDecoder().decode(bytes.subarray(o + 46, o + 46 + nameLaenge));
        o += 46 + nameLaenge + extraLaenge + kommentarLaenge;
        // The kind from the Unix mode when the archive was made on Unix, else from the DOS folder bit and the name.
        let art = Eintragsart.Datei;
        const typ = (attribute >>> 16) & 0xF000;
        if (gemachtAuf === 3 && typ === 0xA000)
            art = Eintragsart.Verknuepfung;
        else if ((gemachtAuf === 3 && typ === 0x4000) || (attribute & 0x10) || name.endsWith('/'))
            art = Eintragsart.Ordner;
        else if (gemachtAuf === 3 && typ !== 0 && typ !== 0x8000)
            art = Eintragsart.Sonstiges;
        const verschluesselt = (flags & 1) !== 0;
        let inhalt = new Uint8Array(0);
        if (art === Eintragsart.Datei && !verschluesselt) {
            if (u32(lokal) !== 0x04034b50)
                throw new Zipfehler(`broken local header of ${name}`);
            const start = lokal + 30 + u16(lokal + 26) + u16(lokal + 28);
            pruefe(start + gepackt);
            const roh = bytes.subarray(start, start + gepackt);
            if (methode === 0)
                inhalt = roh.slice(0, grenzen.bytesJeEintrag + 1);
            else if (methode === 8)
                inhalt = await entpacke(roh, Math.min(grenzen.bytesJeEintrag, grenzen.bytesGesamt - gesamt) + 1, name);
            else
                throw new Zipfehler(`${name}: compression method ${methode} is not read`);
            // An entry read whole must be what was packed.
            if (inhalt.length <= Math.min(grenzen.bytesJeEintrag, grenzen.bytesGesamt - gesamt) &&
                (inhalt.length !== ungepackt || crc32(inhalt) !== pruefsumme))
                throw new Zipfehler(`${name}: CRC or size mismatch`);
        }
        gesamt += inhalt.length;
        yield { name, art, verschluesselt, bytes: inhalt };
        if (gesamt > grenzen.bytesGesamt)
            return;
    }
}

// Deflated bytes inflated, at most hoechstens of them.
async function entpacke(roh, hoechstens, name) {
    const leser = new Blob([roh]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const teile = [];
    let laenge = 0;
    try {
        while (laenge < hoechstens) {
            const { done, value } = await leser.read();
            if (done)
                break;
            teile.push(value);
            laenge += value.length;
        }
    } catch {
        throw new Zipfehler(`${name}: broken deflate data`);
    } finally {
        leser.cancel().catch(() => {});
    }
    const alles = new Uint8Array(Math.min(laenge, hoechstens));
    let o = 0;
    for (const t of teile) {
        const n = Math.min(t.length, alles.length - o);
        alles.set(t.subarray(0, n), o);
        o += n;
    }
    return alles;
}

export function istZipfehler(fehler) { return fehler instanceof Zipfehler; }

const CrcTabelle = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

// The CRC-32 of zip archives.
export function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const b of bytes)
        c = CrcTabelle[(c ^ b) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
}
