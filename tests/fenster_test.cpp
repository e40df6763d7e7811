// The desktop game's main window on Qt's offscreen platform: layout, pictures, menu, keys, boxes, sounds and whole games.
#include "ui/anwendung.h"
#include "ui/aufnahme.h"
#include "ui/einstellungen.h"
#include "ui/erstesbild.h"
#include "ui/extras.h"
#include "ui/fensterplatz.h"
#include "ui/frost.h"
#include "ui/gamepad.h"
#include "ui/gewinnfenster.h"
#include "ui/hauptfenster.h"
#include "ui/klaenge.h"
#include "ui/leveldialog.h"
#include "ui/levelpaket.h"
#include "ui/qt_umgebung.h"
#include "ui/spielablauf.h"
#include "ui/spielansicht.h"
#include "ui/tastatur.h"
#include "ui/ueber.h"
#include "ui/wav_polster.h"

#include "testhilfe/fenstertest.h"

#include "paket/paket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

// Readable failures for Qt's strings.
void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}

using namespace quorvel;
using namespace quorvel::ui;

namespace {

// ---------------------------------------------------------------------------
// Helpers

struct Box {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    Qt::TextFormat format = Qt::AutoText;
};

// Closes every message box that opens, with its OK button, and remembers it.
// A box stays open while halten says so (checked every few milliseconds).
class BoxSchliesser {
public:
    BoxSchliesser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { schaue(); });
        timer_.start();
    }

    std::vector<Box> boxen;
    std::function<bool(const Box&)> halten;          // keep the box open a while
    std::function<void(const Box&)> waehrendOffen;   // runs once while a box is open

private:
    void schaue()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const Box gesehen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()};
        if (waehrendOffen) {
            const auto einmal = std::move(waehrendOffen);
            waehrendOffen = nullptr;
            einmal(gesehen);
        }
        if (halten && halten(gesehen))
            return;
        boxen.push_back(gesehen);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer timer_;
};

QString schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(inhalt);
    return pfad;
}

struct Pad {
    int n;
    int left;
    int top;
};

// A level file: pads, background picture, obstacles as "l t r b" rectangles.
QByteArray level(const std::vector<Pad>& pads, const QString& bitmap = {}, const std::vector<QRect>& hindernisse = {})
{
    QByteArray text;
    if (!bitmap.isEmpty())
        text += "[Level]\nBitmap=" + bitmap.toUtf8() + "\n";
    for (const Pad& p : pads)
        text += "[" + QByteArray::number(p.n) + "]\nLeft=" + QByteArray::number(p.left) + "\ntop=" +
                QByteArray::number(p.top) + "\n";
    text += "[Kollision]\nAnzahl=" + QByteArray::number(static_cast<int>(hindernisse.size()) - 1) + "\n";
    for (std::size_t i = 0; i < hindernisse.size(); ++i) {
        const QRect& h = hindernisse[i];
        const QByteArray k = QByteArray::number(static_cast<int>(i));
        text += k + "_l=" + QByteArray::number(h.left()) + "\n" + k + "_t=" + QByteArray::number(h.top()) + "\n" + k +
                "_r=" + QByteArray::number(h.left() + h.width()) + "\n" + k + "_b=" +
                QByteArray::number(h.top() + h.height()) + "\n";
    }
    return text;
}

// Pads 2 to 9 parked below the playfield's bottom edge: nothing to land on.
std::vector<Pad> padsAusserSicht()
{
    std::vector<Pad> pads;
    for (int n = 2; n <= 9; ++n)
        pads.push_back({n, 10 + 60 * (n - 2), 600});
    return pads;
}

QRgb rgb(const QImage& bild, int x, int y)
{
    return bild.pixel(x, y) & 0x00FFFFFFu;
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0x00FFFFFFu;
}

QImage eingebaut(const char* name)
{
    return QImage(QStringLiteral(":/bilder/") + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// The main window with a fresh game; boxes are closed as they open, the crash
// freeze takes no time and the file dialog answers with whatever the test picks.

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        fenster = std::make_unique<Hauptfenster>(anwendungsTitel(QStringLiteral("/usr/games/quorvel")));
        // The games played here are recorded into the test's own folder.
        fenster->extras().aufnahme().setzeFlugbuch(
            std::make_unique<rekorde::Flugbuch>(QFile::encodeName(ordner.filePath(QStringLiteral("fluege"))).toStdString()));
        fenster->umgebung().frostLaenge = 0;
        fenster->umgebung().dateiwahl = [this]() -> std::optional<std::string> {
            if (gewaehlt.isEmpty())
                return std::nullopt;
            return QFile::encodeName(gewaehlt).toStdString();
        };
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void TearDown() override
    {
        fenster->gewinnfenster().hide();
        fenster.reset();
    }

    QString pfad(const QString& name) const { return ordner.filePath(name); }

    QAction* aktion(const char* name) const
    {
        QAction* a = fenster->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    void waehle(const char* name) { aktion(name)->trigger(); }

    // "Level laden" with the level text written to name; a background of the
    // given colour and size as hintergrund.bmp when asked for.
    void ladeLevel(const QByteArray& text, const QString& name = QStringLiteral("test.qv"))
    {
        gewaehlt = schreibeDatei(pfad(name), text);
        waehle("Levelladen1");
    }

    void schreibeHintergrund(QColor farbe, QSize groesse)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(pfad(QStringLiteral("hintergrund.bmp")), "BMP"));
    }

    const Anzeige& anzeige() const { return fenster->ablauf().spiel().anzeige(); }
    QImage bild() const { return fenster->spielansicht().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb flaeche() const { return fenster->spielansicht().palette().color(QPalette::Button).rgb() & 0x00FFFFFFu; }

    // One tick with the given arrow keys held down on the window, as a player would.
    void takt(const std::vector<Qt::Key>& tasten = {})
    {
        QWindow* w = fenster->windowHandle();
        for (Qt::Key t : tasten)
            QTest::keyPress(w, t);
        fenster->ablauf().takt();
        for (Qt::Key t : tasten)
            QTest::keyRelease(w, t);
    }

    // Every menu command of the game by its name, and whether it is enabled.
    std::map<std::string, bool> menue() const
    {
        std::map<std::string, bool> m;
        for (const Befehlszeile& zeile : Befehlstabelle)
            m[std::string(zeile.name)] = aktion(std::string(zeile.name).c_str())->isEnabled();
        return m;
    }

    // The commands the game switches enabled as named, the others (Beenden, Über....) always.
    static std::map<std::string, bool> menueMit(std::initializer_list<const char*> an)
    {
        std::map<std::string, bool> m;
        for (const Befehlszeile& zeile : Befehlstabelle)
            m[std::string(zeile.name)] = !zeile.schaltbar;
        for (const char* name : an)
            m[name] = true;
        return m;
    }

    QTemporaryDir ordner;
    QString gewaehlt;
    std::unique_ptr<Hauptfenster> fenster;
    BoxSchliesser schliesser;
};

// ---------------------------------------------------------------------------
// Start-up: window, menu, sprites and status bar as the player first sees them.

TEST_F(FensterTest, FensterMenueUndTimerBeimStart)
{
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Quorvel  1.0"));
    EXPECT_EQ(fenster->spielansicht().size(), QSize(750, 541));
    EXPECT_EQ(fenster->spielansicht().mapTo(fenster.get(), QPoint(0, 0)), QPoint(0, fenster->menuBar()->height()));
    EXPECT_EQ(fenster->size(), QSize(750, 541 + fenster->menuBar()->height()));
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize()) << "the window's size is fixed";
    EXPECT_EQ(fenster->pos(), QPoint(433, 186));
    // The icon comes just after the first frame.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fenster->windowIcon().isNull(); }, 5000));

    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));
    struct Eintrag {
        const char* name;
        const char* text;
        QKeySequence kuerzel;
    };
    const Eintrag eintraege[] = {
        {"Levelladen1", "Level laden", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Spielstarten1", "Spiel starten", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Spielabbrechen1", "Spiel abbrechen", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Pause1", "Pause", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Fortsetzen1", "Fortsetzen", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Beenden1", "Beenden", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"ber1", "Über....", QKeySequence()},
    };
    for (const Eintrag& e : eintraege) {
        EXPECT_EQ(aktion(e.name)->text(), QString::fromUtf8(e.text)) << e.name;
        EXPECT_EQ(aktion(e.name)->shortcut(), e.kuerzel) << e.name;
    }
    // The game's two menus first, as they are; after them only the Extras menu.
    const QList<QAction*> menues = fenster->menuBar()->actions();
    ASSERT_EQ(menues.size(), 3);
    EXPECT_EQ(menues[0]->text(), QStringLiteral("Spiel"));
    EXPECT_EQ(menues[1]->text(), QStringLiteral("Info"));
    EXPECT_EQ(menues[2]->menu()->objectName(), QStringLiteral("Extras"));

    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(fenster->ablauf().spieltakt().interval(), 50);
    EXPECT_FALSE(fenster->gewinnfenster().isVisible());
}

