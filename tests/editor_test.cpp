// The level editor's window on Qt's offscreen platform: dragging pads, drawing, resizing and deleting obstacles, undo, the problem list, saving, the proof.
#include "editor/autopilotsuche.h"
#include "editor/dateien.h"
#include "editor/editorfenster.h"

#include "game/levelinhalt.h"
#include "level/levelleser.h"

#include "testhilfe/fenstertest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
    EXPECT_TRUE(problemTexte().empty());

    // Over the taxi's start: the list names it, and a click on the entry selects the obstacle.
    ziehe({350, 0}, {400, 30});
    ASSERT_EQ(fenster.dokument().hindernis(11), (Rechteck{350, 0, 400, 30}));
    ASSERT_EQ(problemTexte().size(), 1u);
    EXPECT_NE(problemTexte()[0].find("Hindernis 11 liegt über dem Start"), std::string::npos) << problemTexte()[0];
    klicke({120, 300});
    EXPECT_EQ(ansicht().auswahl(), Auswahl{});
    QListWidget& liste = fenster.problemliste();
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier, liste.visualItemRect(liste.item(0)).center());
    EXPECT_EQ(ansicht().auswahl(), (Auswahl{Auswahl::Art::Hindernis, 11}));

    // Pad 6 dragged into the rock in the middle.
    ziehe({85, 455}, {385, 440});
    EXPECT_EQ(fenster.probleme().size(), 2u);

    fenster.stapel().undo();
    fenster.stapel().undo();
    EXPECT_TRUE(problemTexte().empty());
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
    // Pad 2 buried in the ground: the pilot can't get there.
    fenster.aendere(QStringLiteral("Pad 2"), [](LevelDokument& d) { d.setzePad(2, {400, 480}); });
    QSignalSpy fertig(&fenster, &EditorFenster::pruefungFertig);
    fenster.pruefeLoesbarkeit();
    ASSERT_TRUE(fertig.wait(60000));
    EXPECT_FALSE(fenster.loesung());
    const QString text = fenster.findChild<QLabel*>(QStringLiteral("PruefText"))->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Der Autopilot fand keinen Siegflug"))) << text.toStdString();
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
    EXPECT_EQ(fenster.dokument().bytes(), LevelDokument::vorlage().bytes()) << "the window keeps what it had";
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
