// The page's memory for a level pack of some 100 MB (five levels, each with a picture of 19.9 MiB that does not
// compress): the module's heap (HEAP8.length, which never shrinks) before and after the install, in headless Chromium.
//   node web/pruefen/paket_messen.mjs build-web/site
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { tmpdir } from 'node:os';
import { baueZip } from './zipbau.mjs';
import { serviere, starteBrowser, neueSeite, warteBereit } from './browser.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: paket_messen.mjs SITE');
    process.exit(2);
}
const n = 5, bild = Math.floor(19.9 * (1 << 20));
const eintraege = [{ name: 'paket.ini', bytes: `[Paket]\nFormat=1\nKennung=gross\nAnzahl=${n}\n` +
    Array.from({ length: n }, (_, i) => `[Level${i + 1}]\nDatei=l${i}.qv\n`).join('') }];
for (let i = 0; i < n; ++i)
    eintraege.push({ name: `l${i}.qv`, bytes: `[Level]\nBitmap=b${i}.bmp\n` }, { name: `b${i}.bmp`, bytes: randomBytes(bild), gespeichert: true });
const ordner = mkdtempSync(`${tmpdir()}/quorvel-paketmessen-`);
const datei = `${ordner}/gross.qvpaket`;
const zip = baueZip(eintraege);
writeFileSync(datei, zip);
const server = await serviere(site);
const browser = await starteBrowser();
try {
    const { seite } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    const heap = () => seite.evaluate(() => window.quorvel.kern.m.HEAP8.length);
    const vorher = await heap();
    await seite.keyboard.press('Control+l');
    await seite.locator('dialog#levelwahl[open]').waitFor();
    const start = Date.now();
    await seite.locator('#dateiwahl').setInputFiles(datei);
    await seite.waitForSelector('dialog#box[open]', { timeout: 120000 });
    const sekunden = (Date.now() - start) / 1000;
    const text = await seite.locator('dialog#box .text').textContent();
    const nachher = await heap();
    const mb = (b) => (b / 1e6).toFixed(1);
    console.log(`pack file ${mb(zip.length)} MB, unpacked ${mb(n * bild)} MB: ${text}`);
    console.log(`wasm heap ${mb(vorher)} MB before, ${mb(nachher)} MB after (+${mb(nachher - vorher)} MB), ${sekunden.toFixed(1)} s`);
} finally {
    await browser.schliesse();
    await server.schliesse();
    rmSync(ordner, { recursive: true, force: true });
}