// The window's icon is no part of the first frame: it is decoded and set just after it, with
// every size of both pictures.
TEST(Fenstersymbol, KommtNachDemErstenBild)
{
    Hauptfenster fenster(QStringLiteral("Quorvel"));
    EXPECT_TRUE(fenster.windowIcon().isNull());
    bool symbolBeimMalen = true;
    nachDemErstenBild(fenster.spielansicht(), [&] { symbolBeimMalen = !fenster.windowIcon().isNull(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster.windowIcon().isNull()) << "nothing but the paint sets the icon";
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.windowIcon().isNull(); }, 5000));
    EXPECT_FALSE(symbolBeimMalen) << "the first frame is painted before the icon is set";
    QIcon soll(QStringLiteral(":/bilder/quorvel.ico"));
    soll.addFile(QStringLiteral(":/bilder/quorvel-256.png"));
    EXPECT_EQ(fenster.windowIcon().availableSizes(), soll.availableSizes());
    EXPECT_TRUE(fenster.windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_GE(fenster.windowIcon().availableSizes().size(), 2);
}

// The first frame decodes only the sprites it shows: the design taxi, the eight pads in their
// row and the alien at the edge; the taxi, its explosion and the target come when first drawn.
TEST(Spritebilder, ErstesBildEntschluesseltNurWasEsZeigt)
{
    Hauptfenster fenster(QStringLiteral("Quorvel"));
    EXPECT_EQ(fenster.spritebilder().entschluesselt(), 0);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenster.windowIcon().isNull(); }, 5000)); // after the first frame
    EXPECT_EQ(fenster.spritebilder().entschluesselt(), 10);
}

// The function waits for the first paint event, runs after it (not inside it) exactly once, and
// never for a widget that is gone before.
TEST(NachDemErstenBild, EinmalNachDemMalen)
{
    class Flaeche final : public QWidget {
    public:
        int gemalt = 0;
        std::vector<int> beimLauf; // paints done when the function ran

    protected:
        void paintEvent(QPaintEvent*) override { ++gemalt; }
    };
    Flaeche flaeche;
    flaeche.resize(40, 30);
    nachDemErstenBild(flaeche, [&] { flaeche.beimLauf.push_back(flaeche.gemalt); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(flaeche.beimLauf.empty()) << "not shown, not painted: nothing runs";
    flaeche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flaeche));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !flaeche.beimLauf.empty(); }, 5000));
    EXPECT_EQ(flaeche.beimLauf, std::vector<int>{1});
    flaeche.repaint();
    flaeche.update();
    QTest::qWait(20);
    EXPECT_EQ(flaeche.beimLauf, std::vector<int>{1}) << "once only";

    bool gelaufen = false;
    {
        QWidget weg;
        nachDemErstenBild(weg, [&] { gelaufen = true; });
        weg.show();
        weg.repaint(); // painted, the function queued; then the widget goes
    }
    QTest::qWait(20);
    EXPECT_FALSE(gelaufen);
}

TEST_F(FensterTest, PadsTaxiMarkerUndStatusleisteBeimStart)
{
    const QImage b = bild();
    // Pads in their colours, as a 2 x 4 block at the top left: (pad, left, top, frame, fill).
    struct Erwartet {
        int n, left, top;
        QRgb rahmen, fuellung;
    };
    const Erwartet pads[] = {
        {2, 8, 8, rgb(0, 0, 255), rgb(148, 148, 255)},       {3, 8, 24, rgb(189, 66, 66), rgb(231, 173, 173)},
        {4, 8, 40, rgb(74, 181, 123), rgb(181, 222, 198)},   {5, 8, 56, rgb(181, 148, 74), rgb(222, 214, 181)},
        {6, 64, 56, rgb(222, 181, 82), rgb(255, 255, 222)},  {7, 64, 40, rgb(82, 222, 140), rgb(222, 255, 247)},
        {8, 64, 24, rgb(255, 99, 99), rgb(255, 255, 255)},   {9, 64, 8, rgb(0, 0, 255), rgb(206, 214, 255)},
    };
    for (const Erwartet& p : pads) {
        SCOPED_TRACE("pad " + std::to_string(p.n));
        EXPECT_EQ(rgb(b, p.left, p.top), p.rahmen);           // row 1, first column
        EXPECT_EQ(rgb(b, p.left + 1, p.top), p.fuellung);     // row 1 inside
        EXPECT_EQ(rgb(b, p.left + 49, p.top + 1), p.rahmen);  // row 2, last column
        EXPECT_EQ(rgb(b, p.left + 20, p.top + 2), p.rahmen);  // row 3 all frame
        EXPECT_EQ(rgb(b, p.left + 3, p.top + 5), p.rahmen);   // rows 4 to 9: every third column
        EXPECT_EQ(rgb(b, p.left + 4, p.top + 8), p.fuellung);
        EXPECT_EQ(rgb(b, p.left + 48, p.top + 8), p.rahmen);
        EXPECT_EQ(rgb(b, p.left + 49, p.top + 8), p.fuellung);
    }

    // The taxi's design picture at (363, 4): its white shows the window's face colour.
    const QImage taxi = eingebaut("taxi_design.bmp");
    int weiss = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x) {
            const QRgb eigen = rgb(taxi, x, y);
            weiss += eigen == 0xFFFFFF;
            ASSERT_EQ(rgb(b, 363 + x, 4 + y), eigen == 0xFFFFFF ? flaeche() : eigen) << x << "," << y;
        }
    EXPECT_GT(weiss, 0);

    // The marker sticks out of the left edge at (-16, 8): its 4 visible columns.
    const QImage alien = eingebaut("alien.bmp");
    for (int y = 0; y < 20; ++y)
        for (int x = 16; x < 20; ++x) {
            const QRgb eigen = rgb(alien, x, y);
            ASSERT_EQ(rgb(b, x - 16, 8 + y), eigen == rgb(alien, 0, 19) ? flaeche() : eigen) << x << "," << y;
        }

    // Nothing else on the playfield, the status bar silver with eight grey lamps.
    EXPECT_EQ(rgb(b, 700, 400), flaeche());
    EXPECT_EQ(rgb(b, 700, 520), rgb(192, 192, 192));
    EXPECT_EQ(rgb(b, 0, 500), rgb(192, 192, 192));
    const QPoint lampen[] = {{520, 4}, {520, 21}, {544, 4}, {544, 21}, {568, 4}, {568, 21}, {592, 4}, {592, 21}};
    for (const QPoint& l : lampen) {
        EXPECT_EQ(rgb(b, l.x() + 8, 500 + l.y() + 8), rgb(128, 128, 128));
        EXPECT_EQ(rgb(b, l.x(), 500 + l.y()), rgb(192, 192, 192)) << "a circle leaves its box's corner free";
    }
    // "Leben: 3" starts at (16, 16) of the status bar in dark letters; "PAUSE" is hidden.
    int dunkel = 0;
    for (int y = 516; y < 530; ++y)
        for (int x = 16; x < 60; ++x)
            dunkel += qGray(b.pixel(x, y)) < 100;
    EXPECT_GT(dunkel, 10);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(rgb(b, x, 520), rgb(192, 192, 192));
    for (int y = 245; y < 295; ++y)
        for (int x = 256; x < 493; ++x)
            ASSERT_EQ(rgb(b, x, y), flaeche()) << "no PAUSE at start";
}

