// The editor's window on Qt's offscreen platform: editing, undo, problems, saving, proof, painting, pictures, packs.
#include "editor/autopilotsuche.h"
#include "editor/dateien.h"
#include "editor/editorfenster.h"

#include "bild/bildladen.h"
#include "game/levelinhalt.h"
#include "level/levelleser.h"
#include "paket/installation.h"
#include "ui/einstellungen.h"
#include "ui/sprachwahl.h"

#include "testhilfe/fenstertest.h"
#include "testhilfe/kleinesdateisystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QFontMetrics>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include <thread>

namespace quorvel::editor {
namespace {

std::string leseDatei(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll().toStdString();
}

// The lines of b that differ from a, for edits that keep the number of lines.
std::vector<std::string> andereZeilen(const std::string& a, const std::string& b)
{
    const std::vector<Textzeile> za = zerlegeInZeilen(a), zb = zerlegeInZeilen(b);
    EXPECT_EQ(za.size(), zb.size());
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < std::min(za.size(), zb.size()); ++i)
        if (za[i] != zb[i])
            liste.push_back(zb[i].text);
    return liste;
}

// 04-stapel with its picture and its description (the pilot's waypoints) copied into a folder of its own.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("src"))));
        for (const char* name : {"04-stapel.qv", "04-stapel.bmp", "src/04-stapel.txt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_LEVELS_DIR "/") + name, ordner.filePath(name))) << name;
        level = ordner.filePath(QStringLiteral("04-stapel.qv"));
        original = leseDatei(level);
        QString fehler;
        ASSERT_TRUE(fenster.oeffne(level, fehler)) << fehler.toStdString();
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    Levelansicht& ansicht() { return fenster.ansicht(); }

    // A drag with the left button from a to b (playfield pixels), in several steps as a hand would.
    void ziehe(Punkt a, Punkt b)
    {
        const QPoint von = ansicht().nachBildschirm(a) + QPoint(ansicht().zoom() / 2, ansicht().zoom() / 2);
        const QPoint nach = ansicht().nachBildschirm(b) + QPoint(ansicht().zoom() / 2, ansicht().zoom() / 2);
        QTest::mousePress(&ansicht(), Qt::LeftButton, Qt::NoModifier, von);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(&ansicht(), von + (nach - von) * i / 4);
        QTest::mouseRelease(&ansicht(), Qt::LeftButton, Qt::NoModifier, nach);
    }

    void klicke(Punkt p)
    {
        QTest::mouseClick(&ansicht(), Qt::LeftButton, Qt::NoModifier, ansicht().nachBildschirm(p) + QPoint(1, 1) * (ansicht().zoom() / 2));
    }

    std::vector<Problem::Art> problemArten()
    {
        std::vector<Problem::Art> arten;
        for (const Problem& p : fenster.probleme())
            arten.push_back(p.art);
        return arten;
    }

    std::vector<std::string> problemTexte()
    {
        std::vector<std::string> texte;
        for (int i = 0; i < fenster.problemliste().count(); ++i)
            texte.push_back(fenster.problemliste().item(i)->text().toStdString());
        return texte;
    }

    QTemporaryDir ordner;
    QString level;
    std::string original;
    EditorFenster fenster;
};

TEST_F(EditorTest, zeigtDenLevelOhneProbleme)
{
    EXPECT_EQ(fenster.dokument().bytes(), original);
    EXPECT_TRUE(fenster.probleme().empty());
    EXPECT_EQ(fenster.problemliste().count(), 0);
    EXPECT_FALSE(fenster.isWindowModified());
    EXPECT_TRUE(fenster.windowTitle().startsWith(QStringLiteral("Der Stapelturm (04-stapel.qv)")))
        << fenster.windowTitle().toStdString() << ": the level's name from its [Info], then its file";

    // The playfield as the game shows it: the picture's pixel at the top-left of the field.
    const QImage bild = ansicht().grab().toImage();
    const QImage quelle(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.bmp"));
    const QPoint ecke = ansicht().nachBildschirm({203, 33}); // between the grid's lines
    EXPECT_EQ(bild.pixel(ecke), quelle.pixel(203, 33));
}

TEST_F(EditorTest, padZiehenRueckgaengigUndWiederholen)
{
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        ansicht().setzeZoom(zoom);
        // Pad 2 stands at (100, 131); with the grid of 10 its Left and its bottom edge snap.
        ziehe({125, 135}, {182, 168});
        EXPECT_EQ(fenster.dokument().pad(2), (Punkt{160, 161}));
        EXPECT_EQ(andereZeilen(original, fenster.dokument().bytes()), (std::vector<std::string>{"Left=160", "top=161"}));
        EXPECT_TRUE(fenster.isWindowModified());
        EXPECT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Pad, 2}));
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("AuswahlText"))->text(), QStringLiteral("Pad 2: Left 160, top 161"));

        fenster.stapel().undo();
        EXPECT_EQ(fenster.dokument().bytes(), original);
        EXPECT_FALSE(fenster.isWindowModified());
        fenster.stapel().redo();
        EXPECT_EQ(fenster.dokument().pad(2), (Punkt{160, 161}));
        fenster.stapel().undo();
    }
}

