// The web page's figures for docs/performance.md: the site's size per file (raw and gzip -9), the first frame
// from a local server in headless Chromium (median of 10 fresh loads), and, watching 01-weite's winning flight
// at normal speed for SECONDS: the game timer's periods against the clock (drift) and the CPU of the page's
// main thread and of all of Chromium's processes; then a game paused for as long (at most 30 s).
//   node web/pruefen/messen.mjs build-web/site [SECONDS]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync, constants } from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { serviere, starteBrowser, neueSeite, warteBereit } from './browser.mjs';

const [site, sekundenText = '60'] = process.argv.slice(2);
if (!site) {
    console.error('usage: messen.mjs SITE [SECONDS]');
    process.exit(2);
}

function alleDateien(ordner) {
    return readdirSync(ordner).flatMap((n) => {
        const p = join(ordner, n);
        return statSync(p).isDirectory() ? alleDateien(p) : [p];
    });
}
let roh = 0, gepackt = 0;
const zeilen = alleDateien(site).sort().map((p) => {
    const daten = readFileSync(p);
    const gz = gzipSync(daten, { level: constants.Z_BEST_COMPRESSION }).length;
    roh += daten.length;
    gepackt += gz;
    return `| \`${relative(site, p)}\` | ${daten.length} | ${gz} |`;
});
console.log('| file | bytes | gzip -9 |\n|---|---|---|');
console.log(zeilen.join('\n'));
console.log(`| all ${zeilen.length} files | ${roh} | ${gepackt} |\n`);

// CPU seconds of all Chromium processes (user + system), from /proc.
function chromiumCpu() {
    const pids = execFileSync('pgrep', ['-f', 'chromium'], { encoding: 'utf8' }).split('\n').filter(Boolean);
    const takt = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
    let summe = 0;
    for (const pid of pids) {
        try {
            const felder = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
            summe += (Number(felder[11]) + Number(felder[12])) / takt;
        } catch { /* gone */ }
    }
    return summe;
}

const server = await serviere(site);
const browser = await starteBrowser();
try {
    const zeiten = [];
    for (let i = 0; i < 11; ++i) {
        const { seite } = await neueSeite(browser.kontext);
        const cdp = await browser.kontext.newCDPSession(seite);
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        await seite.goto(server.url);
        await warteBereit(seite);
        const ms = await seite.evaluate(() => performance.getEntriesByName('quorvel-erstes-bild')[0].startTime);
        if (i > 0)
            zeiten.push(ms); // the first load also starts the service worker
        await seite.close();
    }
    zeiten.sort((a, b) => a - b);
    console.log(`first frame (navigation start to the first drawing, cache off, 10 loads): median ${zeiten[5].toFixed(0)} ms, ` +
        `min ${zeiten[0].toFixed(0)} ms, max ${zeiten[zeiten.length - 1].toFixed(0)} ms`);

    const sekunden = Number(sekundenText);
    const { seite, fehler } = await neueSeite(browser.kontext);
    const cdp = await browser.kontext.newCDPSession(seite);
    await cdp.send('Performance.enable');
    await seite.goto(`${server.url}index.html?ansehen=01-weite&tempo=1`);
    await warteBereit(seite);
    await seite.waitForFunction(() => window.quorvel.uhr);
    const metrik = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const a = await metrik();
    const cpuA = chromiumCpu();
    const startA = await seite.evaluate(() => ({ jetzt: performance.now(), perioden: window.quorvel.uhr.perioden, anfang: window.quorvel.uhr.anfang }));
    await seite.waitForTimeout(sekunden * 1000);
    const startB = await seite.evaluate(() => ({ jetzt: performance.now(), perioden: window.quorvel.uhr?.perioden, anfang: window.quorvel.uhr?.anfang }));
    const b = await metrik();
    const cpuB = chromiumCpu();
    const wand = (startB.jetzt - startA.jetzt) / 1000;
    if (startB.anfang !== startA.anfang)
        console.log('the timer was restarted meanwhile (a crash freeze): drift not measured');
    else {
        const perioden = startB.perioden - startA.perioden;
        const soll = (startB.jetzt - startA.anfang) / 50;
        console.log(`game timer over ${wand.toFixed(1)} s: ${perioden} periods (${(perioden / wand).toFixed(3)} per second); ` +
            `behind the clock at the end: ${(soll - startB.perioden).toFixed(2)} periods`);
    }
    console.log(`CPU watching a flight: page main thread ${(100 * (b.TaskDuration - a.TaskDuration) / wand).toFixed(2)} % ` +
        `(script ${(100 * (b.ScriptDuration - a.ScriptDuration) / wand).toFixed(2)} %, style ` +
        `${(100 * (b.RecalcStyleDuration - a.RecalcStyleDuration) / wand).toFixed(2)} %, layout ` +
        `${(100 * (b.LayoutDuration - a.LayoutDuration) / wand).toFixed(2)} %), all Chromium processes ` +
        `${(100 * (cpuB - cpuA) / wand).toFixed(2)} % of one core`);
    // A game paused: nothing should run at all.
    await seite.goto(`${server.url}index.html?level=01-weite`);
    await warteBereit(seite);
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Spielstarten1'));
    await seite.keyboard.press('Control+s');
    await seite.waitForFunction(() => window.quorvel.leiste.istAn('Pause1'));
    await seite.keyboard.press('p');
    await seite.waitForTimeout(1000);
    const p = await metrik();
    const cpuP = chromiumCpu();
    const anfangP = Date.now();
    await seite.waitForTimeout(Math.min(sekunden, 30) * 1000);
    const q = await metrik();
    const wandP = (Date.now() - anfangP) / 1000;
    console.log(`CPU paused: page main thread ${(100 * (q.TaskDuration - p.TaskDuration) / wandP).toFixed(3)} %, all Chromium ` +
        `processes ${(100 * (chromiumCpu() - cpuP) / wandP).toFixed(2)} % of one core`);
    if (fehler.length)
        console.log(`console errors: ${fehler.join('; ')}`);
} finally {
    await browser.schliesse();
    await server.schliesse();
}
