// Random games played by the native rules core and by the WebAssembly replay runner under node: the
// whole output of each must be the same, byte for byte. Scripts are made from a fixed seed (so a
// failure can be played again), on the shipped levels and on odd levels made here.
//   node zufallsspiele.mjs NATIVE_REPLAY WEB_REPLAY_JS LEVELS_FOLDER WORK_FOLDER [GAMES] [SEED]
// Exit status 0 when every game printed the same; prints "no web build" and 0 when WEB_REPLAY_JS is missing.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const [nativ, web, levelOrdner, arbeit, anzahlText = '24', saatText = '20261217'] = process.argv.slice(2);
if (!nativ || !web || !levelOrdner || !arbeit) {
    console.error('usage: zufallsspiele.mjs NATIVE_REPLAY WEB_REPLAY_JS LEVELS_FOLDER WORK_FOLDER [GAMES] [SEED]');
    process.exit(2);
}
if (!existsSync(web)) {
    console.log(`no web build: ${web} is missing (cmake --preset web && cmake --build --preset web)`);
    process.exit(0);
}

// mulberry32: a small generator whose numbers are the same on every machine.
let saat = Number(saatText) >>> 0;
function zufall() {
    saat = (saat + 0x6d2b79f5) >>> 0;
    let t = saat;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const ganz = (n) => Math.floor(zufall() * n);
const eines = (liste) => liste[ganz(liste.length)];

mkdirSync(arbeit, { recursive: true });

// Odd levels: pads anywhere, many obstacles, a huge "Anzahl", values beyond 32 bits.
function seltsamerLevel(nummer) {
    const zeilen = ['[Level]', 'Bitmap='];
    for (let pad = 2; pad <= 9; ++pad) {
        const imFeld = zufall() < 0.8;
        zeilen.push(`[${pad}]`, `Left=${imFeld ? ganz(700) : ganz(8000) - 4000}`, `Top=${imFeld ? 60 + ganz(430) : ganz(8000) - 4000}`);
    }
    const hindernisse = ganz(12);
    zeilen.push('[Kollision]', `Anzahl=${eines([hindernisse, hindernisse + 5, 2147483647, -1, '99999999999'])}`);
    for (let i = 0; i < hindernisse; ++i) {
        const l = ganz(760) - 5, t = 30 + ganz(480);
        zeilen.push(`${i}_l=${l}`, `${i}_t=${t}`, `${i}_r=${l + ganz(200)}`, `${i}_b=${t + ganz(60)}`);
    }
    const pfad = resolve(arbeit, `seltsam-${nummer}.qv`);
    writeFileSync(pfad, zeilen.join('\n') + '\n');
    return pfad;
}

const geliefert = readdirSync(levelOrdner).filter((n) => n.endsWith('.qv')).sort().map((n) => resolve(levelOrdner, n));
const tastenWahl = ['-', '-', 'U', 'U', 'L', 'R', 'LU', 'RU', 'LR', 'LRU'];

function zufallsskript(nummer) {
    const level = nummer % 3 === 2 ? seltsamerLevel(nummer) : eines(geliefert);
    const zeilen = [`# random game ${nummer}`, `load ${level}`, 'start'];
    const schritte = 150 + ganz(250);
    for (let i = 0; i < schritte; ++i) {
        const wurf = zufall();
        if (wurf < 0.90) zeilen.push(`tick ${1 + ganz(zufall() < 0.8 ? 6 : 40)} ${eines(tastenWahl)}`);
        else if (wurf < 0.93) zeilen.push('pause');
        else if (wurf < 0.96) zeilen.push('resume');
        else if (wurf < 0.975) zeilen.push('abort');
        else if (wurf < 0.99) zeilen.push(`load ${eines(geliefert)}`);
        else zeilen.push('start');
    }
    if (zufall() < 0.2) zeilen.push('quit');
    return zeilen.join('\n') + '\n';
}

const anzahl = Number(anzahlText);
let verschieden = 0;
let zeilenGesamt = 0;
for (let i = 0; i < anzahl; ++i) {
    const skript = join(arbeit, `zufall-${i}.txt`);
    writeFileSync(skript, zufallsskript(i));
    const optionen = { maxBuffer: 1 << 28, encoding: 'utf8' };
    const a = execFileSync(nativ, [skript], optionen);
    const b = execFileSync(process.execPath, [web, skript], optionen);
    zeilenGesamt += a.split('\n').length - 1;
    if (a !== b) {
        ++verschieden;
        const x = a.split('\n'), y = b.split('\n');
        const k = x.findIndex((zeile, j) => zeile !== y[j]);
        console.log(`${skript}: line ${k + 1} differs\n  native: ${x[k]}\n  web:    ${y[k]}`);
    }
}
console.log(`${anzahl - verschieden} passed, ${verschieden} failed (random games, ${zeilenGesamt} lines of output compared)`);
process.exit(verschieden === 0 ? 0 : 1);
