// Hostile level packs and two good ones, each with the verdict the player must read: the desktop's tests and the page's
// run the same packs and expect the same text. `node korpus.mjs FOLDER` writes them there with erwartet.txt
// (one line a pack: its file, a tab, the reason as the box shows it, or "installiert").
import { mkdirSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { baueZip } from '../../web/pruefen/zipbau.mjs';

const manifest = (kennung, ...dateien) => `[Paket]\nFormat=1\nKennung=${kennung}\nAnzahl=${dateien.length}\n` +
    dateien.map((d, i) => `[Level${i + 1}]\nDatei=${d}\n`).join('');
const level = '[2]\nLeft=100\ntop=300\n';
const kaputt = (grund) => `Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): ${grund}`;
const nurDateien = (name, was) => `Der Eintrag „${name}“ ist ${was}; ein Paket enthält nur Dateien.`;

// One level a.qv, its entry changed by anders, with more entries after it.
const mitA = (kennung, anders = {}, ...weitere) =>
    [{ name: 'paket.ini', bytes: manifest(kennung, 'a.qv') }, { name: 'a.qv', bytes: level, ...anders }, ...weitere];

export function paketkorpus() {
    return [
        ['gut', baueZip([...mitA('gut'), { name: 'a-sieg.txt', bytes: 'load a.qv\nstart\n' }]), 'installiert'],
        ['duene', baueZip([{ name: 'paket.ini', bytes: manifest('duene', 'Düne.qv') }, { name: 'Düne.qv', bytes: level }]), 'installiert'],
        ['ungenannt', baueZip(mitA('ungenannt', {}, { name: '04-stapel.qv', bytes: '[Level]\nBitmap=../../geheim.bmp\n' })),
            'Der Eintrag „04-stapel.qv“ ist kein Level der Beschreibung paket.ini, kein Bild und kein Skript eines ihrer Levels.'],
        ['bild-hinaus', baueZip(mitA('bild', { bytes: '[Level]\nBitmap=../../geheim.bmp\n' })), 'Das Bild des Levels „a.qv“ fehlt im Paket.'],
        ['bild-absolut', baueZip(mitA('bild', { bytes: '[Level]\nBitmap=/tmp/geheim.bmp\n' })), 'Das Bild des Levels „a.qv“ fehlt im Paket.'],
        ['ueberlappend', baueZip([{ name: 'paket.ini', bytes: manifest('ueber', 'a.qv', 'b.qv') },
            { name: 'a.qv', bytes: level, gespeichert: true, mehr: 10 }, { name: 'b.qv', bytes: level }]), kaputt('a.qv: overlaps another entry')],
        ['null-eintraege', baueZip(mitA('null'), { anzahl: 0 }), kaputt('the archive lists no entries')],
        ['abgeschnitten', baueZip(mitA('ab'), { abschneiden: 5 }), kaputt('the end record is cut off')],
        ['bzip2', baueZip(mitA('bz', { gespeichert: true, methode: 12 })), kaputt('a.qv: compression method 12 is not read')],
        ['fifo', baueZip(mitA('fifo', { modus: 0o010644 })), nurDateien('a.qv', 'ein Gerät, eine FIFO oder ein Socket')],
        ['verweis', baueZip(mitA('verweis', { bytes: '/etc/passwd', modus: 0o120777 })), nurDateien('a.qv', 'eine Verknüpfung')],
        ['ordner', baueZip(mitA('ordner', {}, { name: 'sub/', modus: 0o040755 })), nurDateien('sub/', 'ein Ordner oder liegt in einem')],
        ['lokal-name', baueZip(mitA('ln', { lokalName: 'b.qv' })), kaputt('a.qv: its local header disagrees with the central directory')],
        ['lokal-groesse', baueZip(mitA('lg', { lokalGroesse: 3 })), kaputt('a.qv: its local header disagrees with the central directory')],
        ['crc', baueZip(mitA('crc', { crc: 0x12345678 })), kaputt('a.qv: CRC or size mismatch')],
        ['rest-nach-deflate', baueZip(mitA('rest', { danach: 'xyz' })), kaputt('a.qv: broken deflate data')],
        ['verschluesselt', baueZip(mitA('geheim', { flags: 0x801 })), 'Der Eintrag „a.qv“ ist verschlüsselt.'],
        ['zu-viele', baueZip(mitA('viele'), { anzahl: 201 }), 'Das Paket hat mehr als 200 Einträge.'],
        ['zip64', baueZip(mitA('z64'), { anzahl: 0xFFFF }), kaputt('zip64 archives are not read')],
        ['hinaus', baueZip(mitA('hinaus', {}, { name: '../a.qv', bytes: level })), 'Der Eintrag „../a.qv“ will mit „..“ aus seinem Ordner hinaus.'],
        ['doppelt', baueZip(mitA('doppelt', {}, { name: 'a.qv', bytes: level })), 'Der Eintrag „a.qv“ steht zweimal im Paket.'],
        ['kein-utf8', baueZip(mitA('utf', {}, { name: Buffer.from('b\xff.qv', 'latin1'), bytes: level })),
            'Der Eintrag „b\\xff.qv“ hat einen Namen, den keine Leveldatei haben darf.'],
        ['steuerzeichen', baueZip(mitA('esc', {}, { name: 'b\x1b[31m.qv', bytes: level })),
            'Der Eintrag „b\x1b[31m.qv“ hat einen Namen, den keine Leveldatei haben darf.'],
    ].map(([name, bytes, erwartet]) => ({ datei: `${name}.qvpaket`, bytes, erwartet }));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const ordner = process.argv[2];
    mkdirSync(ordner, { recursive: true });
    const korpus = paketkorpus();
    for (const { datei, bytes } of korpus)
        writeFileSync(`${ordner}/${datei}`, bytes);
    writeFileSync(`${ordner}/erwartet.txt`, korpus.map(({ datei, erwartet }) => `${datei}\t${erwartet}\n`).join(''));
}
