<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>quorvel::editor::Dateien</name>
    <message>
        <source>„%1“ ist ein Ordner, keine Leveldatei.</source>
        <translation>“%1” is a folder, not a level file.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Datei öffnen.</source>
        <translation>“%1” cannot be opened as a file.</translation>
    </message>
    <message>
        <source>„%1“ ist mit %2 Bytes zu groß für den Editor: er bearbeitet Level bis %3 KB (einige Tausend Hindernisse), damit jede Änderung flüssig bleibt. Im Spiel lässt sich der Level laden.</source>
        <translation>“%1” is too large for the editor at %2 bytes: it edits levels of up to %3 KB (a few thousand obstacles), so that every change stays smooth. The game can load the level.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht ganz lesen.</source>
        <translation>“%1” cannot be read completely.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht keine gewöhnliche Datei.</source>
        <translation>There is no regular file at this place.</translation>
    </message>
    <message>
        <source>Im Ordner lässt sich keine Datei anlegen (%1).</source>
        <translation>No file can be created in the folder (%1).</translation>
    </message>
    <message>
        <source>Das Schreiben scheitert (%1).</source>
        <translation>Writing fails (%1).</translation>
    </message>
    <message>
        <source>Das Sichern auf den Datenträger scheitert (%1).</source>
        <translation>Saving to the disk fails (%1).</translation>
    </message>
    <message>
        <source>Die alte Datei lässt sich nicht ersetzen (%1).</source>
        <translation>The old file cannot be replaced (%1).</translation>
    </message>
    <message>
        <source> Die Datei ist unverändert.</source>
        <translation> The file is unchanged.</translation>
    </message>
