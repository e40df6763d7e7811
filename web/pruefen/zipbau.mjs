// Zip archives made by hand for the page's tests: entries of any name and kind (a link, a folder), stored or deflated,
// that no tool of ours would write.
import { deflateRawSync } from 'node:zlib';

const tabelle = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const b of bytes)
        c = tabelle[(c ^ b) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
}

// eintraege: [{name, bytes (Buffer or string), modus (Unix mode, default a regular file 0o100644), gespeichert}].
export function baueZip(eintraege) {
    const lokal = [], zentral = [];
    let versatz = 0;
    for (const e of eintraege) {
        const name = Buffer.from(e.name);
        const roh = Buffer.from(e.bytes ?? '');
        const daten = e.gespeichert ? roh : deflateRawSync(roh);
        const methode = e.gespeichert ? 0 : 8;
        const kopf = Buffer.alloc(30);
        kopf.writeUInt32LE(0x04034b50, 0);
        kopf.writeUInt16LE(20, 4);
        kopf.writeUInt16LE(0x800, 6);
        kopf.writeUInt16LE(methode, 8);
        kopf.writeUInt32LE(crc32(roh), 14);
        kopf.writeUInt32LE(daten.length, 18);
        kopf.writeUInt32LE(roh.length, 22);
        kopf.writeUInt16LE(name.length, 26);
        const z = Buffer.alloc(46);
        z.writeUInt32LE(0x02014b50, 0);
        z.writeUInt16LE((3 << 8) | 20, 4); // made on Unix
        z.writeUInt16LE(20, 6);
        z.writeUInt16LE(0x800, 8);
        z.writeUInt16LE(methode, 10);
        z.writeUInt32LE(crc32(roh), 16);
        z.writeUInt32LE(daten.length, 20);
        z.writeUInt32LE(roh.length, 24);
        z.writeUInt16LE(name.length, 28);
        z.writeUInt32LE(((e.modus ?? 0o100644) << 16) >>> 0, 38);
        z.writeUInt32LE(versatz, 42);
        lokal.push(kopf, name, daten);
        zentral.push(z, name);
        versatz += kopf.length + name.length + daten.length;
    }
    const cd = Buffer.concat(zentral);
    const ende = Buffer.alloc(22);
    ende.writeUInt32LE(0x06054b50, 0);
    ende.writeUInt16LE(eintraege.length, 8);
    ende.writeUInt16LE(eintraege.length, 10);
    ende.writeUInt32LE(cd.length, 12);
    ende.writeUInt32LE(versatz, 16);
    return Buffer.concat([...lokal, cd, ende]);
}
