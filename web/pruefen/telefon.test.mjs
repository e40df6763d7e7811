// The page on a phone (Chromium's mobile emulation, touch only, upright and across) and the desktop's flow: the whole
// client area and every dialog inside the viewport, no sideways scrolling, the touch controls named and large enough,
// a level won by touches alone whose record the rules replay to the same win, the panel after it; on a desktop
// viewport a tile starts its level, F1 opens the help, "Größe" offers only what fits.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Chromium, serviere, starteBrowser, neueSeite, warteBereit, felder } from './browser.mjs';

const site = process.env.QUORVEL_SITE;
const fehlt = !site || !existsSync(`${site}/index.html`) ? `no web build: ${site ?? 'QUORVEL_SITE'} has no index.html`
    : !existsSync(Chromium) ? `no Chromium at ${Chromium}` : null;
const quellen = process.env.QUORVEL_QUELLEN ?? join(dirname(fileURLToPath(import.meta.url)), '../..');

const Telefone = [{ name: 'upright', width: 390, height: 844 }, { name: 'across', width: 844, height: 390 }];

let server = null;
const browser = new Map();
async function geraet(art) {
    server ??= await serviere(site);
    if (!browser.has(art.name))
        browser.set(art.name, await starteBrowser(art.width ? {
            viewport: { width: art.width, height: art.height }, isMobile: true, hasTouch: true, deviceScaleFactor: 3,
        } : {}));
    return browser.get(art.name).kontext;
}
after(async () => {
    for (const b of browser.values())
        await b.schliesse();
    await server?.schliesse();
});

