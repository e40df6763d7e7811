// The built page in Debian's headless Chromium: it loads without a console error, watches a winning flight to the
// win window, flies the taxi by the arrow keys, keeps a recorded game over a reload, plays offline after the first
// visit. QUORVEL_SITE names the site (build-web/site); without it or without Chromium the tests are skipped.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { Chromium, serviere, starteBrowser, neueSeite, warteBereit, stand, felder } from './browser.mjs';

const site = process.env.QUORVEL_SITE;
const fehlt = !site || !existsSync(`${site}/index.html`) ? `no web build: ${site ?? 'QUORVEL_SITE'} has no index.html`
    : !existsSync(Chromium) ? `no Chromium at ${Chromium}` : null;
if (fehlt)
    console.log(fehlt);


let server, browser;
before(async () => {
    if (fehlt)
        return;
    server = await serviere(site);
    browser = await starteBrowser();
});
after(async () => {
    await browser?.schliesse();
    await server?.schliesse();
});

test('the page loads and draws without a console error', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    // The menu bar has the desktop's captions; only "Level laden", "Beenden" and "Über...." are enabled.
    assert.deepEqual(await seite.locator('#menueleiste > .menue > button').allTextContents(), ['Spiel', 'Info', 'Extras']);
    for (const [name, an] of [['Levelladen1', true], ['Spielstarten1', false], ['Spielabbrechen1', false], ['Pause1', false],
        ['Fortsetzen1', false], ['Beenden1', true], ['ber1', true]])
        assert.equal(await seite.locator(`#${name}`).isEnabled(), an, name);
    const s = await stand(seite);
    assert.deepEqual(s.texte, ['Leben: 3', 'Geschwindigkeit: ', 'Dauer: 0', 'Geld: 0']);
    // The status bar is drawn: silver under the texts.
    const pixel = await seite.evaluate(() => [...document.getElementById('spielfeld').getContext('2d').getImageData(2, 505, 1, 1).data]);
    assert.deepEqual(pixel, [192, 192, 192, 255]);
    await seite.waitForTimeout(300);
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('?ansehen=01-weite&tempo=8 watches the winning flight to the open win window', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(`${server.url}index.html?ansehen=01-weite&tempo=8`);
    await warteBereit(seite);
    await seite.waitForSelector('dialog#gewinnfenster[open]', { timeout: 60000 });
    // The watched game was not recorded, and the win window's colour swing runs.
    assert.equal(await seite.evaluate(() => window.quorvel.kern.fluege().length), 0);
    const farbe = await seite.evaluate(() => window.quorvel.kern.gewinnFarbe());
    await seite.waitForFunction((vorher) => window.quorvel.kern.gewinnFarbe() !== vorher, farbe, { timeout: 3000 });
    // A click closes it.
    await seite.locator('dialog#gewinnfenster canvas').click();
    assert.equal(await seite.locator('dialog#gewinnfenster[open]').count(), 0);
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('a key press moves the taxi', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(`${server.url}index.html?level=01-weite`);
    await warteBereit(seite);
    // The fields of the visible state, as the module hands them to the page.
    const { TaxiLeft, TaxiTop, TimerAn } = await seite.evaluate(() => window.quorvel.kern.tabellen.felder);
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
    await seite.keyboard.press('Control+s');
    await seite.waitForFunction((f) => window.quorvel.kern.stand().werte[f] === 1, TimerAn);
    const vorher = await stand(seite);
    await seite.keyboard.down('ArrowRight');
    await seite.keyboard.down('ArrowUp');
    await seite.waitForTimeout(600);
    await seite.keyboard.up('ArrowRight');
    await seite.keyboard.up('ArrowUp');
    const nachher = await stand(seite);
    assert.ok(nachher.werte[TaxiLeft] > vorher.werte[TaxiLeft] + 3, `the taxi went right: ${vorher.werte[TaxiLeft]} -> ${nachher.werte[TaxiLeft]}`);
    assert.ok(nachher.werte[TaxiTop] < 4, `the taxi rose: top ${nachher.werte[TaxiTop]}`);
    // Without a key it only falls, straight down.
    await seite.keyboard.press('Control+a');
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('a recorded game is still listed after a reload', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(`${server.url}index.html?level=02-stadt`);
    await warteBereit(seite);
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
    const vorher = await seite.evaluate(async () => {
        await window.quorvel.kern.datenBereit;
        return window.quorvel.kern.fluege().length;
    });
    await seite.keyboard.press('Control+s');
    await seite.waitForTimeout(400);
    await seite.keyboard.press('Control+a');
    // Written a moment after the game's end, then kept in IndexedDB.
    await seite.waitForFunction((n) => window.quorvel.kern.fluege().length === n + 1, vorher);
    await seite.waitForFunction(() => !window.quorvel.speicherUhr);
    await seite.waitForTimeout(300);
    await seite.reload();
    await warteBereit(seite);
    await seite.locator('#Extras > button').click();
    await seite.locator('#LetzteFluege').click();
    const zeilen = seite.locator('dialog#flugliste[open] tbody tr');
    assert.equal(await zeilen.count(), vorher + 1);
    const erste = await zeilen.first().locator('td').allTextContents();
    assert.equal(erste[1], '02-stadt.qv');
    assert.equal(erste[2], 'abgebrochen');
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('after the first visit the page plays offline', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    await seite.evaluate(() => navigator.serviceWorker.ready);
    await seite.waitForFunction(async () => (await caches.keys()).length > 0 &&
        (await (await caches.open((await caches.keys())[0])).keys()).length > 40);
    await browser.kontext.setOffline(true);
    try {
        await seite.goto(`${server.url}index.html?level=01-weite`);
        await warteBereit(seite);
        await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
    } finally {
        await browser.kontext.setOffline(false);
    }
    assert.deepEqual(fehler, []);
    await seite.close();
});

// The canvas against the desktop window: the same script's steps played in both, the desktop's client area drawn
// offscreen by quorvel-spielbild. Every pixel must be the same, except inside the status bar's texts, where the
// two text renderers may smooth the glyphs' edges differently (counted and reported).
const spielbild = process.env.QUORVEL_SPIELBILD;
const quellen = process.env.QUORVEL_QUELLEN;
const ohneDesktop = fehlt ?? (!spielbild || !existsSync(spielbild) ? 'no desktop picture program (QUORVEL_SPIELBILD)' : null);
const Texte = [10, 510, 450, 28]; // x, y, width, height: where the status texts stand

for (const [level, perioden] of [['04-stapel', 1], ['04-stapel', 260], ['01-weite', 400]]) {
    test(`the canvas equals the desktop's picture: ${level}, ${perioden} periods`, { skip: ohneDesktop ?? false }, async () => {
        const { execFileSync } = await import('node:child_process');
        const { mkdtempSync, readFileSync, rmSync } = await import('node:fs');
        const { tmpdir } = await import('node:os');
        const ordner = mkdtempSync(`${tmpdir()}/quorvel-spielbild-`);
        const png = `${ordner}/desktop.png`;
        execFileSync(spielbild, [`${quellen}/levels/${level}-sieg.txt`, String(perioden), png],
            { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
        const desktop = `data:image/png;base64,${readFileSync(png).toString('base64')}`;
        rmSync(ordner, { recursive: true, force: true });

        const { seite, fehler } = await neueSeite(browser.kontext);
        await seite.goto(`${server.url}index.html?level=${level}`);
        await warteBereit(seite);
        await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
        const ergebnis = await seite.evaluate(async ([skript, n, desktopUrl, texte, takteFeld]) => {
            const q = window.quorvel;
            await q.seheAn(skript, 1);
            q.halteUhr();
            q.blockiert = true;
            for (let i = 0; i < n; ++i) {
                q.kern.schaueWeiter();
                q.kern.nimmEreignisse();
            }
            q.zeichner.zeige(q.kern.stand(), true);
            const spiel = document.getElementById('spielfeld').getContext('2d').getImageData(0, 0, 750, 541).data;
            const bild = new Image();
            bild.src = desktopUrl;
            await bild.decode();
            const c = new OffscreenCanvas(750, 541);
            const ctx = c.getContext('2d');
            ctx.drawImage(bild, 0, 0);
            const soll = ctx.getImageData(0, 0, 750, 541).data;
            let inTexten = 0;
            const ausserhalb = [];
            for (let y = 0; y < 541; ++y)
                for (let x = 0; x < 750; ++x) {
                    const i = 4 * (y * 750 + x);
                    if (spiel[i] === soll[i] && spiel[i + 1] === soll[i + 1] && spiel[i + 2] === soll[i + 2])
                        continue;
                    if (x >= texte[0] && x < texte[0] + texte[2] && y >= texte[1] && y < texte[1] + texte[3])
                        ++inTexten;
                    else if (ausserhalb.length < 20)
                        ausserhalb.push(`(${x},${y}) page ${spiel[i]},${spiel[i + 1]},${spiel[i + 2]} desktop ${soll[i]},${soll[i + 1]},${soll[i + 2]}`);
                }
            return { inTexten, ausserhalb, takte: q.kern.stand().werte[takteFeld] };
        }, [`/levels/${level}-sieg.txt`, perioden, desktop, Texte, (await felder(seite)).Takte]);
        console.log(`${level} after ${perioden} periods: ${ergebnis.inTexten} pixels differ inside the status texts, ` +
            `${ergebnis.ausserhalb.length} elsewhere`);
        assert.deepEqual(ergebnis.ausserhalb, []);
        assert.deepEqual(fehler, []);
        await seite.close();
    });
}

test('an own level comes in with its picture; a damaged bitmap is refused by our own check', { skip: fehlt ?? false }, async () => {
    const { readFileSync } = await import('node:fs');
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    const level = readFileSync(`${site}/levels/04-stapel.qv`, 'latin1').replace('04-stapel.bmp', 'eigen.bmp');
    const bild = readFileSync(`${site}/levels/04-stapel.bmp`);
    // The picture first: the level's file list names both, in any order.
    await seite.locator('#Spiel1 > button').click();
    await seite.locator('#Levelladen1').click();
    await seite.locator('#dateiwahl').setInputFiles([
        { name: 'eigen.bmp', mimeType: 'image/bmp', buffer: bild },
        { name: 'eigen.qv', mimeType: 'text/plain', buffer: Buffer.from(level, 'latin1') }]);
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1')); // the chooser started it
    const s = await stand(seite), f = await felder(seite);
    assert.ok(s.werte[f.Hintergrund] > 0 && s.werte[f.HintergrundBreite] === 750 && s.werte[f.HintergrundHoehe] === 500, 'the picture is shown');
    // The same picture cut short: the header check refuses it before the browser decodes anything.
    await seite.keyboard.press('Control+a');
    await seite.locator('#Spiel1 > button').click();
    await seite.locator('#Levelladen1').click();
    // A picture alone: the chooser stays open with the level listed.
    await seite.locator('#dateiwahl').setInputFiles([{ name: 'eigen.bmp', mimeType: 'image/bmp', buffer: bild.subarray(0, 4000) }]);
    await seite.locator('dialog#levelwahl[open] [data-level="/daten/eigene/eigen.qv"]').click();
    await seite.waitForSelector('dialog#box[open]');
    assert.equal(await seite.locator('dialog#box .text').textContent(), 'Bitmap image is not valid.');
    await seite.locator('dialog#box button').click();
    assert.equal(await seite.evaluate(() => window.quorvel.leiste.istAn('Spielstarten1')), false);
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('the chooser lists the campaign by chapters; a won level shows its best and medal; par flights are kept', { skip: fehlt ?? false }, async () => {
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    // A win on 01-weite: its winning script's keys given to the session tick by tick, the game recorded.
    const gespeichert = await seite.evaluate(async () => {
        const { kern, levels } = window.quorvel;
        await kern.datenBereit;
        const pfad = await levels.holeGeliefert('01-weite');
        await window.quorvel.bereiteBildVor(pfad);
        kern.ladeLevel(pfad);
        kern.befehl(1); // Spiel starten
        const skript = await (await fetch('levels/01-weite-sieg.txt')).text();
        for (const [, n, tasten] of skript.matchAll(/^tick (\d+) (\S+)/gm))
            for (let i = 0; i < Number(n); ++i) {
                ['L', 'R', 'U'].forEach((b, pfeil) => kern.taste(pfeil, tasten.includes(b)));
                kern.takt();
            }
        kern.loslassen();
        kern.nimmEreignisse();
        const neu = kern.speichere();
        await kern.sync();
        await window.quorvel.nachSchritt();
        return neu;
    });
    assert.equal(gespeichert[0]?.level, '01-weite.qv');
    await seite.locator('#Spiel1 > button').click();
    await seite.locator('#Levelladen1').click();
    const wahl = seite.locator('dialog#levelwahl[open]');
    // The chapters by the levels' Kapitel= in the campaign's order, and the levels in it.
    // (The player's own levels of other tests may follow them.)
    assert.deepEqual((await wahl.locator('section.kapitel:not(.tage) h3 > span:first-child').allTextContents()).slice(0, 3), ['Anflug', 'Enge Wege', 'Meisterstück']);
    assert.equal(await wahl.locator('.kachel[data-level]:not([data-level^="/"])').count(), 24);
    assert.equal(await wahl.locator('section.kapitel:not(.tage) .kachel').first().getAttribute('data-level'), '02-stadt');
    const weite = wahl.locator('[data-level="01-weite"]');
    assert.match(await weite.locator('.beste').textContent(), /^Geld \d+ · \d+,\d\d s$/);
    // The medal comes with the par flight, checked by the rules while the chooser is open.
    await seite.waitForFunction(() => !document.querySelector('#levelwahl .kapitelliste[aria-busy]'), null, { timeout: 60000 });
    assert.match(await weite.getAttribute('data-medaille'), /^(autopilot|gold|silber|bronze)$/);
    // The medal held, and the time the next one asks for (none above the autopilot's).
    assert.match(await weite.locator('.par').textContent(),
        /^(Autopilot · Autopilot: \d+,\d\d s|(Gold|Silber|Bronze) · (Autopilot|Gold|Silber) bis \d+,\d\d s)$/);
    assert.match(await wahl.locator('section.kapitel:not(.tage) h3 .fortschritt').first().textContent(), /^1 von 8 gewonnen · (Autopilot|Gold|Silber|Bronze) 1$/);
    await seite.keyboard.press('Escape');
    // After a reload every par flight is known at once: the page kept what it checked.
    await seite.reload();
    await warteBereit(seite);
    await seite.keyboard.press('Control+l');
    await seite.waitForSelector('dialog#levelwahl[open] .kachel');
    assert.equal(await seite.locator('#levelwahl .kapitelliste[aria-busy]').count(), 0);
    assert.deepEqual((await seite.locator('#levelwahl .kachel[data-level]:not([data-level^="/"]) .par').allTextContents()).filter((t) => t.endsWith('–')), []);
    await seite.locator('dialog#levelwahl [data-level="01-weite"]').click();
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1'));
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('a level pack is installed from the chooser as the desktop installs it; a harmful one is refused with its reason', { skip: fehlt ?? false }, async () => {
    const { readFileSync, mkdtempSync, rmSync } = await import('node:fs');
    const { execFileSync } = await import('node:child_process');
    const { tmpdir } = await import('node:os');
    const { baueZip } = await import('./zipbau.mjs');
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    const gibPaket = async (name, buffer) => {
        await seite.keyboard.press('Control+l');
        await seite.locator('dialog#levelwahl[open]').waitFor();
        await seite.locator('#dateiwahl').setInputFiles([{ name, mimeType: 'application/zip', buffer }]);
        await seite.waitForSelector('dialog#box[open]');
        const text = await seite.locator('dialog#box .text').textContent();
        await seite.locator('dialog#box button').click();
        return text;
    };
    const manifest = (kennung, datei) => `; Quorvel-Levelpaket\n[Paket]\nFormat=1\nKennung=${kennung}\nAnzahl=1\n\n[Level1]\nDatei=${datei}\n`;
    const level = '[2]\nLeft=100\ntop=300\n';
    const abgelehnt = [
        ['kein-zip.qvpaket', Buffer.from('PK but not an archive'),
            'Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): no zip archive (no central directory)'],
        ['hinaus.qvpaket', baueZip([{ name: 'paket.ini', bytes: manifest('hinaus', 'a.qv') }, { name: '../a.qv', bytes: level }]),
            'Der Eintrag „../a.qv“ will mit „..“ aus seinem Ordner hinaus.'],
        ['verweis.qvpaket', baueZip([{ name: 'paket.ini', bytes: manifest('verweis', 'a.qv') }, { name: 'a.qv', bytes: '/etc/passwd', modus: 0o120777 }]),
            'Der Eintrag „a.qv“ ist eine Verknüpfung; ein Paket enthält nur Dateien.'],
        ['ordner.qvpaket', baueZip([{ name: 'paket.ini', bytes: manifest('ordner', 'a.qv') }, { name: 'sub/a.qv', bytes: level }]),
            'Der Eintrag „sub/a.qv“ ist ein Ordner oder liegt in einem; ein Paket enthält nur Dateien.'],
        ['ohne-level.qvpaket', baueZip([{ name: 'paket.ini', bytes: manifest('ohne', 'a.qv') }]), 'Der Level „a.qv“ fehlt im Paket.'],
        ['bombe.qvpaket', baueZip([{ name: 'paket.ini', bytes: manifest('bombe', 'a.qv') }, { name: 'a.qv', bytes: Buffer.alloc(21 << 20) }]),
            'Der Eintrag „a.qv“ ist entpackt zu groß.'],
    ];
    for (const [name, bytes, grund] of abgelehnt)
        assert.equal(await gibPaket(name, bytes), `„${name}“ wird nicht installiert.\n\n${grund}`);
    assert.equal(await seite.evaluate(() => window.quorvel.kern.m.FS.readdir('/daten/eigene').some((n) => n.startsWith('.quorvel-paket') || n === 'a.qv')), false);
    // A pack the desktop's editor wrote (libarchive): installed, its first level loaded, a chapter of the chooser.
    if (process.env.QUORVEL_EDITOR) {
        const ordner = mkdtempSync(`${tmpdir()}/quorvel-paket-`);
        try {
            const quellen = `${site}/levels`;
            execFileSync(process.env.QUORVEL_EDITOR, ['--paket', `${ordner}/zwei.qvpaket`, '--name', 'Zwei Städte',
                `${quellen}/02-stadt.qv`, `${quellen}/05-ueberhang.qv`], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
            assert.match(await gibPaket('zwei.qvpaket', readFileSync(`${ordner}/zwei.qvpaket`)),
                /^„Zwei Städte“ ist installiert: 2 Level in \/daten\/eigene\/zwei\. Der erste wird geladen\.$/);
            await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1'));
            // Kept over a reload, and installed once only.
            await seite.reload();
            await warteBereit(seite);
            assert.match(await gibPaket('zwei.qvpaket', readFileSync(`${ordner}/zwei.qvpaket`)), /Ein Paket ist schon als „\/daten\/eigene\/zwei“ installiert\.$/);
            const kapitel = seite.locator('dialog#levelwahl[open] section.kapitel', { hasText: /^zwei/ });
            await kapitel.locator('.kachel').nth(1).waitFor();
            assert.deepEqual(await kapitel.locator('.kachel').evaluateAll((k) => k.map((b) => b.dataset.level)),
                ["/daten/eigene/zwei/02-stadt.qv", "/daten/eigene/zwei/05-ueberhang.qv"]);
            await seite.keyboard.press('Escape');
        } finally {
            rmSync(ordner, { recursive: true, force: true });
        }
    }
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('the hostile packs of tests/paketkorpus give the desktop\'s verdicts word for word; packs dropped one right after the other are each taken in', { skip: fehlt ?? false }, async () => {
    const { paketkorpus } = await import('../../tests/paketkorpus/korpus.mjs');
    const { baueZip } = await import('./zipbau.mjs');
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    const box = async () => {
        await seite.waitForSelector('dialog#box[open]');
        const text = await seite.locator('dialog#box .text').textContent();
        await seite.locator('dialog#box button').click();
        // Closed, or open again at once with the next pack's words.
        await seite.waitForFunction((vorher) => {
            const dialog = document.getElementById('box');
            return !dialog.open || dialog.querySelector('.text').textContent !== vorher;
        }, text);
        return text;
    };
    for (const { datei, bytes, erwartet } of paketkorpus()) {
        await seite.keyboard.press('Control+l');
        await seite.locator('dialog#levelwahl[open]').waitFor();
        await seite.locator('#dateiwahl').setInputFiles([{ name: datei, mimeType: 'application/zip', buffer: bytes }]);
        const text = await box();
        if (erwartet === 'installiert') {
            assert.match(text, /ist installiert: 1 Level in \/daten\/eigene\//, datei);
            await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1')); // its first level loaded and started, as a tile's
            await seite.reload();
            await warteBereit(seite);
        } else
            assert.equal(text, `„${datei}“ wird nicht installiert.\n\n${erwartet}`, datei);
    }
    // Two packs dropped on the chooser one right after the other: each installed, one box after the other.
    const paket = (n) => baueZip([{ name: 'paket.ini', bytes: `[Paket]\nFormat=1\nKennung=zwilling${n}\nAnzahl=1\n[Level1]\nDatei=z${n}.qv\n` },
        { name: `z${n}.qv`, bytes: '[2]\nLeft=100\ntop=300\n'.repeat(2000) }]);
    await seite.keyboard.press('Control+l');
    await seite.locator('dialog#levelwahl[open]').waitFor();
    await seite.evaluate(([a, b]) => {
        const dialog = document.getElementById('levelwahl');
        for (const [name, bytes] of [['eins.qvpaket', a], ['zwei.qvpaket', b]]) {
            const dt = new DataTransfer();
            dt.items.add(new File([new Uint8Array(bytes)], name));
            dialog.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, cancelable: true }));
        }
    }, [[...paket(1)], [...paket(2)]]);
    assert.match(await box(), /ist installiert: 1 Level in \/daten\/eigene\/zwilling1\./);
    assert.match(await box(), /ist installiert: 1 Level in \/daten\/eigene\/zwilling2\./);
    assert.deepEqual(fehler, []);
    await seite.close();
});

test('a record of the desktop game is opened and watched, and can be downloaded', { skip: fehlt ?? false }, async () => {
    const { readFileSync } = await import('node:fs');
    const { createHash } = await import('node:crypto');
    const { seite, fehler } = await neueSeite(browser.kontext);
    await seite.goto(server.url);
    await warteBereit(seite);
    const sha = createHash('sha256').update(readFileSync(`${site}/levels/05-ueberhang.qv`)).digest('hex');
    const sieg = readFileSync(`${site}/levels/05-ueberhang-sieg.txt`, 'utf8').replace(/^load .*$/m,
        'load /usr/share/games/quorvel/levels/05-ueberhang.qv');
    const flug = `# Quorvel-Flug\n# Level: 05-ueberhang.qv\n# SHA-256: ${sha}\n# Datum: 2026-12-01T10:00:00.000Z\n` +
        `# Ergebnis: gewonnen\n${sieg}`;
    await seite.locator('#Extras > button').click();
    await seite.locator('#FlugOeffnen').click();
    await seite.locator('#flugwahl').setInputFiles([{ name: 'flug-desktop.txt', mimeType: 'text/plain', buffer: Buffer.from(flug) }]);
    await seite.waitForFunction(() => window.quorvel.kern.feld(40) === 1 && window.quorvel.kern.feld(31) === 1);
    // Esc stops watching.
    await seite.keyboard.press('Escape');
    await seite.waitForFunction(() => window.quorvel.kern.feld(40) === 0);
    // A game of the player's own, downloaded from the list of the last flights.
    await seite.keyboard.press('Control+l');
    await seite.locator('dialog#levelwahl [data-level="05-ueberhang"]').click();
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielabbrechen1'));
    await seite.keyboard.press('Control+s');
    await seite.keyboard.press('Control+a');
    await seite.waitForFunction(() => window.quorvel.kern.fluege().some((f) => f.level === '05-ueberhang.qv'));
    await seite.locator('#Extras > button').click();
    await seite.locator('#LetzteFluege').click();
    const [download] = await Promise.all([seite.waitForEvent('download'),
        seite.locator('dialog#flugliste[open] tbody tr').first().locator('button').nth(1).click()]);
    const { readFile } = await import('node:fs/promises');
    const text = await readFile(await download.path(), 'utf8');
    assert.match(text, /^# Quorvel-Flug\n# Level: 05-ueberhang\.qv\n/);
    assert.match(text, /\nload \/levels\/05-ueberhang\.qv\nstart\n/);
    assert.match(text, /\nabort\n$/);
    assert.deepEqual(fehler, []);
    await seite.close();
});