TEST_F(EditorTest, klickOhneZiehenAendertNichts)
{
    klicke({125, 135});
    klicke({375, 435}); // the rock in the middle
    EXPECT_EQ(fenster.stapel().count(), 0);
    EXPECT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 9}));
}

TEST_F(EditorTest, hindernisZeichnenUndProblemliste)
{
    ziehe({200, 60}, {260, 95});
    EXPECT_EQ(fenster.dokument().inhalt().anzahl, 10);
    EXPECT_EQ(fenster.dokument().hindernis(10), (Rechteck{200, 60, 260, 100}));
    EXPECT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 10}));
    // Over the open sky of the picture: the player would not see it.
    ASSERT_EQ(problemTexte().size(), 1u);
    EXPECT_EQ(problemTexte()[0].rfind("Hindernis 10 ist im Bild nicht zu sehen", 0), 0u) << problemTexte()[0];

    // Over the taxi's start: the list names it first, and a click on the entry selects the obstacle.
    ziehe({350, 0}, {400, 30});
    ASSERT_EQ(fenster.dokument().hindernis(11), (Rechteck{350, 0, 400, 30}));
    using Art = Problem::Art;
    ASSERT_EQ(problemArten(), (std::vector{Art::StartVerdeckt, Art::Unsichtbar, Art::Unsichtbar}));
    EXPECT_NE(problemTexte()[0].find("Hindernis 11 liegt über dem Start"), std::string::npos) << problemTexte()[0];
    klicke({120, 300});
    EXPECT_EQ(ansicht().auswahl(), Auswahl{});
    QListWidget& liste = fenster.problemliste();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier, liste.visualItemRect(liste.item(0)).center());
    EXPECT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 11}));

    // Pad 6 dragged into the rock in the middle.
    ziehe({85, 455}, {385, 440});
    EXPECT_EQ(fenster.probleme().size(), 4u);

    fenster.stapel().undo();
    fenster.stapel().undo();
    EXPECT_EQ(problemArten(), std::vector{Art::Unsichtbar});
    fenster.stapel().undo();
    EXPECT_EQ(fenster.dokument().bytes(), original);
}

TEST_F(EditorTest, hindernisAmGriffGroesserUndLoeschen)
{
    klicke({375, 435});
    ASSERT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 9}));
    ziehe({450, 460}, {473, 446}); // the bottom-right handle
    EXPECT_EQ(fenster.dokument().hindernis(9), (Rechteck{300, 410, 470, 450}));
    EXPECT_EQ(andereZeilen(original, fenster.dokument().bytes()), (std::vector<std::string>{"9_r=470", "9_b=450"}));

    // Obstacle 3 (a ledge) deleted with the Delete key: the last one, 9, takes its place.
    klicke({100, 145});
    ASSERT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 3}));
    ansicht().setFocus();
    QTest::keyClick(&ansicht(), Qt::Key_Delete);
    EXPECT_EQ(fenster.dokument().inhalt().anzahl, 8);
    EXPECT_EQ(fenster.dokument().hindernis(3), (Rechteck{300, 410, 470, 450}));
    EXPECT_FALSE(fenster.dokument().hindernis(9));
    EXPECT_EQ(ansicht().auswahl(), Auswahl{});

    fenster.stapel().undo();
    fenster.stapel().undo();
    EXPECT_EQ(fenster.dokument().bytes(), original);
}

TEST_F(EditorTest, speichernUndKopieFuerDasSpiel)
{
    ziehe({125, 135}, {182, 168});
    QString fehler;
    // Unsaved changes go to a copy whose picture name is absolute.
    const QString kopie = fenster.spielbareDatei(fehler);
    ASSERT_FALSE(kopie.isEmpty()) << fehler.toStdString();
    EXPECT_NE(kopie, level);
    const LevelInhalt gelesen = leseLevelInhalt(leseDatei(kopie));
    EXPECT_EQ(gelesen.pads, fenster.dokument().inhalt().pads);
    EXPECT_EQ(gelesen.bitmap, QFile::encodeName(ordner.filePath(QStringLiteral("04-stapel.bmp"))).toStdString());
    EXPECT_EQ(leseDatei(level), original) << "the level itself is untouched";

    ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
    EXPECT_EQ(leseDatei(level), fenster.dokument().bytes());
    EXPECT_FALSE(fenster.isWindowModified());
    EXPECT_EQ(fenster.spielbareDatei(fehler), level) << "saved: the game reads the level itself";
}

