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
