<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Befehl</name>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Level laden</source>
        <translation>Load level</translation>
    </message>
    <message>
        <source>Spiel starten</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>Spiel abbrechen</source>
        <translation>Abort game</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Über....</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>Extras</name>
    <message>
        <source>Extras</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>3×</source>
        <translation>3×</translation>
    </message>
    <message>
        <source>4×</source>
        <translation>4×</translation>
    </message>
    <message>
        <source>Passend</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Pause / Fortsetzen</source>
        <translation>Pause / Resume</translation>
    </message>
    <message>
        <source>Pause bei Fokusverlust</source>
        <translation>Pause when the window loses focus</translation>
    </message>
    <message>
        <source>Tasten…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Bestleistungen…</source>
        <translation>Personal bests…</translation>
    </message>
    <message>
        <source>Letzten Flug ansehen</source>
        <translation>Watch the last flight</translation>
    </message>
    <message>
        <source>Geist</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Geist: Autopilot</source>
        <translation>Ghost: autopilot</translation>
    </message>
    <message>
        <source>Levelwahl…</source>
        <translation>Choose level…</translation>
    </message>
    <message>
        <source>Landeplatznummern</source>
        <translation>Pad numbers</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Flug</name>
    <message>
        <source>meistes Geld</source>
        <translation>most money</translation>
    </message>
    <message>
        <source>schnellster Sieg</source>
        <translation>fastest win</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Bestleistungen</source>
        <translation>Personal bests</translation>
    </message>
    <message>
        <source>Noch keine Bestleistungen: gewinne ein Level!</source>
        <translation>No personal bests yet: win a level!</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Bestleistung</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Geld</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ansehen</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>meistes Geld (%1)</source>
        <translation>most money (%1)</translation>
    </message>
    <message>
        <source>schnellster Sieg (%1)</source>
        <translation>fastest win (%1)</translation>
    </message>
    <message>
        <source>Neue Bestleistung auf %1: %2</source>
        <translation>New personal best on %1: %2</translation>
    </message>
    <message>
        <source>Es ist noch kein Flug aufgezeichnet.</source>
        <translation>No flight has been recorded yet.</translation>
    </message>
    <message>
        <source>Zeile %1 der Aufzeichnung „%2“ ist kein Befehl des Spiels: der Flug lässt sich nicht zeigen.</source>
        <translation>Line %1 of the recording “%2” is no command of the game: the flight can&apos;t be shown.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung „%1“ lässt sich nicht lesen: der Flug lässt sich nicht zeigen.</source>
        <translation>The recording “%1” can&apos;t be read: the flight can&apos;t be shown.</translation>
    </message>
    <message>
        <source>Der Level „%1“ hat sich geändert, seit der Flug aufgezeichnet wurde: er lässt sich nicht mehr zeigen.</source>
        <translation>The level “%1” has changed since the flight was recorded: it can&apos;t be shown any more.</translation>
    </message>
    <message>
        <source>Der Level „%1“ lässt sich nicht mehr lesen (%2): der Flug lässt sich nicht zeigen.</source>
        <translation>The level “%1” can&apos;t be read any more (%2): the flight can&apos;t be shown.</translation>
    </message>
    <message>
        <source>Dieses Spiel wird nicht aufgezeichnet: der Pfad des Levels enthält einen Zeilenumbruch oder beginnt oder endet mit einem Leerzeichen, so lässt er sich in keinem Skript nennen.</source>
        <translation>This game is not recorded: the level&apos;s path contains a line break or begins or ends with a blank, so no script can name it.</translation>
    </message>
    <message>
        <source> – Medaille: %1</source>
        <translation> – medal: %1</translation>
    </message>
    <message>
        <source>Wiedergabe ×%1 – %2 %</source>
        <translation>Replay ×%1 – %2 %</translation>
    </message>
    <message>
        <source>Flug teilen</source>
        <translation>Share flight</translation>
    </message>
    <message>
        <source>Kopiert</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>Fluglink</name>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>„%1“ ist kein Datum JJJJ-MM-TT.</source>
        <translation>“%1” is no date YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Der Ordner für die Tagesflüge lässt sich nicht anlegen.</source>
        <translation>The folder for the flights of the day can&apos;t be made.</translation>
    </message>
    <message>
        <source>Der Tagesflug %1 lässt sich nicht bauen: %2</source>
        <translation>The flight of the day %1 can&apos;t be made: %2</translation>
    </message>
    <message>
        <source>Der Tagesflug lässt sich nicht speichern: %1</source>
        <translation>The flight of the day can&apos;t be stored: %1</translation>
    </message>
    <message>
        <source>Den Level „%1“ gibt es hier nicht.</source>
        <translation>There is no level “%1” here.</translation>
    </message>
    <message>
        <source>Der Level „%1“ hat sich geändert: der Flug gehört zu einer anderen Fassung von ihm.</source>
        <translation>The level “%1” has changed: the flight belongs to another version of it.</translation>
    </message>
    <message>
        <source>Der Ordner für geteilte Flüge lässt sich nicht anlegen.</source>
        <translation>The folder for shared flights can&apos;t be made.</translation>
    </message>
    <message>
        <source>Der Flug lässt sich nicht speichern: %1</source>
        <translation>The flight can&apos;t be stored: %1</translation>
    </message>
    <message>
        <source>Der Flug lässt sich nicht lesen.</source>
        <translation>The flight can&apos;t be read.</translation>
    </message>
    <message>
        <source>Dieser Flug lässt sich nicht teilen: %1</source>
        <translation>This flight can&apos;t be shared: %1</translation>
    </message>
    <message>
        <source>Der Link ist zu lang.</source>
        <translation>The link is too long.</translation>
    </message>
    <message>
        <source>Das ist kein Link auf einen Flug (es fehlt „#flug=“).</source>
        <translation>This is no link to a flight (“#flug=” is missing).</translation>
    </message>
    <message>
        <source>Der Link ist beschädigt: der Flug lässt sich nicht lesen.</source>
        <translation>The link is damaged: the flight can't be read.</translation>
    </message>
    <message>
        <source>Der Link stammt aus einer anderen Version von Quorvel.</source>
        <translation>The link comes from another version of Quorvel.</translation>
    </message>
</context>
<context>
    <name>Gewinnfenster</name>
    <message>
        <source>GEWONNEN!</source>
        <translation>YOU WIN!</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Die Befehle der Menüs:</source>
        <translation>The menus&apos; commands:</translation>
    </message>
    <message>
        <source>Vier Fahrgäste reisen nacheinander, von Landeplatz zu Landeplatz: %1. Das kleine grüne Männchen zeigt, wo der nächste Fahrgast wartet; ist er an Bord, zeigt eine Fahne sein Ziel. Nur eine Landung auf diesem Landeplatz zählt.</source>
        <translation>Four passengers travel one after another, from pad to pad: %1. The little green alien shows where the next passenger waits; once he is on board, a flag shows his destination. Only a landing on that pad counts.</translation>
    </message>
    <message>
        <source>Weich landen: langsam auf den Landeplatz sinken (höchstens %1 Pixel pro Takt, die zweite Zahl von „Geschwindigkeit“) und ohne seitlich zu rasen (höchstens %2). Eine härtere Landung ist ein Absturz.</source>
        <translation>Land softly: sink onto the pad slowly (at most %1 pixels per tick, shown as the second number of “Speed”) and without rushing sideways (at most %2). A harder landing is a crash.</translation>
    </message>
    <message>
        <source>Fels, ein Gebäude oder ein anderes festes Teil des Levels zu berühren oder das Spielfeld zu verlassen ist ebenfalls ein Absturz. Ein Taxi, das auf einem Landeplatz steht, ist sicher.</source>
        <translation>Touching rock, a building or any other solid part of the level, or flying off the playfield, is a crash too. A taxi resting on a pad is safe.</translation>
    </message>
    <message>
        <source>Jeder Absturz kostet eines deiner %1 Leben („Leben“); das Taxi beginnt wieder oben, und ein Fahrgast an Bord bleibt an Bord. Mit dem letzten Leben ist das Spiel verloren („Verloren!“).</source>
        <translation>Each crash costs one of your %1 lives (“Lives”); the taxi starts again at the top, and a passenger on board stays on board. With the last life the game is lost (“Game over!”).</translation>
    </message>
    <message>
        <source>Eine Lieferung bringt %1 geteilt durch die ganzen Sekunden der Fahrt („Dauer“): %2 für eine Fahrt von zwei Sekunden, %3 für zwanzig Sekunden. Das Geld steht bei „Geld“.</source>
        <translation>A delivery pays %1 divided by the trip&apos;s whole seconds (“Time”): %2 for a two-second trip, %3 for twenty seconds. The money is shown as “Money”.</translation>
    </message>
    <message>
        <source>Wer den vierten Fahrgast auf Landeplatz %1 absetzt, gewinnt das Spiel.</source>
        <translation>Delivering the fourth passenger at pad %1 wins the game.</translation>
    </message>
    <message>
        <source>Die Strecke und der Fahrpreis</source>
        <translation>The route and the fares</translation>
    </message>
    <message>
        <source>Medaillen</source>
        <translation>Medals</translation>
    </message>
    <message>
        <source>Medaillen messen deinen schnellsten Sieg auf einem Level an seinem Par-Flug, dem siegreichen Flug des Autopiloten. Jede Kachel der Levelwahl zeigt die Zeit für die nächste Medaille:</source>
        <translation>Medals measure your fastest win on a level against its par flight, the autopilot&apos;s winning flight. Each tile of the level chooser shows the time for the next medal:</translation>
    </message>
    <message>
        <source>höchstens so lange wie der Par-Flug</source>
        <translation>at most the par flight&apos;s time</translation>
    </message>
    <message>
        <source>höchstens %1,%2-mal so lange wie der Par-Flug</source>
        <translation>at most %1.%2 times the par flight&apos;s time</translation>
    </message>
    <message>
        <source>jeder Sieg; auf einem Level ohne Par-Flug ist jeder Sieg Bronze</source>
        <translation>any win; on a level without a par flight every win is bronze</translation>
    </message>
    <message>
        <source>Pfeil hoch</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>Schub: schiebt das Taxi gegen die Schwerkraft nach oben; hebt auch von einem Landeplatz ab</source>
        <translation>Lift: pushes the taxi up against gravity; also lifts off a pad</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>schiebt das Taxi nach links</source>
        <translation>pushes the taxi left</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>schiebt das Taxi nach rechts; ohne Taste wird es von selbst langsamer</source>
        <translation>pushes the taxi right; with no key it slows down by itself</translation>
    </message>
</context>
<context>
    <name>Leveldialog</name>
    <message>
        <source>Quorvel-Level (*.qv)</source>
        <translation>Quorvel levels (*.qv)</translation>
    </message>
    <message>
        <source>Quorvel-Levelpakete (*.qvpaket)</source>
        <translation>Quorvel level packs (*.qvpaket)</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner, keine Leveldatei.</source>
        <translation>“%1” is a folder, not a level file.</translation>
    </message>
</context>
<context>
    <name>Levelpaket</name>
    <message>
        <source>Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): %1</source>
        <translation>The file is no level pack (no readable zip archive): %1</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist verschlüsselt.</source>
        <translation>The entry “%1” is encrypted.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ hat einen absoluten Pfad.</source>
        <translation>The entry “%1” has an absolute path.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ will mit „..“ aus seinem Ordner hinaus.</source>
        <translation>The entry “%1” climbs out of its folder with “..”.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist ein Ordner oder liegt in einem; ein Paket enthält nur Dateien.</source>
        <translation>The entry “%1” is a folder or lies in one; a pack holds plain files only.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist eine Verknüpfung; ein Paket enthält nur Dateien.</source>
        <translation>The entry “%1” is a link; a pack holds plain files only.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist ein Gerät, eine FIFO oder ein Socket; ein Paket enthält nur Dateien.</source>
        <translation>The entry “%1” is a device, FIFO or socket; a pack holds plain files only.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ hat einen Namen, den keine Leveldatei haben darf.</source>
        <translation>The entry “%1” has a name no level file may have.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ steht zweimal im Paket.</source>
        <translation>The entry “%1” is in the pack twice.</translation>
    </message>
    <message>
        <source>Das Paket hat mehr als %1 Einträge.</source>
        <translation>The pack has more than %1 entries.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist entpackt zu groß.</source>
        <translation>The entry “%1” unpacks to too many bytes.</translation>
    </message>
    <message>
        <source>Das Paket ist entpackt größer als %1 Bytes.</source>
        <translation>The pack unpacks to more than %1 bytes.</translation>
    </message>
    <message>
        <source>Dem Paket fehlt seine Beschreibung paket.ini.</source>
        <translation>The pack has no paket.ini.</translation>
    </message>
    <message>
        <source>Die Beschreibung paket.ini des Pakets ist fehlerhaft: %1</source>
        <translation>The pack&apos;s paket.ini is faulty: %1</translation>
    </message>
    <message>
        <source>Das Paket hat das Format %1 einer neueren Quorvel-Version.</source>
        <translation>The pack is of format %1, made by a later Quorvel.</translation>
    </message>
    <message>
        <source>Der Level „%1“ fehlt im Paket.</source>
        <translation>The level “%1” is missing from the pack.</translation>
    </message>
    <message>
        <source>Das Bild des Levels „%1“ fehlt im Paket.</source>
        <translation>The picture of the level “%1” is missing from the pack.</translation>
    </message>
    <message>
        <source>Schreiben nicht möglich: %1</source>
        <translation>Cannot write: %1</translation>
    </message>
    <message>
        <source>Ein Paket ist schon als „%1“ installiert.</source>
        <translation>A pack is installed as “%1” already.</translation>
    </message>
    <message>
        <source>Ein Level namens „%1“ ist schon installiert.</source>
        <translation>A level named “%1” is installed already.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ ist kein Level der Beschreibung paket.ini, kein Bild und kein Skript eines ihrer Levels.</source>
        <translation>The entry “%1” is no level that paket.ini names, nor the picture or script of one.</translation>
    </message>
    <message>
        <source>„%1“ wird nicht installiert.</source>
        <translation>“%1” is not installed.</translation>
    </message>
    <message numerus="yes">
        <source>„%1“ ist installiert: %n Level in %2. Der erste wird geladen.</source>
        <translation>
            <numerusform>“%1” is installed: %n level in %2. It is loaded now.</numerusform>
            <numerusform>“%1” is installed: %n levels in %2. The first is loaded now.</numerusform>
        </translation>
    </message>
    <message>
        <source>An der Stelle des Paketordners „%1“ steht eine Datei, eine FIFO oder eine Verknüpfung, kein Paket.</source>
        <translation>Where the pack’s folder “%1” should go, there is a file, a FIFO or a link, not a pack.</translation>
    </message>
    <message>
        <source>Der Ordner des Pakets hieße wie die Leveldatei „%1“ im Levelordner.</source>
        <translation>The pack’s folder would have the name of the level file “%1” in the levels folder.</translation>
    </message>
    <message>
        <source>Die Paketdatei ist größer als %1 Bytes.</source>
        <translation>The pack file is larger than %1 bytes.</translation>
    </message>
</context>
<context>
    <name>Levelwahl</name>
    <message>
        <source>de</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Autopilot</source>
        <translation>Autopilot</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 within %2</translation>
    </message>
    <message>
        <source>%1: %2 zu langsam</source>
        <translation>%1: %2 too slow</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>Nochmal</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Noch nicht gewonnen</source>
        <translation>Not won yet</translation>
    </message>
    <message>
        <source>Geld %1 · %2</source>
        <translation>Money %1 · %2</translation>
    </message>
    <message>
        <source>Autopilot: –</source>
        <translation>Autopilot: –</translation>
    </message>
    <message>
        <source>Autopilot: %1</source>
        <translation>Autopilot: %1</translation>
    </message>
    <message>
        <source>Eigene Levels</source>
        <translation>Your levels</translation>
    </message>
    <message>
        <source>Weitere Levels</source>
        <translation>More levels</translation>
    </message>
    <message>
        <source>%1 von %2 gewonnen</source>
        <translation>%1 of %2 won</translation>
    </message>
    <message>
        <source>Noch keine Levels hier.</source>
        <translation>No levels here yet.</translation>
    </message>
    <message>
        <source>Noch keine eigenen Levels: lege .qv-Dateien in %1 ab, oder spiele sie einmal mit „Level laden“.</source>
        <translation>No levels of your own yet: put .qv files into %1, or play them once with “Load level”.</translation>
    </message>
    <message>
        <source>Levelwahl</source>
        <translation>Choose level</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>von %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>Medaille: %1</source>
        <translation>Medal: %1</translation>
    </message>
    <message>
        <source>„%1“ gewonnen!</source>
        <translation>“%1” won!</translation>
    </message>
    <message>
        <source>„%1“ gewonnen! Medaille: %2</source>
        <translation>“%1” won! Medal: %2</translation>
    </message>
    <message>
        <source>„%1“ verloren.</source>
        <translation>“%1” lost.</translation>
    </message>
    <message>
        <source>„%1“ abgebrochen.</source>
        <translation>“%1” aborted.</translation>
    </message>
    <message>
        <source>Nächstes Level: %1</source>
        <translation>Next level: %1</translation>
    </message>
    <message>
        <source>Levelwahl…</source>
        <translation>Choose level…</translation>
    </message>
</context>
<context>
    <name>Spiel</name>
    <message>
        <source>Verloren!</source>
        <translation>Game over!</translation>
    </message>
</context>
<context>
    <name>Spielansicht</name>
    <message>
        <source>PAUSE</source>
        <translation>PAUSED</translation>
    </message>
</context>
<context>
    <name>Statusleiste</name>
    <message>
        <source>Leben: </source>
        <translation>Lives: </translation>
    </message>
    <message>
        <source>Geschwindigkeit: </source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>Dauer: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Geld: </source>
        <translation>Money: </translation>
    </message>
</context>
<context>
    <name>Tasten</name>
    <message>
        <source>Hoch (Schub)</source>
        <translation>Up (lift)</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Pause / Fortsetzen</source>
        <translation>Pause / Resume</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Klicken Sie auf eine Steuerung und drücken Sie dann ihre neue Taste.</source>
        <translation>Click a control, then press its new key.</translation>
    </message>
    <message>
        <source>Taste drücken…</source>
        <translation>Press a key…</translation>
    </message>
    <message>
        <source>„%1“ kann keine Steuerung sein.</source>
        <translation>“%1” cannot be a control.</translation>
    </message>
    <message>
        <source>„%1“ ist schon die Taste des Befehls „%2“.</source>
        <translation>“%1” is already the key of the command “%2”.</translation>
    </message>
    <message>
        <source>„%1“ ist schon die Taste für „%2“.</source>
        <translation>“%1” is already the key for “%2”.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Ueber</name>
    <message>
        <source>2026 Quorvel-Entwickler</source>
        <translation>2026 the Quorvel developers</translation>
    </message>
    <message>
        <source>Programmierung: Quorvel-Entwickler</source>
        <translation>Programming: the Quorvel developers</translation>
    </message>
    <message>
        <source>Levels: Quorvel-Entwickler</source>
        <translation>Levels: the Quorvel developers</translation>
    </message>
    <message>
        <source>Klänge: im Programm synthetisiert von den Quorvel-Entwicklern</source>
        <translation>Sounds: synthesised in the program by the Quorvel developers</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
</context>
</TS>