// The status texts keep their font whatever the desktop's default: at the highest speeds a
// player reaches, the speed text still ends before "Dauer" begins.
TEST_F(FensterTest, GeschwindigkeitstextLaeuftNichtInDieDauer)
{
    ladeLevel(level(padsAusserSicht()));
    waehle("Spielstarten1");
    fenster->ablauf().spiel().zustand().geschwX = -15;
    fenster->ablauf().spiel().zustand().geschwY = -15;
    takt();
    ASSERT_EQ(anzeige().geschwindigkeitText, "Geschwindigkeit: -15 , -15");
    const QImage b = bild();
    const auto beschrieben = [&](int x) {
        for (int y = 500 + 14; y < 500 + 32; ++y)
            if (rgb(b, x, y) != rgb(192, 192, 192))
                return true;
        return false;
    };
    int ende = 231; // the speed text's last column
    while (ende > 96 && !beschrieben(ende))
        --ende;
    int dauer = ende + 1; // the first column of "Dauer"
    while (dauer < 330 && !beschrieben(dauer))
        ++dauer;
    EXPECT_GT(ende, 180) << "the speed text is drawn";
    EXPECT_GE(dauer, 232);
    EXPECT_GE(dauer - ende - 1, 2) << "a gap between the speed text (ends at " << ende << ") and Dauer (" << dauer << ")";
    waehle("Spielabbrechen1");
}

// A loaded level: the background picture behind the sprites, the taxi's white
// and the marker's grey transparent, pads opaque and over the taxi, the status
// bar over anything that reaches below the playfield.
TEST_F(FensterTest, SpritesUeberDemHintergrund)
{
    const QRgb grund = rgb(30, 90, 160);
    schreibeHintergrund(QColor(grund), QSize(600, 400));
    ladeLevel(level({{2, 100, 300}, {9, 375, 12}, {3, 200, 495}}, QStringLiteral("hintergrund.bmp")));
    ASSERT_EQ(menue(), menueMit({"Spielstarten1"}));
    const QImage b = bild();

    const QImage taxi = eingebaut("taxi_design.bmp");
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x) {
            if (x >= 12 && y >= 8)
                continue; // pad 9 lies over this corner
            const QRgb eigen = rgb(taxi, x, y);
            ASSERT_EQ(rgb(b, 363 + x, 4 + y), eigen == 0xFFFFFF ? grund : eigen) << x << "," << y;
        }
    const QImage pad9 = eingebaut("pad9.bmp");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(rgb(b, 375 + x, 12 + y), rgb(pad9, x, y)) << "pads are opaque and drawn over the taxi";

    // The marker over pad 2 at (105, 280).
    const QImage alien = eingebaut("alien.bmp");
    int durchsichtig = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb eigen = rgb(alien, x, y);
            durchsichtig += eigen == rgb(alien, 0, 19);
            ASSERT_EQ(rgb(b, 105 + x, 280 + y), eigen == rgb(alien, 0, 19) ? grund : eigen) << x << "," << y;
        }
    EXPECT_GT(durchsichtig, 100);

    // Pad 3 at top 495: five rows visible, the rest behind the status bar.
    EXPECT_EQ(rgb(b, 220, 497), rgb(189, 66, 66));
    EXPECT_EQ(rgb(b, 220, 500), rgb(192, 192, 192));
    // The picture is 600 x 400; the rest of the playfield shows the face colour.
    EXPECT_EQ(rgb(b, 599, 399), grund);
    EXPECT_EQ(rgb(b, 600, 399), flaeche());
    EXPECT_EQ(rgb(b, 599, 400), flaeche());
}

// What the screen shows after every step of a game equals a fresh painting of
// the whole playfield: a tick repaints only what changed, and nothing that
// changed is left out (a sprite's old place, the status bar, "PAUSE").
TEST_F(FensterTest, BildschirmZeigtNachJedemSchrittDasGanzeBild)
{
    schreibeHintergrund(QColor(30, 90, 160), QSize(750, 500));
    auto& feld = fenster->spielansicht();
    const QPoint ecke = feld.mapTo(fenster.get(), QPoint(0, 0));
    int schritt = 0;
    const auto wieGanz = [&]() -> ::testing::AssertionResult {
        // Paint what is pending now, as the event loop would, and read the screen back.
        QCoreApplication::sendPostedEvents(fenster.get(), QEvent::UpdateRequest);
        const QImage schirm = fenster->screen()
                                  ->grabWindow(fenster->winId(), ecke.x(), ecke.y(), feld.width(), feld.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage ganz = bild();
        ++schritt;
        if (schirm.size() != ganz.size())
            return ::testing::AssertionFailure() << "the screen shows no playfield";
        for (int y = 0; y < ganz.height(); ++y)
            for (int x = 0; x < ganz.width(); ++x)
                if (rgb(schirm, x, y) != rgb(ganz, x, y))
                    return ::testing::AssertionFailure() << "stale pixel at " << x << "," << y << " after step " << schritt;
        return ::testing::AssertionSuccess();
    };

    // Pad 4 as far out as an int goes; an obstacle to crash into right of the start, or one
    // over the start, where the taxi crashes again while it already shows "TAXI".
    const std::vector<QRect> hindernisse[] = {{QRect(450, 0, 40, 80)}, {QRect(350, 0, 60, 40)}};
    for (const std::vector<QRect>& hindernis : hindernisse) {
        SCOPED_TRACE("obstacle at " + std::to_string(hindernis[0].x()));
        ladeLevel(level({{2, 351, 300}, {3, 600, 200}, {4, 2147483647, -2147483647 - 1}},
                        QStringLiteral("hintergrund.bmp"), hindernis));
        ASSERT_TRUE(wieGanz());
        waehle("Spielstarten1");
        ASSERT_TRUE(wieGanz());

        // Up, right into the obstacle, back to the start after the crash, left,
        // sinking, with a pause now and then, until the game is over or lost.
        const std::vector<std::vector<Qt::Key>> muster{
            {Qt::Key_Up}, {Qt::Key_Up, Qt::Key_Right}, {Qt::Key_Right}, {}, {Qt::Key_Left}, {Qt::Key_Up, Qt::Key_Left}};
        for (int i = 0; i < 300 && !aktion("Levelladen1")->isEnabled(); ++i) {
            takt(muster[static_cast<std::size_t>(i / 7) % muster.size()]);
            ASSERT_TRUE(wieGanz());
            if (i % 97 == 50) {
                waehle("Pause1");
                ASSERT_TRUE(wieGanz());
                waehle("Fortsetzen1");
                ASSERT_TRUE(wieGanz());
            }
        }
        EXPECT_NE(anzeige().lebenText, "Leben: 3") << "the pattern crashes at least once";
        if (!aktion("Levelladen1")->isEnabled()) {
            waehle("Spielabbrechen1");
            ASSERT_TRUE(wieGanz());
        }
    }
}

// ---------------------------------------------------------------------------
// Whole games through the menu and the key tracker.

TEST_F(FensterTest, GanzesSpielBisVerloren)
{
    ladeLevel(level(padsAusserSicht()));
    waehle("Spielstarten1");
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));

    // First life: right arrow held until the taxi leaves on the right.
    int ticks = 0;
    while (anzeige().lebenText == "Leben: 3" && ticks++ < 1000)
        takt({Qt::Key_Right});
    EXPECT_EQ(anzeige().lebenText, "Leben: 2");
    EXPECT_EQ(anzeige().taxi, TaxiStart);
    EXPECT_EQ(anzeige().taxiBild, TaxiBild::Taxi) << "after the explosion the taxi shows TAXI";
    EXPECT_EQ(fenster->umgebung().klaenge().zuletzt(), Klang::Absturz);
    // The second life is lost on the left edge, the third by falling out at the bottom.
    while (anzeige().lebenText == "Leben: 2" && ticks++ < 2000)
        takt({Qt::Key_Left});
    EXPECT_EQ(anzeige().lebenText, "Leben: 1");
    EXPECT_TRUE(schliesser.boxen.empty());
    while (!aktion("Levelladen1")->isEnabled() && ticks++ < 3000)
        takt();

    ASSERT_EQ(schliesser.boxen.size(), 1u);
    const Box& box = schliesser.boxen[0];
    EXPECT_EQ(box.text, QStringLiteral("Verloren!"));
    EXPECT_EQ(box.titel, QStringLiteral("Quorvel"));
    EXPECT_EQ(box.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(box.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));

    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(anzeige().taxi, TaxiStart);
    EXPECT_EQ(anzeige().lebenText, "Leben: 0");
    // The playfield is empty again: the pads are parked outside it.
    for (const Punkt& p : anzeige().pads)
        EXPECT_EQ(p, PadParkplatz);
}