</context>
<context>
    <name>quorvel::editor::EditorFenster</name>
    <message>
        <source>Fels</source>
        <translation>rock</translation>
    </message>
    <message>
        <source>Ziegel</source>
        <translation>brick</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>metal</translation>
    </message>
    <message>
        <source>Pad %1 verschieben</source>
        <translation>Move pad %1</translation>
    </message>
    <message>
        <source>Hindernis %1 ändern</source>
        <translation>Change obstacle %1</translation>
    </message>
    <message>
        <source>Hindernis zeichnen</source>
        <translation>Draw obstacle</translation>
    </message>
    <message>
        <source>Kein Platz für ein weiteres Hindernis: Anzahl ist schon die höchste Zahl.</source>
        <translation>No room for another obstacle: Anzahl is already the highest number.</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <source>Level &amp;teilen …</source>
        <translation>&amp;Share Level …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Hindernis &amp;löschen</source>
        <translation>&amp;Delete Obstacle</translation>
    </message>
    <message>
        <source>&amp;Hintergrundbild wählen …</source>
        <translation>Choose &amp;Background Picture …</translation>
    </message>
    <message>
        <source>Bild &amp;neu laden</source>
        <translation>&amp;Reload Picture</translation>
    </message>
    <message>
        <source>Hindernisse &amp;malen</source>
        <translation>&amp;Paint Obstacles</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Am &amp;Raster ausrichten</source>
        <translation>Snap to &amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Probeflug</source>
        <translation>&amp;Test Flight</translation>
    </message>
    <message>
        <source>&amp;Lösbarkeit prüfen</source>
        <translation>&amp;Check Solvability</translation>
    </message>
    <message>
        <source>&amp;Siegflug speichern</source>
        <translation>Save &amp;Winning Flight</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Kurzanleitung</source>
        <translation>&amp;Quick Guide</translation>
    </message>
    <message>
        <source>Ü&amp;ber den Quorvel-Editor</source>
        <translation>&amp;About Quorvel-Editor</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>Ausgewähltes als %1</source>
        <translation>Selected as %1</translation>
    </message>
    <message>
        <source>Alle als %1</source>
        <translation>All as %1</translation>
    </message>
    <message>
        <source>Hindernisse malen</source>
        <translation>Paint Obstacles</translation>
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
        <source>Name ändern</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>Noch nicht geprüft (F6).</source>
        <translation>Not checked yet (F6).</translation>
    </message>
    <message>
        <source>Name in der Levelwahl</source>
        <translation>Name in the level chooser</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lösbarkeit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Solvability&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Probleme</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Der Level hat sich seit der Prüfung geändert (F6 prüft neu).</source>
        <translation>The level has changed since the check (F6 checks again).</translation>
    </message>
    <message>
        <source>Keine Probleme.</source>
        <translation>No problems.</translation>
    </message>
    <message>
        <source>1 Problem:</source>
        <translation>1 problem:</translation>
    </message>
    <message>
        <source>%1 Probleme:</source>
        <translation>%1 problems:</translation>
    </message>
    <message>
        <source>Pad %1: Left %2, top %3</source>
        <translation>Pad %1: Left %2, top %3</translation>
    </message>
    <message>
        <source>Hindernis %1: Left %2, Top %3, Right %4, Bottom %5</source>
        <translation>Obstacle %1: Left %2, Top %3, Right %4, Bottom %5</translation>
    </message>
    <message>
        <source>Neuer Level</source>
        <translation>New level</translation>
    </message>
    <message>
        <source>%1[*] – Quorvel-Editor</source>
        <translation>%1[*] – Quorvel-Editor</translation>
    </message>
    <message>
        <source>%1 (%2)[*] – Quorvel-Editor</source>
        <translation>%1 (%2)[*] – Quorvel-Editor</translation>
    </message>
    <message>
        <source>Kein freier Name für das Bild neben dem Level.</source>
        <translation>No free name for the picture beside the level.</translation>
    </message>
    <message>
        <source>Bild benennen</source>
        <translation>Name picture</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht speichern: %2</source>
        <translation>“%1” cannot be saved: %2</translation>
    </message>
    <message>
        <source>Level speichern unter</source>
        <translation>Save Level As</translation>
    </message>
    <message>
        <source>Quorvel-Level (*.qv);;Alle Dateien (*)</source>
        <translation>Quorvel levels (*.qv);;All files (*)</translation>
    </message>
    <message>
        <source>Ungespeicherte Änderungen</source>
        <translation>Unsaved Changes</translation>
    </message>
    <message>
        <source>„%1“ hat ungespeicherte Änderungen. Speichern?</source>
        <translation>“%1” has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>Level öffnen</source>
        <translation>Open Level</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose Background Picture</translation>
    </message>
    <message>
        <source>Bilder (%1);;Alle Dateien (*)</source>
        <translation>Pictures (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Bild lesen: %2</source>
        <translation>“%1” cannot be read as a picture: %2</translation>
    </message>
    <message>
        <source>Hintergrundbild übernehmen</source>
        <translation>Take background picture</translation>
    </message>
    <message>
        <source>Dieser Dateiname passt in keine Leveldatei.</source>
        <translation>This file name does not fit into a level file.</translation>
    </message>
    <message>
        <source>Das Hintergrundbild lädt nicht: %1</source>
        <translation>The background picture does not load: %1</translation>
    </message>
    <message>
        <source>Kein Hindernis ausgewählt.</source>
        <translation>No obstacle selected.</translation>
    </message>
    <message>
        <source>Der Level hat keine Hindernisse.</source>
        <translation>The level has no obstacles.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht lesen: %2</source>
        <translation>“%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Hindernis %1 malen</source>
        <translation>Paint obstacle %1</translation>
    </message>
    <message>
        <source>Der Level ist nicht gespeichert.</source>
        <translation>The level is not saved.</translation>
    </message>
    <message>
        <source>Level teilen</source>
        <translation>Share Level</translation>
    </message>
    <message>
        <source>Quorvel-Levelpaket (*.qvpaket)</source>
        <translation>Quorvel level pack (*.qvpaket)</translation>
    </message>
    <message>
        <source>Autor des Pakets:</source>
        <translation>Author of the pack:</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht schreiben: %2</source>
        <translation>“%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Levelpaket geschrieben: %1 – das Spiel installiert es mit „quorvel --paket-installieren“ oder beim Öffnen.</source>
        <translation>Level pack written: %1 – the game installs it with “quorvel --paket-installieren” or when it is opened.</translation>
    </message>
    <message>
        <source>Kurzanleitung</source>
        <translation>Quick Guide</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pads&lt;/b&gt; zieht man mit der Maus an ihren Platz. &lt;b&gt;Hindernisse&lt;/b&gt; zeichnet man mit gedrückter Maustaste im freien Raum; an den Griffen des gewählten Hindernisses ändert man seine Größe, Entf löscht es.&lt;/p&gt;&lt;p&gt;Hindernisse sind im Spiel unsichtbar: nur das Hintergrundbild zeigt sie. &lt;b&gt;Bearbeiten → Hindernisse malen&lt;/b&gt; malt sie als Fels, Ziegel oder Metall ins Bild, das als BMP neben dem Level gespeichert wird. Die Problemliste nennt Hindernisse, die im Bild nicht zu sehen sind, und feste Flächen ohne Hindernis.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F5&lt;/b&gt; startet einen Probeflug im Spiel, &lt;b&gt;F6&lt;/b&gt; lässt den Autopiloten prüfen, ob der Level lösbar ist. &lt;b&gt;Datei → Level teilen&lt;/b&gt; legt den Level mit Bild und Skripten in ein Paket (.qvpaket).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Pads&lt;/b&gt; are dragged to their place with the mouse. &lt;b&gt;Obstacles&lt;/b&gt; are drawn with the mouse button held down in free space; the handles of the selected obstacle change its size, Del deletes it.&lt;/p&gt;&lt;p&gt;Obstacles are invisible in the game: only the background picture shows them. &lt;b&gt;Edit → Paint Obstacles&lt;/b&gt; paints them as rock, brick or metal into the picture, which is saved as a BMP beside the level. The problem list names obstacles that the picture does not show, and solid-looking areas without an obstacle.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F5&lt;/b&gt; starts a test flight in the game, &lt;b&gt;F6&lt;/b&gt; lets the autopilot check whether the level can be solved. &lt;b&gt;File → Share Level&lt;/b&gt; puts the level with its picture and scripts into a pack (.qvpaket).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Über den Quorvel-Editor</source>
        <translation>About Quorvel-Editor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quorvel-Editor %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Der Level-Editor des Spiels Quorvel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quorvel-Editor %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The level editor of the game Quorvel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hindernis %1 löschen</source>
        <translation>Delete obstacle %1</translation>
    </message>
    <message>
        <source>Kein Platz für eine Kopie: %1</source>
        <translation>No room for a copy: %1</translation>
    </message>
    <message>
        <source>Probeflug</source>
        <translation>Test Flight</translation>
    </message>
    <message>
        <source>Das Spiel „quorvel“ ist weder neben dem Editor noch im Suchpfad.</source>
        <translation>The game “quorvel” is neither beside the editor nor on the search path.</translation>
    </message>
    <message>
        <source>„%1“ startet nicht.</source>
        <translation>“%1” does not start.</translation>
    </message>
    <message>
        <source>Probeflug mit %1</source>
        <translation>Test flight with %1</translation>
    </message>
    <message>
        <source>Lösbarkeit prüfen</source>
        <translation>Check Solvability</translation>
    </message>
    <message>
        <source>Prüfung läuft …</source>
        <translation>Checking …</translation>
    </message>
    <message>
        <source>Der Level hat sich während der Prüfung geändert (F6 prüft neu).</source>
        <translation>The level changed during the check (F6 checks again).</translation>
    </message>
    <message>
        <source>Lösbar: der Autopilot gewinnt in %1 Takten (%2). Die gelbe Linie zeigt seinen Flug; „Siegflug speichern“ legt ihn als %3 neben den Level.</source>
        <translation>Solvable: the autopilot wins in %1 ticks (%2). The yellow line shows its flight; “Save Winning Flight” puts it beside the level as %3.</translation>
    </message>
    <message>
        <source>Der Autopilot fand keinen Siegflug</source>
        <translation>The autopilot found no winning flight</translation>
    </message>
    <message>
        <source> (auf dem Weg zu Pad %1)</source>
        <translation> (on the way to pad %1)</translation>
    </message>
    <message>
        <source>. Die gelbe Linie zeigt den Flug, den er bis dorthin fand; der Kreis, wo er endet.</source>
        <translation>. The yellow line shows the flight it found up to there; the circle, where it ends.</translation>
    </message>
    <message>
        <source>. Der Kreis zeigt, wo.</source>
        <translation>. The circle shows where.</translation>
    </message>
    <message>
        <source>Prüfung abgebrochen.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Kein geprüfter Siegflug für diesen Stand des Levels.</source>
        <translation>No checked winning flight for this state of the level.</translation>
    </message>
    <message>
        <source>Der Dateiname des Levels passt nicht in die „load“-Zeile eines Skripts.</source>
        <translation>The level’s file name does not fit into a script’s “load” line.</translation>
    </message>
    <message>
        <source>Siegflug gespeichert: %1</source>
        <translation>Winning flight saved: %1</translation>
    </message>
    <message>
        <source>Siegflug speichern</source>
        <translation>Save Winning Flight</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>“%1” exists already. Replace it?</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Level lesen.</source>
        <translation>“%1” cannot be read as a level.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ fehlt oder lässt sich nicht lesen.</source>
        <translation>The picture “%1” is missing or cannot be read.</translation>
    </message>
    <message>
        <source>Zwei Level heißen „%1“.</source>
        <translation>Two levels are named “%1”.</translation>
    </message>
    <message>
        <source>Das Paket lässt sich nicht schreiben (%1).</source>
        <translation>The pack cannot be written (%1).</translation>
    </message>
    <message>
        <source>Das Paket lässt sich nicht bauen (%1).</source>
        <translation>The pack cannot be made (%1).</translation>
    </message>
    <message>
        <source>Im Ordner %1 lässt sich keine Datei anlegen (%2).</source>
        <translation>No file can be created in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht schreiben (%2).</source>
        <translation>%1 cannot be written (%2).</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht ersetzen (%2).</source>
        <translation>%1 cannot be replaced (%2).</translation>
    </message>
    <message>
        <source> Level und Bild sind unverändert.</source>
        <translation> The level and its picture are unchanged.</translation>
    </message>
    <message>
        <source>einem neuen Level</source>
        <translation>a new level</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Der Editor wurde am %1 beendet, als die Änderungen an %2 nicht gespeichert waren. Sollen sie wiederhergestellt werden? (Sonst gehen sie verloren.)</source>
        <translation>The editor was ended on %1 while the changes to %2 were not saved. Shall they be restored? (Otherwise they are lost.)</translation>
    </message>
</context>
<context>
    <name>quorvel::editor::Kern</name>
    <message>
        <source>Hintergrundbild fehlt: %1 ist keine Datei; das Spiel zeigt den Level ohne Bild</source>
        <translation>Background picture missing: %1 is no file; the game shows the level without a picture</translation>
    </message>
    <message>
        <source>Hintergrundbild lädt nicht, das Spiel weist den Level ab: %1</source>
        <translation>Background picture does not load, the game refuses the level: %1</translation>
    </message>
    <message>
        <source>Hindernis %1 liegt über dem Start des Taxis %2</source>
        <translation>Obstacle %1 lies over the taxi’s start %2</translation>
    </message>
    <message>
        <source>Pad %1 liegt nicht ganz im Spielfeld</source>
        <translation>Pad %1 is not wholly inside the playfield</translation>
    </message>
    <message>
        <source>Über Pad %1 ist kein Platz zum Landen: das Spielfeld endet</source>
        <translation>No room to land above pad %1: the playfield ends</translation>
    </message>
    <message>
        <source>Pad %1 steckt in Hindernis %2</source>
        <translation>Pad %1 is inside obstacle %2</translation>
    </message>
    <message>
        <source>Über Pad %1 ist kein Platz zum Landen: Hindernis %2 ist im Weg</source>
        <translation>No room to land above pad %1: obstacle %2 is in the way</translation>
    </message>
    <message>
        <source>Pad %1 und Pad %2 überlappen sich</source>
        <translation>Pad %1 and pad %2 overlap</translation>
    </message>
    <message>
        <source>Hindernis %1 ist verkehrt herum %2: das Spiel vergleicht es so, wie es dasteht</source>
        <translation>Obstacle %1 is upside down %2: the game compares it as it stands</translation>
    </message>
    <message>
        <source>Hindernis %1 ist im Bild nicht zu sehen: es sieht aus wie der freie Raum um es herum</source>
        <translation>Obstacle %1 cannot be seen in the picture: it looks like the free space around it</translation>
    </message>
    <message>
        <source>Die Fläche %1 sieht im Bild fest aus, ist aber kein Hindernis: das Taxi fliegt hindurch</source>
        <translation>The area %1 looks solid in the picture but is no obstacle: the taxi flies through it</translation>
    </message>
    <message>
        <source>Pad %1 ist nicht zu erreichen: es liegt außerhalb des Spielfelds</source>
        <translation>pad %1 cannot be reached: it lies outside the playfield</translation>
    </message>
    <message>
        <source>auf Pad %1 ist keine weiche Landung möglich: wo immer das Taxi es berührt, nimmt ein Pad mit kleinerer Nummer die Landung</source>
        <translation>no soft landing on pad %1 is possible: wherever the taxi touches it, a pad with a lower number takes the landing</translation>
    </message>
    <message>
        <source>Pad %1 ist nicht zu erreichen: kein freier Weg führt vom Taxi bei %2 in den Raum darüber</source>
        <translation>pad %1 cannot be reached: no free way leads from the taxi at %2 to the space above it</translation>
    </message>
    <message>
        <source>jede Landung auf Pad %1, die die Suche fand (%2), lässt das Taxi dort, wo es nicht zum nächsten Pad abheben kann; %3 Zustände durchsucht</source>
        <translation>every landing on pad %1 that the search found (%2) leaves the taxi where it cannot lift off toward the next pad; %3 states searched</translation>
    </message>
    <message>
        <source>jede Landung auf Pad %1, die die Suche versuchte, war zu hart (%2 versucht); %3 Zustände durchsucht</source>
        <translation>every landing on pad %1 that the search tried was too hard (%2 tried); %3 states searched</translation>
    </message>
    <message>
        <source>kein Flug erreicht den Raum über Pad %1; %2 Zustände durchsucht</source>
        <translation>no flight reaches the space above pad %1; %2 states searched</translation>
    </message>
    <message>
        <source>der Speicher von %1 MB war verbraucht, bevor die Suche begann: die Karte des Levels braucht %2 MB</source>
        <translation>the memory budget of %1 MB ended before the search began: the map of the level takes %2 MB</translation>
    </message>
    <message>
        <source>die Zeit von %1 s war um nach %2 Zuständen; der nächste Flug kam der Landung bis auf %3 Pixel nahe</source>
        <translation>the time budget of %1 s ended after %2 states; the nearest flight came within %3 pixels of the landing</translation>
    </message>
    <message>
        <source>der Speicher von %1 MB war verbraucht nach %2 Zuständen; der nächste Flug kam der Landung bis auf %3 Pixel nahe</source>
        <translation>the memory budget of %1 MB ended after %2 states; the nearest flight came within %3 pixels of the landing</translation>
    </message>
    <message>
        <source>die Zeit von %1 s war um nach %2 Zuständen</source>
        <translation>the time budget of %1 s ended after %2 states</translation>
    </message>
    <message>
        <source>der Speicher von %1 MB war verbraucht nach %2 Zuständen</source>
        <translation>the memory budget of %1 MB ended after %2 states</translation>
    </message>
    <message>
        <source>die Zeit von %1 s war um, während der Level kartiert wurde</source>
        <translation>the time budget of %1 s ended while the level was being mapped</translation>
    </message>
    <message>
        <source>der Level lässt sich nicht für die Suche aufbauen: %1</source>
        <translation>the level cannot be set up for the search: %1</translation>
    </message>
    <message>
        <source>die Wegpunkte lassen sich nicht lesen: %1</source>
        <translation>the waypoints cannot be read: %1</translation>
    </message>
    <message>
        <source>der gefundene Flug gewinnt im Spiel nicht</source>
        <translation>the flight found does not win in the game</translation>
    </message>
</context>
<context>
    <name>quorvel::editor::Pruefer</name>
    <message>
        <source>Der Autopilot sucht einen Siegflug …</source>
        <translation>The autopilot is looking for a winning flight …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lösbarkeit prüfen</source>
        <translation>Check Solvability</translation>
    </message>
    <message>
        <source>Der Autopilot sucht den Weg zu Pad %1 (Strecke %2 von 8, %3 Flugzustände)</source>
        <translation>The autopilot is looking for the way to pad %1 (leg %2 of 8, %3 flight states)</translation>
    </message>
</context>
</TS>
