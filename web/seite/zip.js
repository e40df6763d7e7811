// Level packs read by the browser for the module: the bytes the packs' reader (paket/entpacken.h) asks for, read from the
// file piece by piece, deflated entries inflated by DecompressionStream. What a pack may be and hold, the module decides.

const Stueck = 1 << 20; // the most bytes handed to the module at once while an entry is unpacked

// Reads the file into the module's intake (qv_paket_beginnen's number) until its reader is done: never the whole
// file at once, and each entry's bytes straight into the module's reader, so that the page holds no more than the
// unpacked pack and a few pieces.
export async function lesePaket(m, nummer, datei) {
    const schritt = () => JSON.parse(m.UTF8ToString(m._qv_paket_schritt(nummer)));
    const gib = (bytes) => {
        const zeiger = m._qv_paket_puffer(bytes.length);
        m.HEAPU8.set(bytes, zeiger); // after the call: the heap may have grown
        m._qv_paket_nimm(nummer, bytes.length);
    };
    const lies = async (versatz, laenge) => new Uint8Array(await datei.slice(versatz, versatz + laenge).arrayBuffer());
    for (let s = schritt(); s.art !== 'fertig'; s = schritt()) {
        if (s.art === 'lesen') {
            gib(await lies(s.versatz, s.laenge));
            continue;
        }
        const ende = s.versatz + s.laenge;
        if (s.methode === 0) {
            for (let o = s.versatz; o < ende && schritt().art === 'entpacken'; o += Stueck)
                gib(await lies(o, Math.min(Stueck, ende - o)));
            m._qv_paket_ende(nummer);
            continue;
        }
        const leser = datei.slice(s.versatz, ende).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
        let ganz = false;
        try {
            while (schritt().art === 'entpacken') {
                const { done, value } = await leser.read();
                if (done) {
                    ganz = true;
                    break;
                }
                for (let o = 0; o < value.length && schritt().art === 'entpacken'; o += Stueck)
                    gib(value.subarray(o, o + Stueck));
            }
        } catch {
            // broken deflate data, or bytes after its end: the reader says so
        } finally {
            leser.cancel().catch(() => {});
        }
        if (ganz)
            m._qv_paket_ende(nummer);
        else
            m._qv_paket_kaputt(nummer);
    }
}