// Flies the taxi to the target pad: keeps some height while travelling, sinks
// slowly once it is above the pad.
std::vector<Qt::Key> autopilot(const Spiel& spiel)
{
    const Anzeige& a = spiel.anzeige();
    const Spielzustand& z = spiel.zustand();
    const Punkt ziel = a.pad(z.ziel);
    const int dx = ziel.left + 12 - a.taxi.left;
    const int luecke = ziel.top - (a.taxi.top + 15);
    std::vector<Qt::Key> tasten;
    double soll = 0;
    if (dx > 3 || dx < -3)
        soll = (dx > 0 ? 1 : -1) * std::clamp(std::abs(dx) / 15.0, 0.8, 2.5);
    if (z.geschwX < soll - 0.25)
        tasten.push_back(Qt::Key_Right);
    else if (z.geschwX > soll + 0.25)
        tasten.push_back(Qt::Key_Left);
    const bool ueberDemZiel = dx >= -3 && dx <= 3;
    if (!ueberDemZiel && luecke < 40 && z.geschwY > -1.0)
        tasten.push_back(Qt::Key_Up);
    else if (ueberDemZiel && z.geschwY > 2.0)
        tasten.push_back(Qt::Key_Up);
    return tasten;
}

TEST_F(FensterTest, GanzesSpielBisGewonnen)
{
    // All pads at the same height; the route zigzags across the playfield.
    ladeLevel(level({{2, 351, 300}, {9, 50, 300}, {3, 650, 300}, {8, 120, 300},
                     {4, 580, 300}, {7, 190, 300}, {5, 510, 300}, {6, 260, 300}}));
    waehle("Spielstarten1");
    int ticks = 0;
    while (!aktion("Levelladen1")->isEnabled() && ticks++ < 20000) {
        QWindow* w = fenster->windowHandle();
        const std::vector<Qt::Key> tasten = autopilot(fenster->ablauf().spiel());
        for (Qt::Key t : tasten)
            QTest::keyPress(w, t);
        fenster->ablauf().takt();
        for (Qt::Key t : tasten)
            QTest::keyRelease(w, t);
    }
    EXPECT_TRUE(schliesser.boxen.empty()) << "no life lost";
    EXPECT_EQ(anzeige().lebenText, "Leben: 3");
    EXPECT_TRUE(fenster->gewinnfenster().isVisible());
    EXPECT_EQ(fenster->umgebung().klaenge().zuletzt(), Klang::Sieg);
    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());

    // Seven lamps lit in their colours, the eighth grey.
    const QImage b = bild();
    const std::pair<QPoint, QRgb> lampen[] = {
        {{520, 4}, rgb(11, 0, 206)},   {{520, 21}, rgb(124, 91, 255)}, {{544, 4}, rgb(206, 0, 0)},
        {{544, 21}, rgb(255, 149, 149)}, {{568, 4}, rgb(0, 128, 64)},  {{568, 21}, rgb(121, 255, 151)},
        {{592, 4}, rgb(215, 183, 0)},  {{592, 21}, rgb(128, 128, 128)},
    };
    for (const auto& [ort, farbe] : lampen)
        EXPECT_EQ(rgb(b, ort.x() + 8, 500 + ort.y() + 8), farbe) << ort.x() << "," << ort.y();
    EXPECT_NE(anzeige().geldText, "Geld: 0") << "three fares were paid";
}

TEST_F(FensterTest, PauseFortsetzenUndAbbrechen)
{
    ladeLevel(level({{2, 351, 300}}));
    waehle("Spielstarten1");
    // The real timer delivers ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return anzeige().taxi.top > TaxiStart.top; }, 3000));

    waehle("Pause1");
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Fortsetzen1"}));
    const Punkt angehalten = anzeige().taxi;
    fenster->ablauf().takt();
    EXPECT_EQ(anzeige().taxi, angehalten) << "no tick while paused";
    int rot = 0;
    const QImage pause = bild();
    for (int y = 245; y < 295; ++y)
        for (int x = 256; x < 493; ++x)
            rot += rgb(pause, x, y) == rgb(255, 0, 0);
    EXPECT_GT(rot, 200) << "PAUSE is shown";
    int rotLinks = 0, rotRechts = 0;
    for (int y = 245; y < 295; ++y)
        for (int x = 256; x < 493; ++x)
            if (rgb(pause, x, y) == rgb(255, 0, 0))
                (x < 256 + 237 / 2 ? rotLinks : rotRechts)++;
    EXPECT_LT(std::abs(rotLinks - rotRechts), rot / 5) << "centred in its box";

    waehle("Fortsetzen1");
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));
    fenster->ablauf().takt();
    EXPECT_NE(anzeige().taxi, angehalten);
    const QImage weiter = bild();
    for (int x = 256; x < 493; ++x)
        ASSERT_NE(rgb(weiter, x, 270), rgb(255, 0, 0)) << "PAUSE hidden again";

    waehle("Pause1");
    waehle("Spielabbrechen1");
    EXPECT_FALSE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));
    EXPECT_EQ(anzeige().taxi, TaxiStart);
    const QImage ende = bild();
    EXPECT_EQ(rgb(ende, 360, 302), flaeche()) << "pad 2 is parked";
    for (int x = 256; x < 493; ++x)
        ASSERT_NE(rgb(ende, x, 270), rgb(255, 0, 0)) << "PAUSE hidden after the abort";
}

// The menu shortcuts reach the commands through the keyboard.
TEST_F(FensterTest, TastenkuerzelDesMenues)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    QWindow* w = fenster->windowHandle();
    bool beendet = false;
    fenster->umgebung().beenden = [&] { beendet = true; };
    gewaehlt = schreibeDatei(pfad(QStringLiteral("k.qv")), level({{2, 351, 300}}));

    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Levelladen1"})) << "a disabled item's shortcut does nothing";
    QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Spielstarten1"}));
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Fortsetzen1"}));
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(beendet);

    // A lone Alt leaves the arrows to the taxi instead of the menu bar.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 0);
    QTest::keyClick(w, Qt::Key_Alt);
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(fenster->menuBar()->activeAction(), nullptr);
    EXPECT_TRUE(fenster->tastatur().gedrueckt(Pfeil::Links));
}

