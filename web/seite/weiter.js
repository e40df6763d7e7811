// After a game of a level chosen in the level chooser, as the desktop's panel: "Nächstes Level", "Nochmal" and
// "Levelwahl…" over the bottom of the client area, with what became of the game and the medal of a win. The
// next level and the medal come from the chooser's core in the module (qv_weiter); the panel changes nothing
// of the game.
import { t, fuelle, Medaillen } from './texte.js';

// Pixels between the panel and the status bar (ui/weiterleiste.cpp: Abstand).
const Abstand = 6;

export class Weiterleiste {
    // handler: {nochmal(), naechstes(level), levelwahl()}; rechteck(): the client area on the page.
    constructor(element, handler, rechteck) {
        this.element = element;
        this.handler = handler;
        this.rechteck = rechteck;
        this.text = element.querySelector('.text');
        this.knoepfe = {};
        for (const [id, wenn] of [['NaechstesLevel', () => handler.naechstes(this.antwort.naechstes)],
            ['Nochmal', () => handler.nochmal()], ['ZurLevelwahl', () => handler.levelwahl()]]) {
            const knopf = element.querySelector(`#${id}`);
            knopf.addEventListener('click', () => {
                this.verstecke();
                wenn();
            });
            this.knoepfe[id] = knopf;
        }
        this.antwort = null;
        this.ende = null;
    }

    // ende: 'gewonnen', 'verloren' or 'abgebrochen'; antwort: the module's {name, medaille, naechstes}.
    zeige(ende, antwort) {
        this.ende = ende;
        this.antwort = antwort;
        this.knoepfe.NaechstesLevel.hidden = !(ende === 'gewonnen' && antwort.naechstes);
        this.beschrifte();
        this.element.hidden = false;
        this.platziere();
    }
    verstecke() { this.element.hidden = true; }
    get sichtbar() { return !this.element.hidden; }

    // Enter: after a win the next level (when there is one), else once more.
    waehleVorgabe() {
        if (!this.sichtbar)
            return false;
        (this.knoepfe.NaechstesLevel.hidden ? this.knoepfe.Nochmal : this.knoepfe.NaechstesLevel).click();
        return true;
    }

    beschrifte() {
        if (!this.antwort)
            return;
        const { name, medaille, naechstes } = this.antwort;
        const text = this.ende === 'gewonnen'
            ? (medaille ? fuelle(t('Levelwahl', '„%1“ gewonnen! Medaille: %2'), name, t('Levelwahl', Medaillen[medaille]))
                : fuelle(t('Levelwahl', '„%1“ gewonnen!'), name))
            : fuelle(t('Levelwahl', this.ende === 'verloren' ? '„%1“ verloren.' : '„%1“ abgebrochen.'), name);
        this.text.textContent = text;
        this.knoepfe.NaechstesLevel.textContent = fuelle(t('Levelwahl', 'Nächstes Level: %1'), naechstes?.name ?? '');
        this.knoepfe.Nochmal.textContent = t('Levelwahl', 'Nochmal');
        this.knoepfe.ZurLevelwahl.textContent = t('Levelwahl', 'Levelwahl…');
    }

    // Over the bottom of the playfield (under the client area on a phone held upright), centred, inside the viewport.
    platziere() {
        if (!this.sichtbar)
            return;
        const r = this.rechteck();
        const s = r.width / 750;
        const e = this.element;
        e.style.maxWidth = `${Math.max(200, Math.min(innerWidth, r.width) - 8)}px`;
        const b = e.offsetWidth, h = e.offsetHeight;
        // A phone held upright has room under the client area: there it hides neither the playfield nor the win window.
        const darunter = document.getElementById('fenster').classList.contains('beruehrung') && innerHeight > innerWidth &&
            r.bottom + Abstand + h <= innerHeight;
        const oben = darunter ? r.bottom + Abstand : r.top + 500 * s - Abstand - h;
        e.style.left = `${Math.max(0, Math.min(innerWidth - b, r.left + (r.width - b) / 2))}px`;
        e.style.top = `${Math.max(0, Math.min(innerHeight - h, oben))}px`;
    }
}
