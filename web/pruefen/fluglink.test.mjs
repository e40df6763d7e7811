// Flights shared as links, in Debian's headless Chromium: 01-weite's winning flight opened from "#flug=…" is
// replayed to the open win window; the same link with one character of its payload changed never shows a win,
// but the damaged-link message or the result the rules give the flight it now holds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { Chromium, serviere, starteBrowser, neueSeite, warteBereit } from './browser.mjs';

const site = process.env.QUORVEL_SITE;
const fehlt = !site || !existsSync(`${site}/index.html`) ? `no web build: ${site ?? 'QUORVEL_SITE'} has no index.html`
    : !existsSync(Chromium) ? `no Chromium at ${Chromium}` : null;

let server, browser, link;
before(async () => {
    if (fehlt)
        return;
    server = await serviere(site);
    browser = await starteBrowser();
    // The link as the page itself makes it from the shipped winning script.
    const { seite } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    link = await seite.evaluate(async () => {
        await window.quorvel.levels.holeGeliefert('01-weite');
        return window.quorvel.kern.text('qv_link_aus_skript', ['string', 'string'], ['/levels/01-weite-sieg.txt', '']);
    });
    await seite.close();
});
after(async () => {
    await browser?.schliesse();
    await server?.schliesse();
});

test('?tempo=8#flug=… of 01-weite\'s winning flight reaches the open win window', { skip: fehlt ?? false }, async () => {
    assert.match(link, /^#flug=[A-Za-z0-9_-]+$/);
    assert.ok(link.length <= 1000, `${link.length} characters`);
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(`${server.url}index.html?tempo=8${link}`);
    await warteBereit(seite);
    await seite.waitForSelector('body[data-fluglink="gewonnen"]', { timeout: 30000 });
    await seite.waitForSelector('dialog#gewinnfenster[open]', { timeout: 60000 });
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('a link with one payload character changed never shows a win', { skip: fehlt ?? false }, async () => {
    const laenge = '#flug='.length;
    // Characters in the level's name, its hash, and the deflated keys.
    for (const stelle of [laenge + 4, laenge + 16, Math.floor((laenge + link.length) / 2), link.length - 3]) {
        const anders = link.slice(0, stelle) + (link[stelle] === 'A' ? 'B' : 'A') + link.slice(stelle + 1);
        const { seite } = await neueSeite(browser.kontext);
        await seite.goto(`${server.url}index.html?tempo=8${anders}`);
        await warteBereit(seite);
        await seite.waitForSelector('dialog#box[open], body[data-fluglink]', { timeout: 30000 });
        const ergebnis = await seite.evaluate(() => document.body.dataset.fluglink ?? null);
        if (ergebnis === null) {
            const text = await seite.locator('dialog#box .text').textContent();
            assert.match(text, /beschädigt|geändert|gibt es hier nicht|anderen Version/, `position ${stelle}: ${text}`);
        } else {
            // The rules' own result of the flight the link now holds, which is no win; watched a while, none shows.
            assert.notEqual(ergebnis, 'gewonnen', `position ${stelle}`);
            assert.match(await seite.locator('#hinweis').textContent(), /Verloren|Abgebrochen/);
            await seite.waitForTimeout(5000);
        }
        assert.equal(await seite.locator('dialog#gewinnfenster[open]').count(), 0, `position ${stelle}`);
        await seite.close();
    }
});

test('the chooser\'s first chapter "Tagesflug": today\'s level made in a worker while it is open, then chosen', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    await seite.keyboard.press('Control+l');
    const tage = seite.locator('dialog#levelwahl[open] section.kapitel.tage');
    await tage.waitFor();
    assert.equal(await tage.locator('h3 > span:first-child').textContent(), 'Tagesflug');
    assert.equal(await tage.locator('.kachel').count(), 8);
    // Today's tile becomes a level of its own once the worker has made and proven it.
    const heute = tage.locator('.kachel').first();
    await seite.waitForFunction(() => document.querySelector('#levelwahl section.tage .kachel')?.dataset.level?.startsWith('/daten/tage/'),
        null, { timeout: 120000 });
    assert.match(await heute.locator('.name').textContent(), /^Tagesflug \d\d\.\d\d\.\d{4}$/);
    // Not won yet: the time the first medal with a time asks for (the autopilot's par is known).
    assert.match(await heute.locator('.par').textContent(), /^(Autopilot|Gold|Silber) bis \d+,\d\d s$/);
    const dauer = await seite.evaluate(() => performance.getEntriesByType('measure').find((m) => m.name.startsWith('quorvel-tagesflug-'))?.duration);
    console.log(`today's level made and proven in the page's worker in ${Math.round(dauer)} ms`);
    await heute.click();
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1'));
    assert.deepEqual(fehler, []);
    await seite.close();
});