// During the freeze the explosion stays on screen, no tick runs and no
// command is handled, while the window still paints.
TEST_F(FensterTest, FrostZeigtExplosionUndNimmtNichtsAn)
{
    fenster->umgebung().frostLaenge = 300;
    ladeLevel(level(padsAusserSicht(), {}, {QRect(350, 0, 50, 30)}));
    waehle("Spielstarten1");
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));

    bool gesehen = false;
    QImage waehrend;
    Spielzustand zustandWaehrend;
    QTimer::singleShot(0, [&] { // fires in the freeze's own event loop
        gesehen = fenster->umgebung().frost().aktiv();
        waehrend = bild();
        zustandWaehrend = fenster->ablauf().spiel().zustand();
        fenster->ablauf().takt();
        waehle("Pause1");
        QTest::keyClick(fenster->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(fenster->ablauf().spiel().zustand().takte, zustandWaehrend.takte);
        EXPECT_EQ(fenster->ablauf().spiel().anzeige().taxiBild, TaxiBild::Expl);
    });
    QElapsedTimer uhr;
    uhr.start();
    fenster->ablauf().takt(); // crashes into the obstacle over the start
    EXPECT_GE(uhr.elapsed(), 290);

    ASSERT_TRUE(gesehen);
    EXPECT_EQ(zustandWaehrend.leben, 2);
    const QImage expl = eingebaut("expl.bmp");
    int gleich = 0, bunt = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x)
            if (rgb(expl, x, y) != 0xFFFFFF) {
                ++bunt;
                gleich += rgb(waehrend, anzeige().taxi.left + x, anzeige().taxi.top + y) == rgb(expl, x, y);
            }
    EXPECT_GT(bunt, 0);
    EXPECT_EQ(gleich, bunt) << "the explosion is painted during the freeze";

    // Nothing that came during the freeze was handled.
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
    EXPECT_EQ(anzeige().taxiBild, TaxiBild::Taxi);
    EXPECT_EQ(anzeige().lebenText, "Leben: 2");
    waehle("Spielabbrechen1");
}

// The freeze stops the whole program: the win window's swing stands still, no command runs,
// and afterwards both go on.
TEST_F(FensterTest, FrostHaeltAuchDasGewinnfensterUndDieBefehleAn)
{
    fenster->umgebung().frostLaenge = 350;
    ladeLevel(level(padsAusserSicht(), {}, {QRect(350, 0, 50, 30)}));
    waehle("Spielstarten1");
    Gewinnfenster& gewinn = fenster->gewinnfenster();
    gewinn.zeige();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gewinn));

    std::optional<Farbschwung> amAnfang;
    QTimer::singleShot(0, [&] { // fires in the freeze's own event loop
        amAnfang = gewinn.schwung();
        waehle("Pause1");
        waehle("Spielabbrechen1");
    });
    fenster->ablauf().takt(); // crashes into the obstacle over the start
    ASSERT_TRUE(amAnfang);
    EXPECT_EQ(gewinn.schwung().Schritt, amAnfang->Schritt) << "the swing stood still for 350 ms";
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"})) << "no command ran meanwhile";
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());

    waehle("Spielabbrechen1"); // before the next tick crashes again
    const std::int32_t danach = gewinn.schwung().Schritt;
    QTest::qWait(350);
    EXPECT_NE(gewinn.schwung().Schritt, danach) << "the swing goes on after the freeze";
}

// The freeze on its own: widgets get no input meanwhile, but still paint.
TEST(Frost, WidgetsBekommenKeineEingabenUndMalenWeiter)
{
    class Zaehler : public QWidget {
    public:
        int tasten = 0, klicks = 0, gemalt = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++tasten; }
        void mousePressEvent(QMouseEvent*) override { ++klicks; }
        void paintEvent(QPaintEvent*) override { ++gemalt; }
    };
    Zaehler widget;
    widget.resize(50, 50);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.setFocus();
    Frost frost;
    auto eingaben = [&] {
        QTest::keyClick(&widget, Qt::Key_X);
        QTest::mouseClick(&widget, Qt::LeftButton);
    };
    int gemaltWaehrend = 0;
    QTimer::singleShot(0, [&] { // fires in the freeze's own event loop
        eingaben();
        const int vorher = widget.gemalt;
        widget.repaint();
        gemaltWaehrend = widget.gemalt - vorher;
    });
    QElapsedTimer uhr;
    uhr.start();
    frost.friere(100);
    EXPECT_GE(uhr.elapsed(), 99);
    EXPECT_FALSE(frost.aktiv());
    EXPECT_EQ(widget.tasten, 0);
    EXPECT_EQ(widget.klicks, 0);
    EXPECT_EQ(gemaltWaehrend, 1);
    eingaben();
    EXPECT_EQ(widget.tasten, 1) << "input counts again after the freeze";
    EXPECT_EQ(widget.klicks, 1);
}

// ---------------------------------------------------------------------------
// Boxes.

TEST_F(FensterTest, FehlerboxBeimLadenDesHintergrunds)
{
    struct Fall {
        const char* datei;
        QByteArray inhalt;
        const char* text;
    };
    const Fall faelle[] = {
        {"bild.gif", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13), "Unknown picture file extension (.gif)"},
        {"kaputt.bmp", QByteArray("BM\x10\x00\x00\x00 nicht mehr", 16), "Bitmap image is not valid."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        schliesser.boxen.clear();
        schreibeDatei(pfad(QLatin1String(f.datei)), f.inhalt);
        ladeLevel(level({{2, 351, 300}}, QLatin1String(f.datei)));
        ASSERT_EQ(schliesser.boxen.size(), 1u);
        const Box& box = schliesser.boxen[0];
        EXPECT_EQ(box.text, QString::fromUtf8(f.text));
        EXPECT_EQ(box.titel, QStringLiteral("Quorvel"));
        EXPECT_EQ(box.symbol, QMessageBox::Critical);
        EXPECT_EQ(box.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(menue(), menueMit({"Levelladen1"})) << "the player can load again";
    }
}

TEST_F(FensterTest, UeberBox)
{
    waehle("ber1");
    ASSERT_EQ(schliesser.boxen.size(), 1u);
    const Box& box = schliesser.boxen[0];
    EXPECT_EQ(box.titel, QStringLiteral("Über..."));
    EXPECT_EQ(box.symbol, QMessageBox::Information);
    EXPECT_EQ(box.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QStringList zeilen = box.text.split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 5) << box.text.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("Quorvel 1.0"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("2026 ")));
    for (const QString& z : zeilen)
        EXPECT_FALSE(z.trimmed().isEmpty());
    EXPECT_EQ(zeilen, ueberZeilen());
}

// The game goes on while the "Über" box is open.
TEST_F(FensterTest, UeberBoxHaeltDasSpielNichtAn)
{
    ladeLevel(level({{2, 351, 300}}));
    waehle("Spielstarten1");
    QElapsedTimer uhr;
    uhr.start();
    schliesser.halten = [&](const Box&) { return anzeige().taxi.top < TaxiStart.top + 5 && uhr.elapsed() < 5000; };
    waehle("ber1");
    EXPECT_GE(anzeige().taxi.top, TaxiStart.top + 5) << "ticks ran while the box was open";
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
}

// ---------------------------------------------------------------------------
// The key tracker, on a window of its own.

class TastaturTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(100, 100);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    QWindow* fenster() { return widget.windowHandle(); }
    void sende(QObject* empfaenger, QEvent::Type art, Qt::Key taste, bool wiederholt = false)
    {
        QKeyEvent e(art, taste, Qt::NoModifier, QString(), wiederholt);
        QCoreApplication::sendEvent(empfaenger, &e);
    }

    QWidget widget;
    Tastatur tastatur;
};

TEST_F(TastaturTest, GehaltenOderSeitDerLetztenFrageGedrueckt)
{
    QTest::keyPress(fenster(), Qt::Key_Up);
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Hoch));
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Hoch)) << "still held";
    EXPECT_FALSE(tastatur.gedrueckt(Pfeil::Links));
    QTest::keyRelease(fenster(), Qt::Key_Up);
    EXPECT_FALSE(tastatur.gedrueckt(Pfeil::Hoch));

    // A tap between two questions counts once.
    QTest::keyClick(fenster(), Qt::Key_Right);
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Rechts));
    EXPECT_FALSE(tastatur.gedrueckt(Pfeil::Rechts));
    EXPECT_FALSE(tastatur.gedrueckt(Pfeil::Links));

    // Other keys don't count.
    QTest::keyClick(fenster(), Qt::Key_Down);
    QTest::keyClick(fenster(), Qt::Key_Space);
    for (Pfeil p : {Pfeil::Links, Pfeil::Rechts, Pfeil::Hoch})
        EXPECT_FALSE(tastatur.gedrueckt(p));
}

