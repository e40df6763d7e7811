// Data files of the site made from the source tree (run by web/site_bauen.cmake):
//   SITE/texte-en.json      the window's English from ui/uebersetzungen/quorvel_en.ts: {"context": {"German": "English"}},
//                           a text with a number: {"German": ["English for one", "English for more"]}
//   SITE/levels/liste.json  the shipped levels in order: name, title (the level's first line "; Quorvel-Level: TITLE"), files
//   SITE/sprites.js         the sprites' pictures (assets/bilder/*.bmp) as one module, so that the first frame waits
//                           for one request instead of thirteen
// usage: node seitendaten.mjs SOURCE_TREE SITE
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [quellen, site] = process.argv.slice(2);
if (!quellen || !site) {
    console.error('usage: seitendaten.mjs SOURCE_TREE SITE');
    process.exit(2);
}

const entitaeten = { lt: '<', gt: '>', apos: "'", quot: '"', amp: '&' };
const klartext = (s) => s.replace(/&(lt|gt|apos|quot|amp);/g, (_, n) => entitaeten[n]);

const ts = readFileSync(join(quellen, 'ui/uebersetzungen/quorvel_en.ts'), 'utf8');
const texte = {};
for (const [, kontext] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = klartext(/<name>([^<]*)<\/name>/.exec(kontext)?.[1] ?? '');
    texte[name] ??= {};
    for (const [, quelle, uebersetzung] of kontext.matchAll(/<source>([^<]*)<\/source>\s*<translation[^>]*>([^<]*)<\/translation>/g))
        texte[name][klartext(quelle)] = klartext(uebersetzung);
    // Texts with a number: their plural forms as a list, one form for one, then for more.
    for (const [, quelle, formen] of kontext.matchAll(/<source>([^<]*)<\/source>\s*<translation[^>]*>((?:\s*<numerusform>[^<]*<\/numerusform>)+)\s*<\/translation>/g))
        texte[name][klartext(quelle)] = [...formen.matchAll(/<numerusform>([^<]*)<\/numerusform>/g)].map(([, f]) => klartext(f));
}
writeFileSync(join(site, 'texte-en.json'), JSON.stringify(texte, null, 1) + '\n');

const levelOrdner = join(quellen, 'levels');
const dateien = readdirSync(levelOrdner).sort();
const liste = dateien.filter((d) => d.endsWith('.qv')).map((d) => {
    const name = d.slice(0, -3);
    const erste = readFileSync(join(levelOrdner, d), 'latin1').split('\n')[0];
    const titel = /^; Quorvel-Level: *(.*?)\s*$/.exec(Buffer.from(erste, 'latin1').toString('utf8'))?.[1] ?? '';
    const dazu = dateien.filter((x) => x === `${name}-sieg.txt` || x === `${name}-par.txt` ||
        (x.startsWith(`${name}.`) && !x.endsWith('.txt')));
    return { name, titel, dateien: dazu };
});
writeFileSync(join(site, 'levels', 'liste.json'), JSON.stringify(liste, null, 1) + '\n');

const bilder = join(quellen, 'assets', 'bilder');
const sprites = readdirSync(bilder).filter((d) => d.endsWith('.bmp')).sort()
    .map((d) => `    '${d}': '${readFileSync(join(bilder, d)).toString('base64')}',`);
writeFileSync(join(site, 'sprites.js'), `// The sprites' pictures, made by the build from assets/bilder/*.bmp: file name -> the file's bytes in base64.
export const Spritedateien = {
${sprites.join('\n')}
};
`);
