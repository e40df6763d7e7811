// The worker that makes the level of the day: a module of its own, the autopilot's proof off the page's thread,
// its progress posted as it goes; the files posted back whole.
import ladeQuorvel from './quorvel.js';

onmessage = async ({ data: { datum } }) => {
    try {
        const fortschritt = (variante, bein, schritte) => postMessage({ fortschritt: { variante, bein, schritte } });
        const m = await ladeQuorvel({ quorvel: { fortschritt, ereignis() {} } });
        m.FS.mkdir('/tag');
        const e = JSON.parse(m.ccall('qv_tageslevel', 'string', ['string', 'string'], [datum, '/tag']));
        if (e.fehler) {
            postMessage({ fehler: e.fehler });
            return;
        }
        const dateien = {};
        for (const n of [`${e.name}.qv`, `${e.name}.bmp`, `${e.name}-par.txt`])
            dateien[n] = m.FS.readFile(`/tag/${n}`);
        postMessage({ ergebnis: e, dateien }, Object.values(dateien).map((d) => d.buffer));
    } catch (fehler) {
        postMessage({ fehler: String(fehler) });
    }
};