TEST_F(TastaturTest, TastenwiederholungZaehltNicht)
{
    sende(fenster(), QEvent::KeyPress, Qt::Key_Left);
    sende(fenster(), QEvent::KeyRelease, Qt::Key_Left, true);
    sende(fenster(), QEvent::KeyPress, Qt::Key_Left, true);
    sende(fenster(), QEvent::KeyRelease, Qt::Key_Left, true);
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Links));
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Links)) << "the repeat's release is not the real one";
    sende(fenster(), QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_FALSE(tastatur.gedrueckt(Pfeil::Links));
}

TEST_F(TastaturTest, NurDasFensterZaehltUndFokusverlustLaesstLos)
{
    // The copy of a key event that goes to a widget is not counted a second time.
    QTest::keyPress(fenster(), Qt::Key_Up);
    sende(&widget, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Hoch));
    EXPECT_TRUE(tastatur.gedrueckt(Pfeil::Hoch));

    QTest::keyPress(fenster(), Qt::Key_Left);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    for (Pfeil p : {Pfeil::Links, Pfeil::Rechts, Pfeil::Hoch})
        EXPECT_FALSE(tastatur.gedrueckt(p));
    QTest::keyRelease(fenster(), Qt::Key_Left);
    QTest::keyRelease(fenster(), Qt::Key_Up);
}

// ---------------------------------------------------------------------------
// Starting from the desktop: a level named on the command line, the window's
// first place, the levels folder, the desktop entry.

// "quorvel LEVEL.qv" loads the level as "Level laden" does when that file is
// picked, without asking the dialog; a relative name counts from the current folder.
TEST_F(FensterTest, LevelVonDerBefehlszeileWieImDialogGewaehlt)
{
    int gefragt = 0;
    fenster->umgebung().dateiwahl = [&]() -> std::optional<std::string> {
        ++gefragt;
        return std::nullopt;
    };
    schreibeHintergrund(QColor(200, 40, 40), QSize(750, 500));
    schreibeDatei(pfad(QStringLiteral("start.qv")),
                  level({{2, 351, 300}, {3, 600, 200}}, QStringLiteral("hintergrund.bmp")));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    fenster->ablauf().ladeLevelDatei(QStringLiteral("start.qv"));
    QDir::setCurrent(vorher);

    EXPECT_EQ(gefragt, 0) << "the dialog is not asked";
    EXPECT_TRUE(schliesser.boxen.empty());
    EXPECT_EQ(menue(), menueMit({"Spielstarten1"}));
    EXPECT_EQ(anzeige().pad(2), (Punkt{351, 300}));
    EXPECT_EQ(anzeige().pad(3), (Punkt{600, 200}));
    EXPECT_EQ(anzeige().marker, (Punkt{356, 280})) << "the alien waits at pad 2";
    EXPECT_EQ(rgb(bild(), 700, 450), rgb(200, 40, 40)) << "the level's picture is shown";

    // The game goes on as after the dialog; during a game the command line's
    // way in is closed like the menu's.
    waehle("Spielstarten1");
    EXPECT_EQ(menue(), menueMit({"Spielabbrechen1", "Pause1"}));
    schreibeDatei(pfad(QStringLiteral("anders.qv")), level({{2, 10, 10}}));
    fenster->ablauf().ladeLevelDatei(pfad(QStringLiteral("anders.qv")));
    EXPECT_EQ(anzeige().pad(2), (Punkt{351, 300}));
    EXPECT_TRUE(fenster->ablauf().spieltakt().isActive());
}