// The real quorvel-autopilot proves the level; the script it gives, saved beside the level, wins in quorvel-replay.
TEST_F(EditorTest, loesbarkeitPruefenUndSiegflugSpeichern)
{
    QSignalSpy fertig(&fenster, &EditorFenster::pruefungFertig);
    fenster.pruefeLoesbarkeit();
    ASSERT_TRUE(fertig.wait(60000));
    ASSERT_TRUE(fenster.loesung()) << fenster.findChild<QLabel*>(QStringLiteral("PruefText"))->text().toStdString();
    EXPECT_GT(fenster.loesung()->bahn.size(), 100u);

    QString fehler;
    ASSERT_TRUE(fenster.schreibeSiegflug(fehler)) << fehler.toStdString();
    const QString skript = ordner.filePath(QStringLiteral("04-stapel-sieg.txt"));
    QProcess replay;
    replay.start(QStringLiteral(QUORVEL_REPLAY), {skript});
    ASSERT_TRUE(replay.waitForFinished(60000));
    const QList<QByteArray> zeilen = replay.readAllStandardOutput().trimmed().split('\n');
    EXPECT_TRUE(zeilen.last().endsWith("\"sound 2\",\"win window\"]}")) << zeilen.last().toStdString();

    // A change makes the proof stale.
    ziehe({125, 135}, {182, 168});
    EXPECT_FALSE(fenster.loesung());
    EXPECT_FALSE(fenster.schreibeSiegflug(fehler));
}

TEST_F(EditorTest, keinSiegflugZeigtDenGrund)
{
    // A pad buried in the ground: the pilot can't get there. Pad 2 is the route's first, pad 9 its
    // second: the flight to pad 2 that was found is drawn, ending where the taxi landed on it.
    for (const int pad : {2, 9}) {
        SCOPED_TRACE(pad);
        fenster.aendere(QStringLiteral("Pad"), [pad](LevelDokument& d) { d.setzePad(pad, {400, 480}); });
        QSignalSpy fertig(&fenster, &EditorFenster::pruefungFertig);
        fenster.pruefeLoesbarkeit();
        ASSERT_TRUE(fertig.wait(60000));
        EXPECT_FALSE(fenster.loesung());
        const QString text = fenster.findChild<QLabel*>(QStringLiteral("PruefText"))->text();
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("Der Autopilot fand keinen Siegflug (auf dem Weg zu Pad %1)").arg(pad)))
            << text.toStdString();
        if (pad == 2) {
            EXPECT_TRUE(ansicht().flug().empty());
        } else {
            ASSERT_FALSE(ansicht().flug().empty());
            const Punkt ende = ansicht().flug().back();
            const Punkt pad2 = fenster.dokument().pad(2);
            EXPECT_TRUE(std::abs(ende.left - pad2.left) < 60 && std::abs(ende.top - pad2.top) < 40)
                << ende.left << ", " << ende.top;
            EXPECT_TRUE(text.contains(QStringLiteral("gelbe Linie"))) << text.toStdString();
        }
        fenster.stapel().undo();
    }
}

// Opening every shipped level and saving it unchanged writes the same bytes.
TEST(EditorDatei, jederMitgelieferteLevelUnveraendertGespeichert)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    EditorFenster fenster;
    const QStringList level = QDir(QStringLiteral(QUORVEL_LEVELS_DIR)).entryList({QStringLiteral("*.qv")}, QDir::Files);
    ASSERT_GE(level.size(), 8);
    for (const QString& name : level) {
        QString fehler;
        ASSERT_TRUE(fenster.oeffne(QStringLiteral(QUORVEL_LEVELS_DIR "/") + name, fehler)) << fehler.toStdString();
        EXPECT_TRUE(fenster.probleme().empty()) << name.toStdString();
        ASSERT_TRUE(fenster.speichereNach(ordner.filePath(name), fehler)) << fehler.toStdString();
        EXPECT_EQ(leseDatei(ordner.filePath(name)), leseDatei(QStringLiteral(QUORVEL_LEVELS_DIR "/") + name)) << name.toStdString();
    }
}

