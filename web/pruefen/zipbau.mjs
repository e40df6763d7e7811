// Zip archives made by hand for the tests: entries of any name and kind (a link, a folder), stored or deflated, and
// headers that lie (another method, name or size in the local header, a count in the end record) that no tool of
// ours would write.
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

// eintraege: [{name, bytes (Buffer or string), modus (Unix mode, default a regular file 0o100644), gespeichert,
// and what lies: methode (the method both headers name), flags, crc, lokalName, lokalGroesse (the local header's
// unpacked size), mehr (bytes more in both headers' sizes than the entry has), danach (bytes after its data)}].
// archiv: {anzahl (the end record's count), abschneiden (bytes cut off the end)}.
export function baueZip(eintraege, archiv = {}) {
    const lokal = [], zentral = [];
    let versatz = 0;
    for (const e of eintraege) {
        const name = Buffer.from(e.name);
        const lokalName = Buffer.from(e.lokalName ?? e.name);
        const roh = Buffer.from(e.bytes ?? '');
        const daten = Buffer.concat([e.gespeichert ? roh : deflateRawSync(roh), Buffer.from(e.danach ?? '')]);
        const methode = e.methode ?? (e.gespeichert ? 0 : 8);
        const flags = e.flags ?? 0x800;
        const crc = e.crc ?? crc32(roh);
        const mehr = e.mehr ?? 0;
        const kopf = Buffer.alloc(30);
        kopf.writeUInt32LE(0x04034b50, 0);
        kopf.writeUInt16LE(20, 4);
        kopf.writeUInt16LE(flags, 6);
        kopf.writeUInt16LE(methode, 8);
        kopf.writeUInt32LE(crc, 14);
        kopf.writeUInt32LE(daten.length + mehr, 18);
        kopf.writeUInt32LE((e.lokalGroesse ?? roh.length) + mehr, 22);
        kopf.writeUInt16LE(lokalName.length, 26);
        const z = Buffer.alloc(46);
        z.writeUInt32LE(0x02014b50, 0);
        z.writeUInt16LE((3 << 8) | 20, 4); // made on Unix
        z.writeUInt16LE(20, 6);
        z.writeUInt16LE(flags, 8);
        z.writeUInt16LE(methode, 10);
        z.writeUInt32LE(crc, 16);
        z.writeUInt32LE(daten.length + mehr, 20);
        z.writeUInt32LE(roh.length + mehr, 24);
        z.writeUInt16LE(name.length, 28);
        z.writeUInt32LE(((e.modus ?? 0o100644) << 16) >>> 0, 38);
        z.writeUInt32LE(versatz, 42);
        lokal.push(kopf, lokalName, daten);
        zentral.push(z, name);
        versatz += kopf.length + lokalName.length + daten.length;
    }
    const cd = Buffer.concat(zentral);
    const ende = Buffer.alloc(22);
    ende.writeUInt32LE(0x06054b50, 0);
    ende.writeUInt16LE(archiv.anzahl ?? eintraege.length, 8);
    ende.writeUInt16LE(archiv.anzahl ?? eintraege.length, 10);
    ende.writeUInt32LE(cd.length, 12);
    ende.writeUInt32LE(versatz, 16);
    const alles = Buffer.concat([...lokal, cd, ende]);
    return alles.subarray(0, alles.length - (archiv.abschneiden ?? 0));
}