// A file that can't be loaded gives the error box "Level laden" gives, and the
// player can load again; a name that is no readable file gives one of its own, and a
// folder is said to be one.
TEST_F(FensterTest, LevelVonDerBefehlszeileMitFehlerbox)
{
    schreibeDatei(pfad(QStringLiteral("kaputt.bmp")), QByteArray("BM\x10\x00\x00\x00 nicht mehr", 16));
    const QString kaputt = schreibeDatei(pfad(QStringLiteral("kaputt.qv")), level({{2, 351, 300}}, QStringLiteral("kaputt.bmp")));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.qv")));
    struct Fall {
        QString datei;
        QString text;
    };
    const Fall faelle[] = {
        {kaputt, QStringLiteral("Bitmap image is not valid.")},
        {pfad(QStringLiteral("fehlt.qv")), QStringLiteral("Cannot open file ") + pfad(QStringLiteral("fehlt.qv")) + QLatin1Char('.')},
        {pfad(QStringLiteral("ordner.qv")), QStringLiteral("„%1“ ist ein Ordner, keine Leveldatei.").arg(pfad(QStringLiteral("ordner.qv")))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        schliesser.boxen.clear();
        fenster->ablauf().ladeLevelDatei(f.datei);
        ASSERT_EQ(schliesser.boxen.size(), 1u);
        const Box& box = schliesser.boxen[0];
        EXPECT_EQ(box.text, f.text);
        EXPECT_EQ(box.titel, QStringLiteral("Quorvel"));
        EXPECT_EQ(box.symbol, QMessageBox::Critical);
        EXPECT_EQ(box.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(menue(), menueMit({"Levelladen1"})) << "the player can load again";
    }

    // The very box the menu's "Level laden" shows for the same file.
    schliesser.boxen.clear();
    gewaehlt = kaputt;
    waehle("Levelladen1");
    fenster->ablauf().ladeLevelDatei(kaputt);
    ASSERT_EQ(schliesser.boxen.size(), 2u);
    EXPECT_EQ(schliesser.boxen[0].text, schliesser.boxen[1].text);
    EXPECT_EQ(schliesser.boxen[0].titel, schliesser.boxen[1].titel);
    EXPECT_EQ(schliesser.boxen[0].symbol, schliesser.boxen[1].symbol);
}

// A level pack opened as a level (a double click, the command line, "Level laden") is installed
// into the player's levels with a box that says where, and its first level is loaded; a pack
// that is refused says why, and nothing is loaded.
TEST_F(FensterTest, LevelpaketWirdInstalliertUndGeladen)
{
    // Qt's test folders stand for the player's: a name of this run's own, gone afterwards.
    const std::string kennung = "fenstertest-" + QFileInfo(ordner.path()).fileName().toStdString();
    const QString ziel = spielerLevelOrdner() + QLatin1Char('/') + QString::fromStdString(kennung);
    struct Aufraeumen {
        QString ordner;
        ~Aufraeumen() { QDir(ordner).removeRecursively(); }
    } aufraeumen{ziel};
    paket::Paket p;
    p.manifest.kennung = kennung;
    // A name from a stranger's pack that would be markup: shown as the characters it is.
    p.manifest.name = "<b>Probe</b>";
    const std::string levelName = kennung + ".qv";
    p.manifest.level = {{levelName, ""}};
    p.eintraege = {{levelName, level({{2, 351, 300}, {3, 600, 200}}).toStdString()}};
    const QString datei = pfad(QStringLiteral("probe.QVPAKET"));
    ASSERT_EQ(paket::schreibePaketDatei(QFile::encodeName(datei).toStdString(), p), std::nullopt);

    // A file that is no pack is refused with a word why; nothing is loaded.
    const QString kaputt = schreibeDatei(pfad(QStringLiteral("kaputt.qvpaket")), "kein Zip");
    fenster->ablauf().ladeLevelDatei(kaputt);
    ASSERT_EQ(schliesser.boxen.size(), 1u);
    EXPECT_EQ(schliesser.boxen[0].titel, QStringLiteral("Quorvel"));
    EXPECT_EQ(schliesser.boxen[0].symbol, QMessageBox::Warning);
    EXPECT_TRUE(schliesser.boxen[0].text.startsWith(
        QStringLiteral("„kaputt.qvpaket“ wird nicht installiert.\n\nDie Datei ist kein Levelpaket (kein lesbares Zip-Archiv): ")))
        << schliesser.boxen[0].text.toStdString();
    EXPECT_EQ(schliesser.boxen[0].format, Qt::PlainText);
    EXPECT_EQ(menue(), menueMit({"Levelladen1"}));

    schliesser.boxen.clear();
    fenster->ablauf().ladeLevelDatei(datei);
    ASSERT_EQ(schliesser.boxen.size(), 1u);
    EXPECT_EQ(schliesser.boxen[0].titel, QStringLiteral("Quorvel"));
    EXPECT_EQ(schliesser.boxen[0].symbol, QMessageBox::Information);
    EXPECT_EQ(schliesser.boxen[0].text,
              QStringLiteral("„<b>Probe</b>“ ist installiert: 1 Level in %1. Der erste wird geladen.").arg(ziel));
    EXPECT_EQ(schliesser.boxen[0].format, Qt::PlainText);
    EXPECT_EQ(menue(), menueMit({"Spielstarten1"}));
    EXPECT_EQ(anzeige().pad(3), (Punkt{600, 200}));
    EXPECT_TRUE(QFileInfo(ziel + QLatin1Char('/') + QString::fromStdString(levelName)).isFile());
}

// The window takes its own place only where it fits on the screen. The tests
// run on a 1920 x 1080 screen, and once more scaled by 1.5 (1280 x 720), where
// it doesn't fit and the window manager places it (tests/CMakeLists.txt).
TEST_F(FensterTest, ErsterPlatzNurWoDasFensterPasst)
{
    const QRect frei = fenster->screen()->availableGeometry();
    const bool skaliert = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    EXPECT_EQ(frei.size(), skaliert ? QSize(1280, 720) : QSize(1920, 1080));
    if (skaliert) {
        EXPECT_NE(fenster->pos(), QPoint(433, 186));
    } else {
        EXPECT_EQ(fenster->pos(), QPoint(433, 186));
    }
}

TEST(Fensterplatz, EigenerPlatzNurWennDasFensterGanzAufDenBildschirmPasst)
{
    const QSize fenster(750, 562);
    struct Fall {
        const char* was;
        QRect frei;
        bool passt;
    };
    const Fall faelle[] = {
        {"full HD with a panel", QRect(0, 0, 1920, 1050), true},
        {"exactly as large as needed", QRect(0, 0, 433 + 750, 186 + 562), true},
        {"one pixel too narrow", QRect(0, 0, 433 + 749, 1080), false},
        {"one pixel too low", QRect(0, 0, 1920, 186 + 561), false},
        {"full HD scaled by 1.5", QRect(0, 0, 1280, 720), false},
        {"full HD scaled by 2", QRect(0, 0, 960, 540), false},
        {"laptop 1366 x 768 with a panel", QRect(0, 0, 1366, 738), false},
        {"a panel on the left over the place", QRect(440, 0, 1480, 1080), false},
        {"a panel at the top, below the place's top", QRect(0, 190, 1920, 890), false},
        {"a second screen to the right", QRect(1920, 0, 1920, 1080), false},
        {"a large screen left of the main one", QRect(-2560, 0, 4480, 1440), true},
    };
    for (const Fall& f : faelle) {
        const std::optional<QPoint> platz = erstePosition(f.frei, fenster);
        EXPECT_EQ(platz.has_value(), f.passt) << f.was;
        if (platz) {
            EXPECT_EQ(*platz, QPoint(433, 186)) << f.was;
        }
    }
}

// The installed levels relative to the program, else the folder a build
// folder's marker file names, else the home folder.
TEST(Levelordner, InstalliertDannAusDemBauordnerDannHeimordner)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QDir w(wurzel.path());
    const auto ordner = [&](const QString& name) {
        EXPECT_TRUE(w.mkpath(name)) << name.toStdString();
        return QDir(w.filePath(name)).canonicalPath();
    };
    const auto marke = [&](const QString& programmOrdner, const QByteArray& inhalt) {
        schreibeDatei(QDir(programmOrdner).filePath(QLatin1String(LevelordnerMarke)), inhalt);
    };
    // An installed tree with the configured layout (games/ and share/games/quorvel/levels by default).
    const QString installiertesProgramm = ordner(QStringLiteral("usr/") + QStringLiteral(QUORVEL_INSTALL_PROGRAMME));
    const QString installierteLevels = ordner(QStringLiteral("usr/") + QStringLiteral(QUORVEL_INSTALL_DATEN) + QStringLiteral("/levels"));
    const QString quellLevels = ordner(QStringLiteral("quellen/levels"));
    const QString bau = ordner(QStringLiteral("bau/ui"));
    const QString leer = ordner(QStringLiteral("leer/bin"));
    marke(bau, quellLevels.toUtf8() + "\n");

    EXPECT_EQ(levelOrdnerFuer(installiertesProgramm), installierteLevels);
    EXPECT_EQ(levelOrdnerFuer(bau), quellLevels);
    EXPECT_EQ(levelOrdnerFuer(leer), QDir::homePath());

    // The installed tree wins over a marker; a marker that names no folder, or
    // a relative one, counts as none.
    marke(installiertesProgramm, quellLevels.toUtf8());
    EXPECT_EQ(levelOrdnerFuer(installiertesProgramm), installierteLevels);
    for (const QByteArray& inhalt : {QByteArray(), (wurzel.path() + QStringLiteral("/weg")).toUtf8(), QByteArray("quellen/levels")}) {
        marke(bau, inhalt);
        EXPECT_EQ(levelOrdnerFuer(bau), QDir::homePath()) << inhalt.toStdString();
    }
}

// The application belongs to its desktop entry (its icon in docks, Wayland's
// app id), and that entry is the one installed.
TEST(Anwendung, GehoertZuIhremDesktopEintrag)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("de.quorvel.quorvel"));
    QFile eintrag(QStringLiteral(QUORVEL_DIST_DIR "/") + QGuiApplication::desktopFileName() + QStringLiteral(".desktop"));
    ASSERT_TRUE(eintrag.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray text = eintrag.readAll();
    EXPECT_TRUE(text.contains("\nIcon=de.quorvel.quorvel\n"));
    EXPECT_TRUE(text.contains("\nStartupWMClass=quorvel\n")) << "X11's WM_CLASS is the program's name";
}

// ---------------------------------------------------------------------------
// The file dialog.

TEST(Leveldialog, OeffnetImLevelordnerDannWoDerSpielerZuletztWar)
{
    std::vector<QString> gefragt;
    QString antwort;
    Leveldialog dialog(QStringLiteral("/spiel/levels"), [&](const QString& ordner) {
        gefragt.push_back(ordner);
        return antwort;
    });
    EXPECT_EQ(dialog.waehle(), std::nullopt) << "cancelled";
    antwort = QStringLiteral("/home/spieler/eigene/berg.qv");
    EXPECT_EQ(dialog.waehle(), std::optional<std::string>("/home/spieler/eigene/berg.qv"));
    antwort.clear();
    EXPECT_EQ(dialog.waehle(), std::nullopt);
    const std::vector<QString> erwartet{QStringLiteral("/spiel/levels"), QStringLiteral("/spiel/levels"),
                                        QStringLiteral("/home/spieler/eigene")};
    EXPECT_EQ(gefragt, erwartet);
}

// A file named to the dialog counts as picked: its folder is where the dialog opens next.
TEST(Leveldialog, EineGenannteDateiZaehltWieGewaehlt)
{
    std::vector<QString> gefragt;
    Leveldialog dialog(QStringLiteral("/spiel/levels"), [&](const QString& ordner) {
        gefragt.push_back(ordner);
        return QString();
    });
    EXPECT_EQ(dialog.nimm(QStringLiteral("/home/spieler/runter/berg.qv")), "/home/spieler/runter/berg.qv");
    EXPECT_EQ(dialog.waehle(), std::nullopt);
    EXPECT_EQ(dialog.nimm(QStringLiteral("tal.qv")), QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("tal.qv"))).toStdString());
    EXPECT_EQ(dialog.waehle(), std::nullopt);
    const std::vector<QString> erwartet{QStringLiteral("/home/spieler/runter"), QDir::currentPath()};
    EXPECT_EQ(gefragt, erwartet);
}