TEST(EditorDatei, wasKeinLevelSeinKannWirdAbgewiesen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    EditorFenster fenster;
    const std::string neu = fenster.dokument().bytes();
    QString fehler;
    EXPECT_FALSE(fenster.oeffne(ordner.filePath(QStringLiteral("gibt-es-nicht.qv")), fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(fenster.oeffne(ordner.path(), fehler)) << "a folder";
    // A level larger than the editor edits smoothly: refused, saying how large it may be.
    QFile gross(ordner.filePath(QStringLiteral("gross.qv")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(MaxLevelGroesse + 1));
    gross.close();
    EXPECT_FALSE(fenster.oeffne(gross.fileName(), fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("zu groß für den Editor: er bearbeitet Level bis 256 KB"))) << fehler.toStdString();
    EXPECT_EQ(fenster.dokument().bytes(), neu) << "the window keeps what it had";
}

// The share of the pixels inside r that differ between a and b, and the number of pixels outside
// every rectangle of ausser that differ.
struct Vergleich {
    double innenGeaendert = 0;
    int aussenGeaendert = 0;
};
Vergleich vergleiche(const Bild& a, const Bild& b, const Rechteck& r, const std::vector<Rechteck>& ausser)
{
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.hoehe, b.hoehe);
    int innen = 0, geaendert = 0;
    Vergleich v;
    for (int y = 0; y < std::min(a.hoehe, b.hoehe); ++y)
        for (int x = 0; x < std::min(a.breite, b.breite); ++x) {
            const bool anders = a.pixel[static_cast<std::size_t>(y) * a.breite + x] !=
                b.pixel[static_cast<std::size_t>(y) * b.breite + x];
            const auto drin = [x, y](const Rechteck& q) {
                return x >= q.left && x < q.right && y >= q.top && y < q.bottom;
            };
            if (drin(r)) {
                ++innen;
                geaendert += anders;
            } else if (std::none_of(ausser.begin(), ausser.end(), drin)) {
                v.aussenGeaendert += anders;
            }
        }
    v.innenGeaendert = innen ? static_cast<double>(geaendert) / innen : 0;
    return v;
}

std::shared_ptr<const Bild> spielLaedt(const QString& pfad)
{
    BildErgebnis ergebnis = ladeHintergrundbild(QFile::encodeName(pfad).toStdString());
    EXPECT_TRUE(ergebnis.bild) << pfad.toStdString() << ": " << ergebnis.fehler;
    return ergebnis.bild;
}

// A new obstacle over the sky, painted alone: only its pixels change; undo, redo; saved with the
// level into the BMP it names; undone after saving and saved again, the file is as it was.
TEST_F(EditorTest, hindernisMalenRueckgaengigUndSpeichern)
{
    const QString bmp = ordner.filePath(QStringLiteral("04-stapel.bmp"));
    const std::string bmpVorher = leseDatei(bmp);
    const Bild vorher = *fenster.gezeigtesBild();
    ziehe({200, 60}, {260, 95});
    const Rechteck neu{200, 60, 260, 100};
    ASSERT_EQ(fenster.dokument().hindernis(10), neu);
    ASSERT_EQ(problemArten(), std::vector{Problem::Art::Unsichtbar});

    QString fehler;
    ASSERT_TRUE(fenster.maleHindernisse(Malstil::Ziegel, true, fehler)) << fehler.toStdString();
    EXPECT_TRUE(fenster.probleme().empty()) << "painted, the obstacle shows";
    const Bild gemalt = *fenster.gezeigtesBild();
    const Vergleich v = vergleiche(vorher, gemalt, neu, {});
    EXPECT_GE(v.innenGeaendert, 0.9);
    EXPECT_EQ(v.aussenGeaendert, 0) << "only the selected obstacle is painted";
    EXPECT_EQ(leseDatei(bmp), bmpVorher) << "nothing is written before the level is saved";
    EXPECT_TRUE(fenster.isWindowModified());
    EXPECT_EQ(fenster.stapel().undoText(), QStringLiteral("Hindernis 10 malen"));

    fenster.stapel().undo();
    EXPECT_EQ(fenster.gezeigtesBild()->pixel, vorher.pixel);
    EXPECT_EQ(problemArten(), std::vector{Problem::Art::Unsichtbar});
    fenster.stapel().redo();
    EXPECT_EQ(fenster.gezeigtesBild()->pixel, gemalt.pixel);

    ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
    EXPECT_FALSE(fenster.isWindowModified());
    EXPECT_EQ(spielLaedt(bmp)->pixel, gemalt.pixel) << "the game shows what the editor showed";
    EXPECT_NE(leseDatei(level).find("Bitmap=04-stapel.bmp\n"), std::string::npos)
        << "the level's own BMP keeps its name";
    EXPECT_NE(leseDatei(level).find("10_l=200\n"), std::string::npos);

    fenster.stapel().undo();
    ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
    EXPECT_EQ(leseDatei(bmp), bmpVorher) << "byte for byte as it was";
    EXPECT_EQ(fenster.gezeigtesBild()->pixel, vorher.pixel);
}

// Every obstacle in each style: inside each one at least 90 % of the pixels change, outside all of
// them none; the picture of a level that names none is a new one beside it, which Bitmap then names.
TEST_F(EditorTest, alleHindernisseJedesStils)
{
    fenster.aendere(QStringLiteral("ohne Bild"), [](LevelDokument& d) { d.setzeBitmap(""); });
    ASSERT_EQ(fenster.gezeigtesBild(), nullptr);
    const Bild grund = malgrund(nullptr);
    std::vector<Rechteck> alle;
    for (const Hindernis& h : fenster.dokument().hindernisse())
        alle.push_back(h.rechteck);
    for (const Malstilzeile& stil : Malstile) {
        SCOPED_TRACE(stil.wort);
        QString fehler;
        ASSERT_TRUE(fenster.maleHindernisse(stil.stil, false, fehler)) << fehler.toStdString();
        EXPECT_EQ(fenster.dokument().inhalt().bitmap, "04-stapel-2.bmp") << "04-stapel.bmp is another file";
        const Bild& gemalt = *fenster.gezeigtesBild();
        EXPECT_EQ(vergleiche(grund, gemalt, {0, 0, 0, 0}, alle).aussenGeaendert, 0);
        for (const Hindernis& h : fenster.dokument().hindernisse()) {
            const Rechteck r{std::max(h.rechteck.left, 0), std::max(h.rechteck.top, 0), std::min(h.rechteck.right, 750),
                             std::min(h.rechteck.bottom, 500)};
            if (r.right > r.left && r.bottom > r.top) {
                EXPECT_GE(vergleiche(grund, gemalt, r, {}).innenGeaendert, 0.9) << "obstacle " << h.index;
            }
        }
        fenster.stapel().undo();
    }
    EXPECT_EQ(fenster.dokument().inhalt().bitmap, "");
    QString fehler;
    EXPECT_FALSE(fenster.maleHindernisse(Malstil::Fels, true, fehler)) << "nothing selected";
    EXPECT_FALSE(fehler.isEmpty());
}

// A new level shows a sky and its ground; painted and saved, its picture is NAME.bmp beside it; a
// test flight of unsaved changes plays a copy with the picture beside it.
TEST(EditorNeu, himmelUndBodenUndDasBildNebenDemLevel)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    EditorFenster fenster;
    ASSERT_TRUE(fenster.gezeigtesBild());
    EXPECT_TRUE(fenster.probleme().empty()) << "the ground shows";
    fenster.aendere(QStringLiteral("Fels"), [](LevelDokument& d) { d.fuegeHindernisHinzu({300, 200, 420, 260}); });
    ASSERT_EQ(fenster.probleme().size(), 1u);
    EXPECT_EQ(fenster.probleme()[0].art, Problem::Art::Unsichtbar);
    QString fehler;
    ASSERT_TRUE(fenster.maleHindernisse(Malstil::Fels, false, fehler)) << fehler.toStdString();
    EXPECT_TRUE(fenster.probleme().empty());
    const Bild gemalt = *fenster.gezeigtesBild();

    const QString kopie = fenster.spielbareDatei(fehler);
    ASSERT_FALSE(kopie.isEmpty()) << fehler.toStdString();
    const LevelInhalt kopieInhalt = leseLevelInhalt(leseDatei(kopie));
    EXPECT_EQ(spielLaedt(QFileInfo(kopie).dir().filePath(QString::fromStdString(kopieInhalt.bitmap)))->pixel,
              gemalt.pixel);

    // A picture of that name beside the level is another level's: the new one takes the next name.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.bmp"), ordner.filePath(QStringLiteral("mein.bmp"))));
    const QString level = ordner.filePath(QStringLiteral("mein.qv"));
    ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
    EXPECT_EQ(leseLevelInhalt(leseDatei(level)).bitmap, "mein-2.bmp");
    EXPECT_EQ(spielLaedt(ordner.filePath(QStringLiteral("mein-2.bmp")))->pixel, gemalt.pixel);
    EXPECT_EQ(leseDatei(ordner.filePath(QStringLiteral("mein.bmp"))),
              leseDatei(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.bmp")));
}

// Pictures in formats the game does not read become the level's own BMP, cut or placed top-left
// as the game shows them; the game's own formats are named as they are; what is no picture is refused.
TEST_F(EditorTest, bildUebernehmen)
{
    const auto muster = [](int x, int y) { return qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256); };
    struct Fall {
        const char* datei;
        QSize groesse;
        QSize erwartet;
    };
    for (const Fall& f : {Fall{"gross.png", {800, 600}, {750, 500}}, Fall{"klein.png", {300, 200}, {300, 200}},
                          Fall{"breit.ppm", {1000, 120}, {750, 120}}}) {
        SCOPED_TRACE(f.datei);
        QImage quelle(f.groesse, QImage::Format_RGB32);
        for (int y = 0; y < quelle.height(); ++y)
            for (int x = 0; x < quelle.width(); ++x)
                quelle.setPixel(x, y, muster(x, y));
        const QString pfad = ordner.filePath(QString::fromLatin1(f.datei));
        ASSERT_TRUE(quelle.save(pfad));
        QString fehler;
        ASSERT_TRUE(fenster.nimmBild(pfad, fehler)) << fehler.toStdString();
        const std::string bmp = QFileInfo(pfad).completeBaseName().toStdString() + ".bmp";
        EXPECT_EQ(fenster.dokument().inhalt().bitmap, bmp);
        ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
        const auto geladen = spielLaedt(ordner.filePath(QString::fromStdString(bmp)));
        ASSERT_TRUE(geladen);
        EXPECT_EQ(QSize(geladen->breite, geladen->hoehe), f.erwartet);
        int falsch = 0;
        for (int y = 0; y < geladen->hoehe; ++y)
            for (int x = 0; x < geladen->breite; ++x)
                falsch += (geladen->pixel[static_cast<std::size_t>(y) * geladen->breite + x] & 0xFFFFFF) !=
                    (muster(x, y) & 0xFFFFFF);
        EXPECT_EQ(falsch, 0);
        EXPECT_EQ(geladen->pixel, fenster.gezeigtesBild()->pixel);
    }

    // The game's own format: named, not copied.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.bmp"),
                            ordner.filePath(QStringLiteral("anders.bmp"))));
    QString fehler;
    ASSERT_TRUE(fenster.nimmBild(ordner.filePath(QStringLiteral("anders.bmp")), fehler)) << fehler.toStdString();
    EXPECT_EQ(fenster.dokument().inhalt().bitmap, "anders.bmp");
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("anders-2.bmp"))));

    // No picture at all: refused, the level as it was.
    const std::string davor = fenster.dokument().bytes();
    QFile kaputt(ordner.filePath(QStringLiteral("kaputt.png")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild\n");
    kaputt.close();
    EXPECT_FALSE(fenster.nimmBild(kaputt.fileName(), fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(fenster.dokument().bytes(), davor);
}

// A message about a long path stays whole in the status line's room, shortened in the middle; the
// whole text is the line's tooltip.
TEST_F(EditorTest, langerPfadPasstInDieStatuszeile)
{
    const QString tief = ordner.filePath(QString(120, QLatin1Char('x')) + QStringLiteral("/") + QString(100, QLatin1Char('y')));
    ASSERT_TRUE(QDir().mkpath(tief));
    ASSERT_TRUE(QFile::copy(ordner.filePath(QStringLiteral("04-stapel.bmp")), tief + QStringLiteral("/04-stapel.bmp")));
    QString fehler;
    const QString ziel = tief + QStringLiteral("/stapel.qv");
    ASSERT_TRUE(fenster.speichereNach(ziel, fehler)) << fehler.toStdString();
    const QStatusBar* zeile = fenster.statusBar();
    const QString meldung = zeile->currentMessage();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Gespeichert: "))) << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("stapel.qv"))) << "the file's name stays: " << meldung.toStdString();
    EXPECT_LT(QFontMetrics(zeile->font()).horizontalAdvance(meldung), zeile->width() - 90) << meldung.toStdString();
    EXPECT_EQ(zeile->toolTip(), QStringLiteral("Gespeichert: ") + ziel);
}

// "Level teilen": only a saved level; the pack holds the level and its painted picture, and
// installed it gives them back byte for byte.
TEST_F(EditorTest, levelTeilen)
{
    const QString paket = ordner.filePath(QStringLiteral("stapel.qvpaket"));
    ziehe({200, 60}, {260, 95});
    QString fehler;
    ASSERT_TRUE(fenster.maleHindernisse(Malstil::Metall, true, fehler)) << fehler.toStdString();
    EXPECT_FALSE(fenster.teileNach(paket, fehler)) << "not saved";
    EXPECT_FALSE(QFileInfo::exists(paket));
    ASSERT_TRUE(fenster.speichereNach(level, fehler)) << fehler.toStdString();
    ASSERT_TRUE(fenster.teileNach(paket, fehler)) << fehler.toStdString();

    const auto gelesen = paket::lesePaketDatei(QFile::encodeName(paket).toStdString());
    ASSERT_TRUE(std::holds_alternative<paket::Paket>(gelesen));
    EXPECT_EQ(std::get<paket::Paket>(gelesen).manifest.level.at(0).name, "Der Stapelturm");
    EXPECT_EQ(std::get<paket::Paket>(gelesen).manifest.autor, "Quorvel") << "the level's own [Info] Autor=";
    // An author given in the window's dialog goes before the level's.
    const QString zweites = ordner.filePath(QStringLiteral("zweites.qvpaket"));
    ASSERT_TRUE(fenster.teileNach(zweites, fehler, QStringLiteral("Ada"))) << fehler.toStdString();
    const auto mitAutor = paket::lesePaketDatei(QFile::encodeName(zweites).toStdString());
    ASSERT_TRUE(std::holds_alternative<paket::Paket>(mitAutor));
    EXPECT_EQ(std::get<paket::Paket>(mitAutor).manifest.autor, "Ada");
    const auto installiert = paket::installiere(
        std::get<paket::Paket>(gelesen), QFile::encodeName(ordner.filePath(QStringLiteral("spieler"))).toStdString());
    ASSERT_TRUE(std::holds_alternative<paket::Installation>(installiert));
    for (const char* datei : {"04-stapel.qv", "04-stapel.bmp"})
        EXPECT_EQ(leseDatei(QFile::decodeName((std::get<paket::Installation>(installiert).ordner / datei).c_str())),
                  leseDatei(ordner.filePath(QString::fromLatin1(datei))))
            << datei;
}

// Saving a painted level on a full disk (a real small tmpfs): the reason, the * kept, the level
// and its picture as they were, no file left behind.
TEST(EditorDatei, vollePlatteLaesstLevelUndBildWieSieWaren)
{
    const test::KleinesDateisystem platte(1300);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund();
    const QString ordner = QFile::decodeName(platte.pfad().c_str());
    for (const char* name : {"04-stapel.qv", "04-stapel.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_LEVELS_DIR "/") + name, ordner + QLatin1Char('/') + name))
            << name;
    const QString level = ordner + QStringLiteral("/04-stapel.qv");
    EditorFenster fenster;
    QString fehler;
    ASSERT_TRUE(fenster.oeffne(level, fehler)) << fehler.toStdString();
    fenster.aendere(QStringLiteral("Fels"), [](LevelDokument& d) { d.fuegeHindernisHinzu({200, 60, 260, 100}); });
    ASSERT_TRUE(fenster.maleHindernisse(Malstil::Fels, false, fehler)) << fehler.toStdString();
    platte.fuelle();
    const QStringList vorher = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(fenster.speichereNach(level, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("No space left on device"))) << fehler.toStdString();
    EXPECT_TRUE(fenster.isWindowModified());
    EXPECT_EQ(leseDatei(level), leseDatei(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.qv")));
    EXPECT_EQ(leseDatei(ordner + QStringLiteral("/04-stapel.bmp")),
              leseDatei(QStringLiteral(QUORVEL_LEVELS_DIR "/04-stapel.bmp")));
    EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
}

// The tool bar's buttons stay where they are when the undo step's name changes.
TEST_F(EditorTest, werkzeugleisteRuecktNicht)
{
    auto* leiste = fenster.findChild<QToolBar*>(QStringLiteral("Werkzeuge"));
    ASSERT_TRUE(leiste);
    const auto orte = [leiste] {
        std::vector<QRect> r;
        for (QAction* a : leiste->actions())
            if (QWidget* w = leiste->widgetForAction(a))
                r.push_back(w->geometry());
        return r;
    };
    const std::vector<QRect> vorher = orte();
    ziehe({85, 455}, {125, 455});
    ASSERT_TRUE(fenster.stapel().canUndo());
    QApplication::processEvents();
    EXPECT_EQ(orte(), vorher);
    auto* knopf = fenster.findChild<QAction*>(QStringLiteral("WerkzeugRueckgaengig"));
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_TRUE(knopf->toolTip().contains(QStringLiteral("Pad 6 verschieben"))) << knopf->toolTip().toStdString();
    knopf->trigger();
    EXPECT_EQ(fenster.dokument().bytes(), original);
    EXPECT_FALSE(knopf->isEnabled());
}

// A solver that never finds anything until it is cancelled.
class EndloserLoeser final : public Loeser {
public:
    Pruefergebnis pruefe(const Pruefauftrag&, const std::function<void(const Prueffortschritt&)>& fortschritt,
                         std::stop_token halt) override
    {
        for (std::uint64_t zustaende = 0; !halt.stop_requested(); zustaende += 500) {
            fortschritt({2, 3, zustaende});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Abgebrochen{};
    }
};

TEST_F(EditorTest, pruefungLaesstSichAbbrechen)
{
    fenster.setzeLoeser(std::make_shared<EndloserLoeser>());
    QSignalSpy fertig(&fenster, &EditorFenster::pruefungFertig);
    fenster.pruefeLoesbarkeit();
    auto* dialog = fenster.findChild<QProgressDialog*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->labelText().contains(QStringLiteral("Pad 3")); }, 5000));
    auto* knopf = dialog->findChild<QPushButton*>();
    ASSERT_TRUE(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(fertig.wait(5000));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("PruefText"))->text(), QStringLiteral("Prüfung abgebrochen."));
}

// ---------------------------------------------------------------------------
// The language: the game's setting, switched in the editor's Extras menu

// Qt's German gone again, so that the other tests see Qt as they did.
void entferneQtDeutschFuerTest()
{
    if (auto* qt = QCoreApplication::instance()->findChild<QTranslator*>(QLatin1String(ui::QtDeutschName))) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
    }
}

QStringList menueTitel(EditorFenster& fenster)
{
    QStringList titel;
    for (QAction* a : fenster.menuBar()->actions())
        titel << a->text();
    return titel;
}

// Every text of one language and none of the other: the menus, a problem of the core, the proof's
// words and an error box's text (a folder opened as a level), each in the language the game's
// settings name, at the start and after a switch in the menu, which the settings then keep.
TEST(EditorSprache, MenuesProblemeUndFehlerInEinerSprache)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("quorvel.conf"));
    struct Sprachfall {
        QString sprache;
        QStringList menues;
        QString problem;      // pad 2 moved out of the playfield
        QString pruefText;    // before any proof
        QString ordnerFehler; // %1: the folder
        QStringList fremd;    // words of the other language that must not show
    };
    const Sprachfall faelle[] = {
        {ui::Englisch,
         {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"), QStringLiteral("&Level"),
          QStringLiteral("E&xtras"), QStringLiteral("&Help")},
         QStringLiteral("Pad 2 is not wholly inside the playfield"), QStringLiteral("Not checked yet (F6)."),
         QStringLiteral("“%1” is a folder, not a level file."),
         {QStringLiteral("Ordner"), QStringLiteral("liegt"), QStringLiteral("Spielfeld"), QStringLiteral("geprüft")}},
        {ui::Deutsch,
         {QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ansicht"), QStringLiteral("&Level"),
          QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")},
         QStringLiteral("Pad 2 liegt nicht ganz im Spielfeld"), QStringLiteral("Noch nicht geprüft (F6)."),
         QStringLiteral("„%1“ ist ein Ordner, keine Leveldatei."),
         {QStringLiteral("folder"), QStringLiteral("inside"), QStringLiteral("playfield"), QStringLiteral("checked")}},
    };
    const auto pruefe = [&](EditorFenster& fenster, const Sprachfall& f) {
        SCOPED_TRACE(f.sprache.toStdString());
        EXPECT_EQ(menueTitel(fenster), f.menues);
        QStringList texte;
        for (int i = 0; i < fenster.problemliste().count(); ++i)
            texte << fenster.problemliste().item(i)->text();
        EXPECT_TRUE(texte.contains(f.problem)) << texte.join(QLatin1Char('\n')).toStdString();
        const QString pruefText = fenster.findChild<QLabel*>(QStringLiteral("PruefText"))->text();
        EXPECT_EQ(pruefText, f.pruefText);
        QString fehler;
        EXPECT_FALSE(fenster.oeffne(ordner.path(), fehler));
        EXPECT_EQ(fehler, f.ordnerFehler.arg(QFileInfo(ordner.path()).fileName()));
        const QStringList alle = QStringList(texte) << pruefText << fehler;
        for (const QString& wort : f.fremd)
            for (const QString& text : alle)
                EXPECT_FALSE(text.contains(wort)) << wort.toStdString() << " in " << text.toStdString();
    };

    for (const Sprachfall& start : faelle) {
        ui::Einstellungen(datei).setze(ui::schluessel::Sprache, start.sprache);
        ui::Einstellungen einstellungen(datei);
        ui::Sprachschalter sprache{QLatin1String(EnglischDatei)};
        ASSERT_TRUE(sprache.englischDa());
        sprache.setze(ui::gewaehlteSprache(einstellungen));
        EditorFenster fenster;
        fenster.verbindeSprache(einstellungen, sprache);
        fenster.aendere(QStringLiteral("x"), [](LevelDokument& d) { d.setzePad(2, {-300, -300}); });
        pruefe(fenster, start);

        // Switched in the menu: every text again in the other language, the choice in the settings.
        const Sprachfall& anders = &start == &faelle[0] ? faelle[1] : faelle[0];
        const QString name = anders.sprache == ui::Englisch ? QStringLiteral("SpracheEnglisch") : QStringLiteral("SpracheDeutsch");
        auto* aktion = fenster.findChild<QAction*>(name);
        ASSERT_TRUE(aktion);
        aktion->trigger();
        QCoreApplication::sendPostedEvents();
        pruefe(fenster, anders);
        EXPECT_TRUE(fenster.findChild<QAction*>(name)->isChecked());
        EXPECT_EQ(ui::gewaehlteSprache(ui::Einstellungen(datei)), anders.sprache);
        EXPECT_TRUE(fenster.istGeaendert()) << "a switch of language keeps the level as it is";
    }
}

// Qt's own words (the boxes' buttons, the file dialogs) follow: German through Qt's German
// translation, English without it.
TEST(EditorSprache, QtsEigeneKnoepfeInDerSprache)
{
    ui::installiereQtDeutsch(*QCoreApplication::instance());
    if (!QCoreApplication::instance()->findChild<QTranslator*>(QLatin1String(ui::QtDeutschName)))
        GTEST_SKIP() << "Qt's German translation is not installed";
    const auto abbrechen = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(abbrechen(), QStringLiteral("Abbrechen"));
    {
        ui::Sprachschalter sprache{QLatin1String(EnglischDatei)};
        sprache.setze(ui::Englisch);
        EXPECT_EQ(abbrechen(), QStringLiteral("Cancel"));
    }
    EXPECT_EQ(abbrechen(), QStringLiteral("Abbrechen")) << "back to German when the switch goes";
    entferneQtDeutschFuerTest();
}

// The autopilot's reasons: a sentence of the core, German in German and English in English.
TEST(EditorSprache, GrundDesAutopilotenInBeidenSprachen)
{
    const Satz satz{QT_TRANSLATE_NOOP("quorvel::editor::Kern", "kein Flug erreicht den Raum über Pad %1; %2 Zustände durchsucht"),
                    {"3", "1200"}};
    EXPECT_EQ(uebersetze(satz), QStringLiteral("kein Flug erreicht den Raum über Pad 3; 1200 Zustände durchsucht"));
    ui::Sprachschalter sprache{QLatin1String(EnglischDatei)};
    sprache.setze(ui::Englisch);
    EXPECT_EQ(uebersetze(satz), QStringLiteral("no flight reaches the space above pad 3; 1200 states searched"));
}

} // namespace
} // namespace quorvel::editor

// The tests run on Qt's offscreen platform unless told otherwise, never on the user's own settings.
int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen");
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
