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
        <translation>About....</translation>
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
        <source>Der Flug lässt sich nicht zeigen: %1</source>
        <translation>The flight can&apos;t be shown: %1</translation>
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
</context>
<context>
    <name>Gewinnfenster</name>
    <message>
        <source>GEWONNEN!</source>
        <translation>YOU WIN!</translation>
    </message>
</context>
<context>
    <name>Leveldialog</name>
    <message>
        <source>Quorvel-Level (*.qv)</source>
        <translation>Quorvel levels (*.qv)</translation>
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
