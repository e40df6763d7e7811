// The help (F1), as the desktop's "Hilfe" writes it: the keys and touch controls, the menus' shortcuts, the
// route and fare with the rules' numbers (the module's qv_hilfezahlen), the medals. Written afresh each time, in
// the player's language (the desktop's English in texte-en.json).
import { t, fuelle } from './texte.js';

// The arrow keys: name, what it does (ui/tastatur.h: Steuertasten).
const Steuertasten = [
    ['Pfeil hoch', 'Auftrieb: schiebt das Taxi gegen die Schwerkraft nach oben; hebt auch von einem Landeplatz ab'],
    ['Pfeil links', 'schiebt das Taxi nach links'],
    ['Pfeil rechts', 'schiebt das Taxi nach rechts; ohne Taste wird es von selbst langsamer'],
];

function regeln(z) {
    return [
        fuelle(t('Hilfe', 'Vier Fahrgäste reisen nacheinander, von Landeplatz zu Landeplatz: %1. Das kleine grüne Männchen ' +
            'zeigt, wo der nächste Fahrgast wartet; ist er an Bord, zeigt eine Fahne sein Ziel. Nur eine Landung ' +
            'auf diesem Landeplatz zählt.'), z.fahrten),
        fuelle(t('Hilfe', 'Weich landen: langsam auf den Landeplatz sinken (höchstens %1 Pixel pro Takt, die zweite Zahl von ' +
            '„Geschwindigkeit“) und ohne seitlich zu rasen (höchstens %2). Eine härtere Landung ist ein Absturz.'), z.sinken, z.quer),
        t('Hilfe', 'Fels, ein Gebäude oder ein anderes festes Teil des Levels zu berühren oder das Spielfeld zu ' +
            'verlassen ist ebenfalls ein Absturz. Ein Taxi, das auf einem Landeplatz steht, ist sicher.'),
        fuelle(t('Hilfe', 'Jeder Absturz kostet eines deiner %1 Leben („Leben“); das Taxi beginnt wieder oben, und ein ' +
            'Fahrgast an Bord bleibt an Bord. Mit dem letzten Leben ist das Spiel verloren („Verloren!“).'), z.leben),
        fuelle(t('Hilfe', 'Eine Lieferung bringt %1 geteilt durch die ganzen Sekunden der Fahrt („Dauer“): %2 für eine Fahrt ' +
            'von zwei Sekunden, %3 für zwanzig Sekunden. Das Geld steht bei „Geld“.'), z.fahrpreis, z.fahrpreis / 2, z.fahrpreis / 20),
        fuelle(t('Hilfe', 'Wer den vierten Fahrgast auf Landeplatz %1 absetzt, gewinnt das Spiel.'), z.letzterHalt),
    ];
}

function tabelle(zeilen) {
    const tabelle = document.createElement('table');
    for (const [a, b] of zeilen) {
        const tr = document.createElement('tr');
        tr.append(Object.assign(document.createElement('td'), { textContent: a }), Object.assign(document.createElement('td'), { textContent: b }));
        tabelle.append(tr);
    }
    return tabelle;
}
const ueberschrift = (text) => Object.assign(document.createElement('h3'), { textContent: text });
const absatz = (text) => Object.assign(document.createElement('p'), { textContent: text });

// kuerzel: [[shortcut as shown, caption]] of the menus' items; beruehrung: whether the touch controls show.
export function zeigeHilfe(kern, kuerzel, beruehrung) {
    const dialog = document.getElementById('hilfe');
    const z = JSON.parse(kern.text('qv_hilfezahlen'));
    dialog.querySelector('.titel').textContent = t('Extras', 'Hilfe');
    const teile = [ueberschrift(t('Hilfe', 'Steuerung')), tabelle(Steuertasten.map(([name, wirkung]) => [t('Hilfe', name), t('Hilfe', wirkung)]))];
    if (beruehrung)
        teile.push(absatz(t('', 'Auf einem Touchscreen: „Links“, „Schub“ und „Rechts“ halten wie die Pfeiltasten, auch zwei zugleich.')));
    teile.push(absatz(t('Hilfe', 'Die Befehle der Menüs:')), tabelle(kuerzel));
    const liste = document.createElement('ul');
    liste.append(...regeln(z).map((r) => Object.assign(document.createElement('li'), { textContent: r })));
    teile.push(ueberschrift(t('Hilfe', 'Die Strecke und der Fahrpreis')), liste);
    teile.push(ueberschrift(t('Hilfe', 'Medaillen')),
        absatz(t('Hilfe', 'Medaillen messen deinen schnellsten Sieg auf einem Level an seinem Par-Flug, dem siegreichen Flug des Autopiloten:')),
        tabelle([[t('Hilfe', 'Gold'), t('Hilfe', 'schneller als der Par-Flug')],
            [t('Hilfe', 'Silber'), t('Hilfe', 'höchstens 1,5-mal so lange wie der Par-Flug (so schnell wie er zählt hier)')],
            [t('Hilfe', 'Bronze'), t('Hilfe', 'jeder Sieg; auf einem Level ohne Par-Flug ist jeder Sieg Bronze')]]));
    dialog.querySelector('.hilfetext').replaceChildren(...teile);
    if (!dialog.open)
        dialog.showModal();
}
