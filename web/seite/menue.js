// The menu bar as HTML: menus of items from a table (the game's command table, then the extras), each item a
// button with the desktop action's name as its id; shortcuts shown beside the captions; check marks.
export class Menueleiste {
    constructor(element) {
        this.element = element;
        this.eintraege = new Map(); // name -> {knopf, zeile}
        this.menues = [];
        document.addEventListener('pointerdown', (e) => {
            if (!this.element.contains(e.target))
                this.schliesse();
        });
    }

    // menue: {name, titel}; the items are added with fuegeHinzu.
    menue(name, titel) {
        const div = Object.assign(document.createElement('div'), { className: 'menue', id: name });
        const knopf = Object.assign(document.createElement('button'), { type: 'button', textContent: titel });
        knopf.setAttribute('aria-haspopup', 'menu');
        const liste = Object.assign(document.createElement('ul'), { className: 'liste-menue', hidden: true });
        liste.setAttribute('role', 'menu');
        knopf.addEventListener('click', () => (liste.hidden ? this.oeffne(div) : this.schliesse()));
        knopf.addEventListener('pointerenter', () => {
            if (this.menues.some((m) => m.classList.contains('offen')) && liste.hidden)
                this.oeffne(div);
        });
        div.append(knopf, liste);
        this.element.append(div);
        this.menues.push(div);
        return { div, knopf, liste, untermenues: new Map() };
    }

    // zeile: {name, titel, kuerzel, haken: 'schalter'|'auswahl'|undefined, wenn()}; unter: caption of a submenu.
    fuegeHinzu(menue, zeile, unter = null) {
        let liste = menue.liste;
        if (unter) {
            if (!menue.untermenues.has(unter)) {
                const li = document.createElement('li');
                const knopf = Object.assign(document.createElement('button'), { type: 'button' });
                knopf.append(Object.assign(document.createElement('span'), { textContent: unter }), Object.assign(document.createElement('span'), { className: 'kuerzel', textContent: '▸' }));
                const ul = Object.assign(document.createElement('ul'), { className: 'liste-menue', hidden: true });
                li.addEventListener('pointerenter', () => { ul.hidden = false; });
                li.addEventListener('pointerleave', () => { ul.hidden = true; });
                knopf.addEventListener('click', () => { ul.hidden = !ul.hidden; });
                li.append(knopf, ul);
                menue.liste.append(li);
                menue.untermenues.set(unter, { ul, titel: knopf.firstChild });
            }
            liste = menue.untermenues.get(unter).ul;
        }
        const li = document.createElement('li');
        const knopf = Object.assign(document.createElement('button'), { type: 'button', id: zeile.name });
        knopf.setAttribute('role', zeile.haken ? 'menuitemcheckbox' : 'menuitem');
        const titel = Object.assign(document.createElement('span'), { textContent: zeile.titel });
        const kuerzel = Object.assign(document.createElement('span'), { className: 'kuerzel', textContent: zeile.kuerzel ?? '' });
        knopf.append(titel, kuerzel);
        knopf.addEventListener('click', () => {
            this.schliesse();
            zeile.wenn();
        });
        li.append(knopf);
        liste.append(li);
        this.eintraege.set(zeile.name, { knopf, titel, kuerzel, roh: zeile.kuerzel ?? '' });
        return knopf;
    }

    trenner(menue) {
        menue.liste.append(Object.assign(document.createElement('li'), { className: 'trenner' }));
    }

    an(name, an) { this.eintraege.get(name).knopf.disabled = !an; }
    istAn(name) { return !this.eintraege.get(name).knopf.disabled; }
    // An item offered or not (a size that does not fit).
    biete(name, an) { this.eintraege.get(name).knopf.parentElement.hidden = !an; }
    haken(name, an) { this.eintraege.get(name).knopf.setAttribute('aria-checked', an ? 'true' : 'false'); }
    beschrifte(name, titel) { this.eintraege.get(name).titel.textContent = titel; }
    // The shortcuts as the language writes them: "Strg+L" in German, "Ctrl+L" in English.
    schreibeKuerzel(deutsch) {
        for (const e of this.eintraege.values())
            e.kuerzel.textContent = deutsch ? e.roh.replace('Ctrl+', 'Strg+') : e.roh;
    }

    oeffne(div) {
        this.schliesse();
        div.classList.add('offen');
        div.querySelector('.liste-menue').hidden = false;
    }
    schliesse() {
        for (const m of this.menues) {
            m.classList.remove('offen');
            for (const ul of m.querySelectorAll('.liste-menue'))
                ul.hidden = true;
        }
    }
}
