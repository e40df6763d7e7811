// Pictures of the page for docs/: a level in flight, the level chooser, the win window; a phone upright and across
// with the touch controls, in flight.
//   node web/pruefen/bildschirmfotos.mjs build-web/site docs
import { serviere, starteBrowser, neueSeite, warteBereit, felder } from './browser.mjs';

const [site, ziel] = process.argv.slice(2);
if (!site || !ziel) {
    console.error('usage: bildschirmfotos.mjs SITE FOLDER');
    process.exit(2);
}
const server = await serviere(site);
const browser = await starteBrowser();
try {
    const { seite } = await neueSeite(browser.kontext);
    await seite.setViewportSize({ width: 750, height: 563 });
    await seite.goto(`${server.url}index.html?ansehen=07-hoehle&tempo=4`);
    await warteBereit(seite);
    await seite.waitForFunction((f) => window.quorvel.kern.feld(f) > 60, (await felder(seite)).Takte, { timeout: 60000 });
    await seite.screenshot({ path: `${ziel}/web-flug.png` });
    await seite.keyboard.press('Escape');
    await seite.locator('#Spiel1 > button').click();
    await seite.locator('#Levelladen1').click();
    await seite.waitForSelector('dialog#levelwahl[open] .kachel');
    // With every par flight checked and the visible tiles' pictures there.
    await seite.waitForFunction(() => !document.querySelector('#levelwahl .kapitelliste[aria-busy]') &&
        [...document.querySelectorAll('#levelwahl img')].filter((b) => b.getBoundingClientRect().top < innerHeight).every((b) => b.complete),
        null, { timeout: 60000 });
    await seite.setViewportSize({ width: 750, height: 563 });
    await seite.screenshot({ path: `${ziel}/web-levelwahl.png` });
    await seite.keyboard.press('Escape');
    await seite.goto(`${server.url}index.html?ansehen=01-weite&tempo=8`);
    await seite.waitForSelector('dialog#gewinnfenster[open]', { timeout: 60000 });
    await seite.waitForTimeout(2500);
    await seite.screenshot({ path: `${ziel}/web-gewonnen.png` });
} finally {
    await browser.schliesse();
}
try {
    for (const [name, width, height] of [['hochkant', 390, 844], ['quer', 844, 390]]) {
        const telefon = await starteBrowser({ viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
        try {
            const { seite } = await neueSeite(telefon.kontext);
            await seite.goto(`${server.url}index.html?ansehen=07-hoehle&tempo=4`);
            await warteBereit(seite);
            await seite.waitForFunction((f) => window.quorvel.kern.feld(f) > 60, (await felder(seite)).Takte, { timeout: 60000 });
            await seite.evaluate(() => { document.getElementById('hinweis').hidden = true; });
            await seite.screenshot({ path: `${ziel}/web-telefon-${name}.png` });
        } finally {
            await telefon.schliesse();
        }
    }
} finally {
    await server.schliesse();
}