// Whether a rectangle lies inside the viewport (CSS pixels, half a pixel of rounding allowed).
async function imBild(seite, rechteck, was) {
    const { b, h } = await seite.evaluate(() => ({ b: innerWidth, h: innerHeight }));
    assert.ok(rechteck.x >= -0.5 && rechteck.y >= -0.5 && rechteck.x + rechteck.width <= b + 0.5 && rechteck.y + rechteck.height <= h + 0.5,
        `${was} inside the ${b} x ${h} viewport: ${JSON.stringify(rechteck)}`);
}
async function keinQuerscrollen(seite) {
    const { breite, sicht } = await seite.evaluate(() => ({ breite: document.documentElement.scrollWidth, sicht: innerWidth }));
    assert.ok(breite <= sicht, `no sideways scrolling: the page is ${breite} px wide in ${sicht}`);
}
function flaeche(seite) {
    return seite.evaluate(() => {
        const r = window.quorvel.passform.rechteck();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
}

for (const telefon of Telefone) {
    test(`${telefon.name} phone: ?level=01-weite shows the whole client area, named touch controls, dialogs that fit`,
        { skip: fehlt ?? false }, async () => {
            const { seite, fehler } = await neueSeite(await geraet(telefon));
            await seite.goto(`${server.url}index.html?level=01-weite`);
            await warteBereit(seite);
            await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
            const r = await flaeche(seite);
            await imBild(seite, r, 'the client area');
            // Playfield and status bar in the game's proportions, as large as fits beside the controls.
            assert.ok(Math.abs(r.width / r.height - 750 / 541) < 0.01, `proportions ${r.width} x ${r.height}`);
            assert.ok(r.width >= (telefon.width < telefon.height ? 380 : 480), `large enough: ${r.width}`);
            await keinQuerscrollen(seite);
            for (const name of ['Links', 'Schub', 'Rechts']) {
                const knopf = seite.getByRole('button', { name, exact: true });
                assert.equal(await knopf.count(), 1, name);
                const k = await knopf.boundingBox();
                assert.ok(k.width >= 48 && k.height >= 48, `${name} is ${k.width} x ${k.height}`);
                await imBild(seite, k, name);
            }
            await seite.waitForTimeout(300);
            assert.deepEqual(fehler, []);
            // The chooser, opened by taps, fits and scrolls inside itself.
            await seite.goto(server.url);
            await warteBereit(seite);
            await seite.locator('#Spiel1 > button').tap();
            await seite.locator('#Levelladen1').tap();
            await seite.waitForSelector('dialog#levelwahl[open] .kachel');
            await imBild(seite, await seite.locator('dialog#levelwahl').boundingBox(), 'the level chooser');
            await keinQuerscrollen(seite);
            await seite.locator('dialog#levelwahl button[value="abbrechen"]').tap();
            // The menus too.
            await seite.locator('#Extras > button').tap();
            await imBild(seite, await seite.locator('#Extras > .liste-menue').boundingBox(), 'the menu Extras');
            await seite.waitForTimeout(300);
            assert.deepEqual(fehler, []);
            await seite.close();
        });

    test(`${telefon.name} phone: ?ansehen=01-weite&tempo=8 ends in a win window inside the viewport`, { skip: fehlt ?? false }, async () => {
        const { seite, fehler } = await neueSeite(await geraet(telefon));
        await seite.goto(`${server.url}index.html?ansehen=01-weite&tempo=8`);
        await warteBereit(seite);
        await seite.waitForSelector('dialog#gewinnfenster[open]', { timeout: 60000 });
        await imBild(seite, await seite.locator('dialog#gewinnfenster').boundingBox(), 'the win window');
        await keinQuerscrollen(seite);
        assert.deepEqual(fehler, []);
        await seite.close();
    });
}

// The committed winning script's keys, one entry a tick after "start": '', 'L', 'LU', ...
function skriptTasten(text) {
    const tasten = [];
    let gestartet = false;
    for (const zeile of text.split('\n')) {
        const w = zeile.trim().split(/\s+/);
        if (w[0] === 'start')
            gestartet = true;
        else if (w[0] === 'tick' && gestartet)
            for (let i = 0; i < Number(w[1]); ++i)
                tasten.push((w[2] ?? '-') === '-' ? '' : [...w[2]].sort().join(''));
    }
    return tasten;
}

test('upright phone: 01-weite won by touches alone, recorded, its record replayed by the rules to the same win; ' +
    '"Nächstes Level" by a tap', { skip: fehlt ?? false }, async () => {
    const kontext = await geraet(Telefone[0]);
    const { seite, fehler } = await neueSeite(kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    // The game's timer is driven by the test: one tick after the touches of that tick, as the script has them.
    await seite.evaluate(() => { window.quorvel.starteUhr = () => {}; });
    await seite.locator('#Spiel1 > button').tap();
    await seite.locator('#Levelladen1').tap();
    await seite.locator('dialog#levelwahl .kachel[data-level="01-weite"]').tap();
    await seite.waitForFunction((f) => window.quorvel.kern.feld(f) === 1, (await felder(seite)).TimerAn); // the tile started the level

    // Two fingers at once, real touches through the browser: lift and right held together move the taxi up and right.
    const cdp = await kontext.newCDPSession(seite);
    const mitte = async (name) => {
        const k = await seite.getByRole('button', { name, exact: true }).boundingBox();
        return { x: k.x + k.width / 2, y: k.y + k.height / 2 };
    };
    const schub = { ...(await mitte('Schub')), id: 1 }, rechts = { ...(await mitte('Rechts')), id: 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [schub] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [schub, rechts] });
    assert.equal(await seite.locator('#steuerung .gedrueckt').count(), 2);
    const vorher = await seite.evaluate(() => [...window.quorvel.kern.stand().werte.slice(0, 2)]);
    await seite.evaluate(async () => {
        for (let i = 0; i < 10; ++i) {
            window.quorvel.kern.takt();
            await window.quorvel.nachSchritt();
        }
    });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(await seite.locator('#steuerung .gedrueckt').count(), 0);
    const nachher = await seite.evaluate(() => [...window.quorvel.kern.stand().werte.slice(0, 2)]);
    assert.ok(nachher[0] > vorher[0] && nachher[1] < vorher[1], `the taxi went up and right: ${vorher} -> ${nachher}`);
    // That flight broken off by touch ("Ende"), the level again from the start: the panel's "Nochmal".
    await seite.locator('#TippEnde').tap();
    await seite.locator('#weiterleiste #Nochmal').waitFor({ state: 'visible' });
    assert.match(await seite.locator('#weiterleiste .text').textContent(), /abgebrochen/);
    await seite.locator('#weiterleiste #Nochmal').tap();
    await seite.waitForFunction((f) => window.quorvel.kern.feld(f) === 1, (await felder(seite)).TimerAn);

    // The winning flight, by touchstart and touchend on the three buttons before each tick (fingers put down and
    // lifted one at a time, each its own identifier), as the committed winning script presses the keys.
    const tasten = skriptTasten(readFileSync(join(quellen, 'levels/01-weite-sieg.txt'), 'utf8'));
    await seite.evaluate(async (tasten) => {
        const knoepfe = { L: 'TasteLinks', R: 'TasteRechts', U: 'TasteSchub' };
        const gehalten = new Map();
        const beruehre = (art, taste, finger) => {
            const ziel = document.getElementById(knoepfe[taste]);
            const r = ziel.getBoundingClientRect();
            const t = new Touch({ identifier: finger, target: ziel, clientX: r.x + r.width / 2, clientY: r.y + r.height / 2 });
            const hier = art === 'touchend' ? [] : [t];
            ziel.dispatchEvent(new TouchEvent(art, { bubbles: true, cancelable: true, changedTouches: [t], touches: hier, targetTouches: hier }));
        };
        let finger = 0;
        for (const jetzt of tasten) {
            for (const taste of [...gehalten.keys()])
                if (!jetzt.includes(taste)) {
                    const f = gehalten.get(taste);
                    gehalten.delete(taste);
                    beruehre('touchend', taste, f.identifier);
                }
            for (const taste of jetzt)
                if (!gehalten.has(taste)) {
                    gehalten.set(taste, { identifier: ++finger });
                    beruehre('touchstart', taste, finger);
                }
            window.quorvel.kern.takt();
            await window.quorvel.nachSchritt();
        }
        for (const [taste, f] of gehalten)
            beruehre('touchend', taste, f.identifier);
    }, tasten);

    await seite.waitForSelector('dialog#gewinnfenster[open]', { timeout: 5000 });
    await imBild(seite, await seite.locator('dialog#gewinnfenster').boundingBox(), 'the win window');
    // The record: a win in the script's ticks, checked by the rules (a best counts only so), and the same
    // keys tick by tick as the committed script.
    await seite.waitForFunction(() => window.quorvel.kern.fluege().length === 2, null, { timeout: 10000 }); // and the one broken off
    const flug = await seite.evaluate(() => {
        const f = window.quorvel.kern.fluege()[0];
        return { ...f, text: new TextDecoder().decode(window.quorvel.kern.lies(f.datei)), beste: window.quorvel.kern.bestleistungen() };
    });
    assert.equal(flug.ausgang, 'gewonnen');
    assert.equal(flug.takte, tasten.length, 'the game took the script\'s ticks');
    assert.ok(flug.geld > 0, `money: ${flug.geld}`);
    assert.equal(flug.geprueft, true, 'the rules replayed the record to the same win');
    assert.equal(flug.beste.length, 1);
    assert.deepEqual(skriptTasten(flug.text), tasten);

    // The panel over the playfield: "Nächstes Level" tapped starts the campaign's next level.
    const naechstes = seite.locator('#weiterleiste #NaechstesLevel');
    await naechstes.waitFor({ state: 'visible', timeout: 10000 });
    await imBild(seite, await seite.locator('#weiterleiste').boundingBox(), 'the panel');
    await naechstes.tap();
    await seite.waitForFunction(() => window.quorvel.weg?.pfad === '/levels/09-hafen.qv' && window.quorvel.weg.laeuft);
    assert.equal(await seite.locator('dialog#gewinnfenster[open]').count(), 0);
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('desktop: a tile starts its level, F1 opens the help, "Größe" offers only what fits', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(await geraet({ name: 'desktop' }));
    await seite.setViewportSize({ width: 1280, height: 800 });
    await seite.goto(server.url);
    await warteBereit(seite);
    // A fresh account: 1x, painted straight, no touch controls.
    assert.deepEqual(await flaeche(seite), { x: 0, y: 22, width: 750, height: 541 }); // under the menu bar
    assert.equal(await seite.locator('#steuerung').isVisible(), false);
    await seite.locator('#Spiel1 > button').click();
    await seite.locator('#Levelladen1').click();
    await seite.locator('dialog#levelwahl .kachel[data-level="02-stadt"]').click();
    await seite.waitForFunction((f) => window.quorvel.kern.feld(f) === 1, (await felder(seite)).TimerAn);
    await seite.keyboard.press('F1');
    await seite.waitForSelector('dialog#hilfe[open]');
    assert.match(await seite.locator('dialog#hilfe').textContent(), /Pfeil hoch.*Strg\+S/s);
    await seite.keyboard.press('Escape');

    // 2x (1500 x 1082) does not fit 1280 x 800: 1x and "Passend" only; "Passend" the largest that fits.
    const angeboten = () => seite.evaluate(() => ['Zoom1', 'Zoom2', 'Zoom3', 'Zoom4', 'ZoomPassend']
        .filter((n) => !document.getElementById(n).parentElement.hidden));
    assert.deepEqual(await angeboten(), ['Zoom1', 'ZoomPassend']);
    await seite.evaluate(() => window.quorvel.setzeGroesse(0, true));
    const passend = await flaeche(seite);
    assert.ok(passend.height <= 800 - 21 && passend.height > 770, `Passend: ${JSON.stringify(passend)}`);
    await keinQuerscrollen(seite);
    await seite.setViewportSize({ width: 1600, height: 1200 });
    await seite.waitForFunction(() => !document.getElementById('Zoom2').parentElement.hidden);
    assert.deepEqual(await angeboten(), ['Zoom1', 'Zoom2', 'ZoomPassend']);
    assert.deepEqual(fehler, []);
    await seite.close();
});

// Drawing only what changed leaves the picture that drawing everything gives, on the 1x canvas and, at a size
// that is no whole multiple, on the sharp canvas (the 1x picture enlarged by whole pixels).
test('drawing only what changed equals drawing everything, at 1x and sharp', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(await geraet({ name: 'desktop' }));
    await seite.setViewportSize({ width: 1280, height: 800 });
    await seite.goto(`${server.url}index.html?ansehen=07-hoehle&tempo=8`);
    await warteBereit(seite);
    await seite.evaluate(() => window.quorvel.setzeGroesse(0, true)); // Passend: 1.43, drawn at 2x, smoothed down
    await seite.waitForFunction((f) => window.quorvel.kern.feld(f) > 300, (await felder(seite)).Takte, { timeout: 60000 });
    const bilder = await seite.evaluate(() => {
        const q = window.quorvel;
        q.starteUhr = () => {};
        q.halteUhr();
        const summe = (canvas) => {
            const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let h = 0;
            for (let i = 0; i < d.length; ++i)
                h = (Math.imul(h, 31) + d[i]) | 0;
            return h;
        };
        const schaerfe = document.getElementById('schaerfe');
        const vorher = [summe(q.canvas), summe(schaerfe), schaerfe.width];
        q.zeichner.zeige(q.kern.stand(), true);
        return { vorher, nachher: [summe(q.canvas), summe(schaerfe), schaerfe.width] };
    });
    assert.equal(bilder.vorher[2], 1500, 'the sharp canvas at 2x');
    assert.deepEqual(bilder.vorher, bilder.nachher);
    assert.deepEqual(fehler, []);
    await seite.close();
});
