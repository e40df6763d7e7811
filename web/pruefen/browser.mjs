// What the page's tests share: the built site served from a local port, and Debian's Chromium, headless, driven by
// playwright-core (its own browser downloads can't be had here).
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const Chromium = process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium';

const Arten = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.woff2': 'font/woff2', '.png': 'image/png', '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.wav': 'audio/wav',
    '.txt': 'text/plain; charset=utf-8', '.qv': 'text/plain; charset=utf-8', '.ico': 'image/x-icon',
};

// A static server of the folder on 127.0.0.1 and a port of its own; resolves with {url, schliesse()}.
export function serviere(ordner) {
    const wurzel = resolve(ordner);
    const server = createServer((anfrage, antwort) => {
        const pfad = normalize(decodeURIComponent(new URL(anfrage.url, 'http://x').pathname));
        let datei = join(wurzel, pfad);
        if (!datei.startsWith(wurzel)) {
            antwort.writeHead(403).end();
            return;
        }
        if (existsSync(datei) && statSync(datei).isDirectory())
            datei = join(datei, 'index.html');
        if (!existsSync(datei)) {
            antwort.writeHead(404).end();
            return;
        }
        antwort.writeHead(200, { 'Content-Type': Arten[extname(datei)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
        antwort.end(readFileSync(datei));
    });
    return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig({
        url: `http://127.0.0.1:${server.address().port}/`,
        schliesse: () => new Promise((zu) => server.close(zu)),
    })));
}

// Chromium headless, as root, with a fresh profile of its own; geraet: playwright's context options to emulate a
// device ({viewport, isMobile, hasTouch, deviceScaleFactor}).
export async function starteBrowser(geraet = {}) {
    const profil = mkdtempSync(join(tmpdir(), 'quorvel-chromium-'));
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: Chromium, headless: true, viewport: { width: 1000, height: 700 }, ...geraet,
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
    });
    return {
        kontext,
        async schliesse() {
            await kontext.close();
            rmSync(profil, { recursive: true, force: true });
        },
    };
}

// A new page whose console errors and uncaught exceptions are collected in fehler.
export async function neueSeite(kontext) {
    const seite = await kontext.newPage();
    const fehler = [];
    seite.on('console', (m) => { if (m.type() === 'error') fehler.push(`console: ${m.text()}`); });
    seite.on('pageerror', (e) => fehler.push(`exception: ${e.message}`));
    return { seite, fehler };
}

// Waits until the page has drawn its first frame (body[data-bereit]).
export async function warteBereit(seite) {
    await seite.waitForSelector('body[data-bereit="ja"]', { timeout: 30000 });
}

// The visible state's field numbers by name, as the page's module hands them over (web/seite/kern.js: Feld).
export function felder(seite) {
    return seite.evaluate(async () => ({ ...(await import('./kern.js')).Feld }));
}

// The game's visible state from the page: {werte: [...], texte: [...]}.
export function stand(seite) {
    return seite.evaluate(() => {
        const s = window.quorvel.kern.stand();
        return { werte: [...s.werte], texte: s.texte };
    });
}