// The real dialog speaks German, filters level files (level packs second) and adds ".qv".
TEST(Leveldialog, DeutscherDialogMitFilterUndEndung)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    schreibeDatei(ordner.filePath(QStringLiteral("wueste.qv")), "[Kollision]\n");
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen ? "cancelled" : "picked");
        QString titel, endung;
        QStringList filter;
        QString verzeichnis;
        QTimer suche;
        suche.setInterval(5);
        QObject::connect(&suche, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            suche.stop();
            titel = dialog->windowTitle();
            filter = dialog->nameFilters();
            endung = dialog->defaultSuffix();
            verzeichnis = dialog->directory().absolutePath();
            if (abbrechen) {
                dialog->reject();
            } else {
                dialog->selectFile(QStringLiteral("wueste"));
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        suche.start();
        const QString ergebnis = frageNachLevel(nullptr, ordner.path());
        EXPECT_EQ(titel, QStringLiteral("Öffnen"));
        EXPECT_EQ(filter, (QStringList{QStringLiteral("Quorvel-Level (*.qv)"),
                                       QStringLiteral("Quorvel-Levelpakete (*.qvpaket)")}));
        EXPECT_EQ(endung, QStringLiteral("qv"));
        EXPECT_EQ(verzeichnis, QDir(ordner.path()).absolutePath());
        EXPECT_EQ(ergebnis, abbrechen ? QString() : QDir(ordner.path()).absoluteFilePath(QStringLiteral("wueste.qv")));
    }
}

// ---------------------------------------------------------------------------
// Sounds, the title rule.

// Each built-in sound gets 200 ms of silence in its own format; the sound itself is unchanged.
TEST(Klaenge, PolsterungMitStille)
{
    struct Fall {
        int nummer;
        int rate;
        int blockgroesse;
        char stille;
    };
    for (const Fall f : {Fall{1, 22050, 1, char(0x80)}, Fall{2, 11025, 2, char(0x80)}, Fall{4, 11025, 2, char(0)}}) {
        SCOPED_TRACE(f.nummer);
        QFile datei(QStringLiteral(":/sounds/sound%1.wav").arg(f.nummer));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray original = datei.readAll();
        const QByteArray gepolstert = polstereWav(original, 200);
        ASSERT_GE(gepolstert.size(), 44);
        const qsizetype zusatz = qsizetype(f.rate) / 5 * f.blockgroesse;
        const qsizetype datenAlt = original.size() - original.indexOf("data") - 8;
        const qsizetype datenNeu = qFromLittleEndian<quint32>(gepolstert.constData() + gepolstert.indexOf("data") + 4);
        EXPECT_EQ(datenNeu, datenAlt + zusatz);
        EXPECT_EQ(qFromLittleEndian<quint32>(gepolstert.constData() + 4), quint32(gepolstert.size() - 8));
        EXPECT_EQ(gepolstert.right(zusatz), QByteArray(zusatz, f.stille));
        EXPECT_EQ(gepolstert.mid(gepolstert.indexOf("data") + 8, datenAlt), original.right(datenAlt));
    }
    EXPECT_TRUE(polstereWav(QByteArray("kein Klang"), 200).isEmpty());
    QByteArray gekuerzt = polstereWav(QByteArray(), 200);
    EXPECT_TRUE(gekuerzt.isEmpty());
    QFile datei(QStringLiteral(":/sounds/sound4.wav"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(polstereWav(datei.readAll().left(100), 200).isEmpty()) << "a data chunk reaching past the end";
}

// The sound effect of the module's, as Qt Multimedia has it.
QSoundEffect& soundeffekt(Klaenge& klaenge, Klang klang)
{
    QSoundEffect* effekt = qobject_cast<QSoundEffect*>(&klaenge.effekt(klang));
    assert(effekt);
    return *effekt;
}

// Whether every sound has been decoded. Waiting for it also keeps a test from ending while Qt's
// loader thread still works on a sample, which Qt does not survive.
bool alleDekodiert(Klaenge& klaenge)
{
    for (const Klangzeile& k : Klangtabelle)
        if (soundeffekt(klaenge, k.klang).status() == QSoundEffect::Loading)
            return false;
    return true;
}

// Qt Multimedia is not loaded with the window: the module comes a moment after its first frame, or
// with the first sound; SDL's gamepads come after the first frame too.
TEST(Klaenge, KommenNachDemErstenBildOderMitDemErstenKlang)
{
    {
        Hauptfenster fenster(QStringLiteral("Quorvel"));
        Klaenge& klaenge = fenster.umgebung().klaenge();
        QTest::qWait(2 * Klaenge::StartVerzugMs);
        EXPECT_FALSE(klaenge.geladen()) << "no frame, no sounds";
        EXPECT_FALSE(fenster.extras().gamepad().verfuegbar());
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        EXPECT_TRUE(QTest::qWaitFor([&] { return klaenge.geladen(); }, 5 * Klaenge::StartVerzugMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return alleDekodiert(klaenge); }, 10000));
    }
    Klaenge klaenge;
    klaenge.spiele(Klang::Landung);
    EXPECT_TRUE(klaenge.geladen());
    EXPECT_EQ(klaenge.zuletzt(), Klang::Landung);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alleDekodiert(klaenge); }, 10000));
}

TEST(Klaenge, JederKlangEinmalGeladenUndDerNeueSchneidetDenAltenAb)
{
    Klaenge klaenge;
    for (const Klangzeile& k : Klangtabelle) {
        const QUrl quelle = soundeffekt(klaenge, k.klang).source();
        ASSERT_TRUE(quelle.isLocalFile()) << "the padded copy, not the built-in file";
        QFile eingebaut(QStringLiteral(":/sounds/") + QString::fromLatin1(k.datei.data(), static_cast<qsizetype>(k.datei.size())));
        ASSERT_TRUE(eingebaut.exists()) << k.datei;
        EXPECT_GT(QFileInfo(quelle.toLocalFile()).size(), eingebaut.size());
    }
    // Every padded sound decodes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alleDekodiert(klaenge); }, 10000));
    for (const Klangzeile& k : Klangtabelle)
        EXPECT_EQ(soundeffekt(klaenge, k.klang).status(), QSoundEffect::Ready) << "sound " << k.nummer;
    QSoundEffect* vorher = &soundeffekt(klaenge, Klang::Absturz);
    klaenge.spiele(Klang::Absturz);
    klaenge.spiele(Klang::Landung);
    EXPECT_EQ(klaenge.zuletzt(), Klang::Landung);
    EXPECT_FALSE(soundeffekt(klaenge, Klang::Absturz).isPlaying());
    EXPECT_EQ(&soundeffekt(klaenge, Klang::Absturz), vorher);
}

TEST(Anwendungstitel, ProgrammnameOhneOrdnerBisZumPunkt)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"/usr/games/quorvel", "Quorvel"},
        {"/opt/QUORVEL.EXE", "Quorvel"},
        {"quorvel.bin.alt", "Quorvel"},
        {"/pfad.mit.punkt/spiel", "Spiel"},
        {"/x/.versteckt", ""},
        {"/x/äRGER", "Ärger"},
    };
    for (const auto& [pfad, titel] : faelle)
        EXPECT_EQ(anwendungsTitel(QString::fromUtf8(pfad)), QString::fromUtf8(titel)) << pfad;
}

} // namespace

// The tests run on Qt's offscreen platform with a 1920 x 1080 screen unless told otherwise.
int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen:configfile=" QUORVEL_TEST_BILDSCHIRM);
    // A window made without a settings file of its own starts from none, as on a fresh account.
    QFile::remove(Einstellungen::standardDatei());
    QApplication anwendung(argc, argv);
    richteAnwendungEin(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
