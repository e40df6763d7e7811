// Pictures for docs/: the chooser's chapter of the days' levels, and a shared flight opened from its link.
//   node web/pruefen/bildschirmfotos-teilen.mjs build-web/site docs LINK
import { serviere, starteBrowser, neueSeite, warteBereit } from './browser.mjs';

const [site, ziel, link] = process.argv.slice(2);
if (!site || !ziel || !link) {
    console.error('usage: bildschirmfotos-teilen.mjs SITE FOLDER #flug=…');
    process.exit(2);
}
const server = await serviere(site);
const browser = await starteBrowser();
try {
    const { seite } = await neueSeite(browser.kontext);
    await seite.setViewportSize({ width: 750, height: 563 });
    await seite.goto(server.url);
    await warteBereit(seite);
    await seite.keyboard.press('Control+l');
    await seite.waitForSelector('dialog#levelwahl[open] section.tage');
    // Today's and yesterday's levels made, the others still waiting.
    await seite.waitForFunction(() => [...document.querySelectorAll('#levelwahl section.tage .kachel')].slice(0, 2)
        .every((k) => k.dataset.level?.startsWith('/daten/tage/')), null, { timeout: 240000 });
    await seite.waitForFunction(() => [...document.querySelectorAll('#levelwahl section.tage img')].every((b) => b.complete));
    await seite.screenshot({ path: `${ziel}/web-tagesflug.png` });
    await seite.keyboard.press('Escape');
    await seite.goto(`${server.url}index.html${link}`);
    await seite.waitForSelector('dialog#fluglink[open]', { timeout: 60000 });
    await seite.screenshot({ path: `${ziel}/web-fluglink.png` });
} finally {
    await browser.schliesse();
    await server.schliesse();
}
