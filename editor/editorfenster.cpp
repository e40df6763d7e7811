// The editor's main window: the level document with undo, its file, the view, the problem list, test flight and proof.
#include "editorfenster.h"

#include "autopilotsuche.h"
#include "dateien.h"
#include "dateigruppe.h"
#include "dateinamen.h"
#include "malauftrag.h"
#include "paketbau.h"
#include "level/levelinfo.h"
#include "probekopie.h"
#include "probeordner.h"
#include "programme.h"
#include "pruefer.h"
#include "wiederherstellung.h"

#include "bild/bildladen.h"
#include "game/physik.h"
#include "level/bildpfad.h"
#include "level/profil.h"
#include "sprites/sprites.h"
#include "ui/einstellungen.h"
#include "ui/sprachwahl.h"

#include "quorvel/version.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QSpinBox>
#include <QFontMetrics>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cassert>
#include <csignal>
#include <cstring>

#include <sys/prctl.h>
#include <unistd.h>

namespace quorvel::editor {
namespace {

// The data an entry of the problem list carries: the kind and the number of what to select.
// zeigeProbleme writes both, and the click handler in baueSeitenleiste reads them back.
constexpr int RolleAuswahlArt = Qt::UserRole;
constexpr int RolleAuswahlNummer = Qt::UserRole + 1;

QString zeitText(std::size_t takte)
{
    const std::size_t sekunden = static_cast<std::size_t>(hundertstelAus(static_cast<std::int64_t>(takte)) / 100);
    return QStringLiteral("%1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

// These two convert between Qt's strings and the bytes of the file system's encoding. Paths go
// through them in both directions, so a file name is not sent through UTF-8 by mistake where the
// system uses another encoding.
std::string alsBytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
QString alsPfad(const std::filesystem::path& pfad) { return QFile::decodeName(pfad.c_str()); }

// The picture as the game shows it: its top-left part of at most 750 x 500, opaque (what is
// transparent shows black).
Bild alsSpielbild(const QImage& bild)
{
    // The smaller of picture and playing field on each axis: 1000 x 300 becomes 750 x 300. The
    // format has no alpha channel, so what is drawn is blended with the colour beneath it.
    QImage teil(std::min(bild.width(), static_cast<int>(Spielfeld.right)),
                std::min(bild.height(), static_cast<int>(Spielfeld.bottom)), QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised; the black must be there before the picture is
    // blended over it.
    teil.fill(Qt::black);
    QPainter maler(&teil);
    maler.drawImage(0, 0, bild);
    maler.end();
    Bild ergebnis{teil.width(), teil.height(),
                  std::vector<std::uint32_t>(static_cast<std::size_t>(teil.width()) * teil.height())};
    for (int y = 0; y < teil.height(); ++y) {
        // A line of this format is an array of 32-bit values 0xffRRGGBB, the layout of Bild. The
        // alpha byte is set all the same, so that opacity does not depend on what the format keeps
        // there.
        const auto* zeile = reinterpret_cast<const QRgb*>(teil.constScanLine(y));
        for (int x = 0; x < teil.width(); ++x)
            ergebnis.pixel[static_cast<std::size_t>(y) * teil.width() + x] = 0xFF000000u | zeile[x];
    }
    return ergebnis;
}

} // namespace

// The pattern itself is the key of the translation and is looked up before the arguments go in.
// Filling first would give a text that no translation contains.
QString uebersetze(const Satz& satz)
{
    const QString muster = QCoreApplication::translate(KernKontext, satz.muster);
    return QString::fromStdString(fuelle(muster.toStdString(), satz.argumente));
}

namespace {

// The name a picture of the level's own gets before the level is first saved.
std::string vorlaeufigerBildname() { return levelDateiname({}).stem().string() + ".bmp"; }

} // namespace

// One step of the undo stack: a run of lines replaced.
class EditorFenster::Befehl final : public QUndoCommand {
public:
    Befehl(EditorFenster& fenster, Aenderung aenderung, const QString& text)
        : QUndoCommand(text), fenster_(fenster), aenderung_(std::move(aenderung))
    {
    }
    // QUndoStack::push calls redo once, so this is also how a new change reaches the document for
    // the first time. Whoever makes a command must not have applied it already.
    void redo() override { fenster_.wendeAn(aenderung_, true); }
    void undo() override { fenster_.wendeAn(aenderung_, false); }

private:
    EditorFenster& fenster_;
    const Aenderung aenderung_;
};

// One step of the undo stack that changes the level's own picture, and maybe its lines with it.
class EditorFenster::Bildbefehl final : public QUndoCommand {
public:
    // The picture before and after is held through shared pointers, so a step costs no copy of the
    // pixels and a picture lives as long as a step can bring it back. Either may be null: the
    // level then has no picture of its own.
    Bildbefehl(EditorFenster& fenster, Aenderung aenderung, Bildstand vorher, Bildstand nachher, const QString& text)
        : QUndoCommand(text), fenster_(fenster), aenderung_(std::move(aenderung)), vorher_(std::move(vorher)),
          nachher_(std::move(nachher))
    {
    }
    void redo() override
    {
        // The picture is set before the lines change, because wendeAn ends by refreshing the
        // window, and ladeBild then compares the picture's name with the one in the document. In
        // the other order the refresh would still use the old picture.
        fenster_.eigenesBild_ = nachher_;
        fenster_.wendeAn(aenderung_, true);
    }
    void undo() override
    {
        fenster_.eigenesBild_ = vorher_;
        fenster_.wendeAn(aenderung_, false);
    }

private:
    EditorFenster& fenster_;
    const Aenderung aenderung_;
    const Bildstand vorher_, nachher_;
};

// The level view needs the loaded sprites, and aktualisiere needs the view, the menus' actions and
// the side panel. So the widgets are made first, then the new level is put in, and the first
// refresh comes after that.
EditorFenster::EditorFenster(QWidget* eltern)
    : QMainWindow(eltern)
    , bilder_(std::make_unique<Spritebilder>(Spritebilder::lade()))
    , dokument_(LevelDokument::vorlage())
    , pruefer_(std::make_unique<Pruefer>(*this, [this](Pruefergebnis ergebnis, const std::string& bytes) {
        zeigePruefung(std::move(ergebnis), bytes);
    }))
{
    pruefer_->setzeLoeser(std::make_shared<AutopilotSuche>());
    setObjectName(QStringLiteral("EditorFenster"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("de.quorvel.editor"), QIcon(QStringLiteral(":/editor/symbol.png"))));

    // Made without a parent: the scroll area takes the view over, and the window takes over the
    // scroll area.
    ansicht_ = new Levelansicht(*bilder_);
    auto* rollfeld = new QScrollArea;
    rollfeld->setWidget(ansicht_);
    rollfeld->setAlignment(Qt::AlignCenter);
    rollfeld->setBackgroundRole(QPalette::Dark);
    setCentralWidget(rollfeld);

    // The view reports what the mouse did and does not change the document here. The change runs
    // through aendere, which makes an undo step of it and sends the new state back to the view.
    connect(ansicht_, &Levelansicht::padVerschoben, this, [this](int n, Punkt p) {
        aendere(tr("Pad %1 verschieben").arg(n), [n, p](LevelDokument& d) { d.setzePad(n, p); });
    });
    connect(ansicht_, &Levelansicht::hindernisGeaendert, this, [this](std::int32_t i, Rechteck r) {
        aendere(tr("Hindernis %1 ändern").arg(i), [i, r](LevelDokument& d) { d.setzeHindernis(i, r); });
    });
    connect(ansicht_, &Levelansicht::hindernisGezeichnet, this, [this](Rechteck r) {
        // Captured by reference, which holds because aendere calls the function before it returns.
        // It stays empty when the document has no number left for another obstacle.
        std::optional<std::int32_t> index;
        aendere(tr("Hindernis zeichnen"), [r, &index](LevelDokument& d) { index = d.fuegeHindernisHinzu(r); });
        // Selected after aendere, when the refresh has already given the view the new obstacle.
        if (index)
            ansicht_->waehle({Auswahl::Art::Hindernis, *index});
        else
            statusBar()->showMessage(tr("Kein Platz für ein weiteres Hindernis: Anzahl ist schon die höchste Zahl."));
    });
    // The number sent along is not used; loescheAuswahl asks the view for its selection, as the
    // menu item does.
    connect(ansicht_, &Levelansicht::loeschenVerlangt, this, [this](std::int32_t) { loescheAuswahl(); });
    connect(ansicht_, &Levelansicht::auswahlGeaendert, this, &EditorFenster::zeigeAuswahl);
    connect(ansicht_, &Levelansicht::mausUeber, this, [this](Punkt p) {
        mausOrt_->setText(QStringLiteral("%1, %2").arg(p.left).arg(p.top));
    });
    // The stack tells when the level becomes saved or unsaved, also when undo leads back to the
    // saved state, and the title's mark follows.
    connect(&stapel_, &QUndoStack::cleanChanged, this, &EditorFenster::setzeTitel);

    auswahlText_ = new QLabel;
    auswahlText_->setObjectName(QStringLiteral("AuswahlText"));
    statusBar()->addPermanentWidget(auswahlText_);
    mausOrt_ = new QLabel;
    mausOrt_->setMinimumWidth(90);
    mausOrt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(mausOrt_);

    baueMenues();
    baueSeitenleiste();
    // Nothing is selected yet. The action exists since baueMenues, which stores it through the
    // table's pointer.
    loeschen_->setEnabled(false);
    fangeNeuAn();
    aktualisiere();
    setzeTitel();
    resize(1180, 720);
}

EditorFenster::~EditorFenster()
{
    // The test flights end with the editor, as a closed window ends the game (SIGTERM: the game
    // keeps its record); then the folder of the copies goes.
    for (const QPointer<QProcess>& spiel : probefluege_)
        if (spiel && spiel->state() != QProcess::NotRunning)
            spiel->terminate();
    // A second loop, so that all games have been asked to end before the first wait: three that
    // need a second each take about one second together. waitForFinished is false for a game that
    // has already ended as well; kill then has nothing to do.
    for (const QPointer<QProcess>& spiel : probefluege_)
        if (spiel && !spiel->waitForFinished(5000)) {
            spiel->kill();
            spiel->waitForFinished(1000);
        }
}

// Keeps unsaved changes for bieteWiederherstellungAn at the next start. A failure goes to the log
// and not into a box, since the program is about to end and nobody would answer.
void EditorFenster::beendeDurchSignal()
{
    if (istGeaendert()) {
        QString fehler;
        if (!sichereZurWiederherstellung(pfad_, dokument_.bytes(), fehler))
            qWarning().noquote() << "quorvel-editor: the unsaved level could not be kept:" << fehler;
    }
    // Every event loop ends, a box's too: no question is asked any more.
    QCoreApplication::exit(0);
}

// Returns true when a level was restored. False means that there was no copy, that it was
// declined, or that the question was cut short.
bool EditorFenster::bieteWiederherstellungAn()
{
    const std::optional<Wiederherstellung> w = naechsteWiederherstellung();
    if (!w)
        return false;
    const QString name = w->levelPfad.isEmpty() ? tr("einem neuen Level") : tr("„%1“").arg(w->levelPfad);
    QMessageBox box(QMessageBox::Question, tr("Wiederherstellen"),
                    tr("Der Editor wurde am %1 beendet, als die Änderungen an %2 nicht gespeichert waren. Sollen "
                       "sie wiederhergestellt werden? (Sonst gehen sie verloren.)")
                        .arg(QLocale().toString(w->zeit, QLocale::ShortFormat), name),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The text contains a path, which could look like markup to the box.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("Wiederherstellung"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const int antwort = box.exec();
    // Neither button: the editor is ending (a signal), and the copy stays for the next start.
    if (antwort != QMessageBox::Yes && antwort != QMessageBox::No)
        return false;
    // Both answers use the copy up, so it is not offered again. Its contents are already in
    // w->bytes.
    QFile::remove(w->datei);
    if (antwort == QMessageBox::No)
        return false;
    QString fehler;
    // The level as it was last saved comes first, so that the restored text becomes a step upon
    // it. If the file cannot be opened any more, or the level had none, a new level takes that
    // place.
    if (w->levelPfad.isEmpty() || !oeffne(w->levelPfad, fehler))
        beginneNeu();
    // Replaces the whole document as one step. The level thus counts as unsaved, and undo shows
    // the state that is on disk. If both are equal, aendere adds no step.
    aendere(tr("Wiederherstellen"), [bytes = w->bytes](LevelDokument& d) { d = LevelDokument(bytes); });
    return true;
}

void EditorFenster::setzeLoeser(std::shared_ptr<Loeser> loeser)
{
    pruefer_->setzeLoeser(std::move(loeser));
}

// One entry of the editor's menus, maybe also on its tool bar: a command, a separator, or one of
// the entries the window makes itself (undo, redo, the zoom levels, the grid switch).
struct EditorFenster::Menuepunkt {
    enum class Art { Befehl, Trenner, Rueckgaengig, Wiederholen, Zoomstufen, Raster, Malen, Sprache };
    // The untranslated title, marked with QT_TR_NOOP and translated in baueMenues, whereas titel
    // is translated already. Entries of one menu must stand together in the table, because a
    // change of this title starts a new menu.
    const char* menue;
    Art art;
    QString titel = {};
    QList<QKeySequence> kuerzel = {};
    // Used by entries of the kind Befehl; the other kinds connect their own actions.
    std::function<void()> tun = {};
    QAction** merken = nullptr; // where the window keeps the item
    bool werkzeug = false;      // also on the tool bar
};

// Builds the menu bar and the tool bar from one table. It runs in the constructor and again on
// each change of language, so what it makes must either belong to the tool bar or the menus, which
// are thrown away together, or be set anew here.
void EditorFenster::baueMenues()
{
    using Art = Menuepunkt::Art;
    const auto taste = [](auto k) { return QList<QKeySequence>{QKeySequence(k)}; };
    const Menuepunkt punkte[] = {
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("&Neu"), {QKeySequence::New}, [this] {
             if (fragtVorVerlust())
                 beginneNeu();
         }},
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("Ö&ffnen …"), {QKeySequence::Open}, [this] { oeffneMitDialog(); }},
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("&Speichern"), {QKeySequence::Save}, [this] { speichere(); }},
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("Speichern &unter …"), {QKeySequence::SaveAs}, [this] { speichereUnter(); }},
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("Level &teilen …"), {}, [this] { teileMitDialog(); }},
        {QT_TR_NOOP("&Datei"), Art::Trenner},
        {QT_TR_NOOP("&Datei"), Art::Befehl, tr("&Beenden"), {QKeySequence::Quit}, [this] { close(); }},

        {QT_TR_NOOP("&Bearbeiten"), Art::Rueckgaengig, tr("Rückgängig"), {QKeySequence::Undo}, {}, nullptr, true},
        {QT_TR_NOOP("&Bearbeiten"), Art::Wiederholen, tr("Wiederholen"),
         {QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)}, {}, nullptr, true},
        {QT_TR_NOOP("&Bearbeiten"), Art::Trenner},
        {QT_TR_NOOP("&Bearbeiten"), Art::Befehl, tr("Hindernis &löschen"), {QKeySequence::Delete},
         [this] { loescheAuswahl(); }, &loeschen_},
        {QT_TR_NOOP("&Bearbeiten"), Art::Befehl, tr("&Hintergrundbild wählen …"), taste(Qt::CTRL | Qt::Key_B),
         [this] { waehleBild(); }},
        {QT_TR_NOOP("&Bearbeiten"), Art::Befehl, tr("Bild &neu laden"), taste(Qt::CTRL | Qt::Key_R), [this] { ladeBild(true); }},
        {QT_TR_NOOP("&Bearbeiten"), Art::Malen, tr("Hindernisse &malen")},

        {QT_TR_NOOP("&Ansicht"), Art::Zoomstufen},
        {QT_TR_NOOP("&Ansicht"), Art::Befehl, tr("Vergrößern"), {QKeySequence::ZoomIn},
         [this] { setzeZoom(std::min(ansicht_->zoom() + 1, 4)); }},
        {QT_TR_NOOP("&Ansicht"), Art::Befehl, tr("Verkleinern"), {QKeySequence::ZoomOut},
         [this] { setzeZoom(std::max(ansicht_->zoom() - 1, 1)); }},
        {QT_TR_NOOP("&Ansicht"), Art::Trenner},
        {QT_TR_NOOP("&Ansicht"), Art::Raster, tr("Am &Raster ausrichten"), taste(Qt::CTRL | Qt::Key_G), {}, &rasterAn_, true},

        {QT_TR_NOOP("&Level"), Art::Befehl, tr("&Probeflug"), taste(Qt::Key_F5), [this] { starteProbeflug(); }, nullptr, true},
        {QT_TR_NOOP("&Level"), Art::Befehl, tr("&Lösbarkeit prüfen"), taste(Qt::Key_F6), [this] { pruefeLoesbarkeit(); },
         nullptr, true},
        {QT_TR_NOOP("&Level"), Art::Befehl, tr("&Siegflug speichern"), {}, [this] { speichereSiegflug(); }, &siegSpeichern_,
         true},

        {QT_TR_NOOP("E&xtras"), Art::Sprache, tr("&Sprache")},

        {QT_TR_NOOP("&Hilfe"), Art::Befehl, tr("&Kurzanleitung"), {QKeySequence::HelpContents}, [this] { zeigeHilfe(); }},
        {QT_TR_NOOP("&Hilfe"), Art::Befehl, tr("Ü&ber den Quorvel-Editor"), {}, [this] { zeigeUeber(); }},
    };

    leiste_ = addToolBar(tr("Werkzeuge"));
    QToolBar* leiste = leiste_;
    leiste->setObjectName(QStringLiteral("Werkzeuge"));
    leiste->setMovable(false);
    rasterGroesse_ = new QSpinBox;
    rasterGroesse_->setRange(2, 100);
    rasterGroesse_->setValue(10);
    rasterGroesse_->setSuffix(QStringLiteral(" px"));
    rasterGroesse_->setToolTip(tr("Rastergröße"));

    // The menu being filled; null before the first entry.
    QMenu* menue = nullptr;
    const char* letzteWerkzeuge = nullptr; // the menu of the tool bar's last item: a separator between menus
    for (const Menuepunkt& punkt : punkte) {
        // Compares translated titles: as long as the entries name the same menu they go into the
        // open one, and the first with another title opens the next.
        if (!menue || menue->title() != tr(punkt.menue))
            menue = menuBar()->addMenu(tr(punkt.menue));
        QAction* aktion = nullptr;
        // Kinds that finish their work here end with continue. Raster and Befehl leave the switch
        // with an action, which then gets its shortcuts, its place in merken and its button below.
        switch (punkt.art) {
        case Art::Trenner:
            menue->addSeparator();
            continue;
        case Art::Zoomstufen: {
            // An action group is exclusive by default, so ticking one level unticks the others.
            // The tool bar is its parent, and it goes when the bars are rebuilt.
            auto* zoomGruppe = new QActionGroup(leiste);
            for (int z = 1; z <= 4; ++z) {
                QAction* a = menue->addAction(tr("Zoom %1×").arg(z), this, [this, z] { setzeZoom(z); });
                // The digit keys follow each other in Qt's numbering: Key_0 + 3 is Key_3, so zoom
                // 3 gets Ctrl+3.
                a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + z)));
                a->setCheckable(true);
                a->setChecked(z == 1);
                zoomGruppe->addAction(a);
                // Zoom levels start at 1, the array at 0: zoom 4 is stored at index 3. setzeZoom
                // and beschrifteNeu count the same way.
                zoomStufen_[static_cast<std::size_t>(z - 1)] = a;
            }
            continue;
        }
        case Art::Malen: {
            // All obstacles or the selected one, in each style.
            QMenu* malen = menue->addMenu(punkt.titel);
            // First the entries for all obstacles, then a separator and the same styles for the
            // selected one.
            for (const bool nurAuswahl : {false, true}) {
                if (nurAuswahl)
                    malen->addSeparator();
                for (const Malstilzeile& stil : Malstile) {
                    const QString name = tr(stil.name);
                    // The style is copied into the handler, which runs long after this loop.
                    QAction* a = malen->addAction(nurAuswahl ? tr("Ausgewähltes als %1").arg(name)
                                                             : tr("Alle als %1").arg(name),
                                                  this, [this, s = stil.stil, nurAuswahl] {
                                                      QString fehler;
                                                      if (!maleHindernisse(s, nurAuswahl, fehler))
                                                          meldeFehler(tr("Hindernisse malen"), fehler);
                                                  });
                    // Kept so that zeigeAuswahl can switch these entries on while an obstacle is
                    // selected.
                    if (nurAuswahl)
                        malenAuswahl_.push_back(a);
                }
            }
            continue;
        }
        case Art::Rueckgaengig:
        case Art::Wiederholen: {
            const bool zurueck = punkt.art == Art::Rueckgaengig;
            aktion = zurueck ? stapel_.createUndoAction(leiste, punkt.titel)
                             : stapel_.createRedoAction(leiste, punkt.titel);
            menue->addAction(aktion);
            // The tool bar's button keeps its short text (the step it undoes in its tool tip), so
            // that the buttons after it stay where they are.
            auto* knopf = new QAction(punkt.titel, leiste);
            knopf->setObjectName(zurueck ? QStringLiteral("WerkzeugRueckgaengig")
                                         : QStringLiteral("WerkzeugWiederholen"));
            // The state is taken over once by hand, since the connection below reports later
            // changes and not the present state.
            knopf->setEnabled(aktion->isEnabled());
            knopf->setToolTip(aktion->text());
            connect(aktion, &QAction::changed, knopf, [aktion, knopf] {
                knopf->setEnabled(aktion->isEnabled());
                knopf->setToolTip(aktion->text());
            });
            // The button passes its click on to the stack's action, so the tool bar and the menu
            // do the same thing.
            connect(knopf, &QAction::triggered, aktion, &QAction::trigger);
            if (punkt.kuerzel.size() == 1)
                aktion->setShortcut(punkt.kuerzel.front());
            else
                aktion->setShortcuts(punkt.kuerzel);
            // A separator goes between buttons from different menus, and none before the first
            // button, when letzteWerkzeuge is still null. The texts are compared, not the
            // pointers, because equal literals need not share one address.
            if (letzteWerkzeuge && std::strcmp(letzteWerkzeuge, punkt.menue) != 0)
                leiste->addSeparator();
            letzteWerkzeuge = punkt.menue;
            leiste->addAction(knopf);
            continue;
        }
        case Art::Sprache: {
            // Each language by its own name, as the game's menu shows them.
            QMenu* sprachen = menue->addMenu(punkt.titel);
            auto* gruppe = new QActionGroup(leiste);
            deutsch_ = sprachen->addAction(tr("Deutsch"), this, [this] {
                // Both are null until verbindeSprache has been called; until then a click does
                // nothing.
                if (einstellungen_ && sprache_) {
                    einstellungen_->setze(ui::schluessel::Sprache, ui::Deutsch);
                    sprache_->setze(ui::Deutsch);
                }
            });
            englisch_ = sprachen->addAction(tr("English"), this, [this] {
                if (einstellungen_ && sprache_) {
                    einstellungen_->setze(ui::schluessel::Sprache, ui::Englisch);
                    sprache_->setze(ui::Englisch);
                }
            });
            deutsch_->setObjectName(QStringLiteral("SpracheDeutsch"));
            englisch_->setObjectName(QStringLiteral("SpracheEnglisch"));
            for (QAction* a : {deutsch_, englisch_}) {
                a->setCheckable(true);
                gruppe->addAction(a);
            }
            // Ticks the current language. It has to come after the actions are checkable and in
            // their group, so that one tick removes the other.
            setzeSprachhaken();
            continue;
        }
        case Art::Raster:
            aktion = menue->addAction(punkt.titel);
            aktion->setCheckable(true);
            aktion->setChecked(true);
            break;
        case Art::Befehl:
            aktion = menue->addAction(punkt.titel, this, punkt.tun);
            break;
        }
        // One shortcut or several; an entry with an empty list gets none.
        if (punkt.kuerzel.size() == 1)
            aktion->setShortcut(punkt.kuerzel.front());
        else if (!punkt.kuerzel.isEmpty())
            aktion->setShortcuts(punkt.kuerzel);
        // Stores the action in the window's member that the table names. Code that uses loeschen_,
        // rasterAn_ or siegSpeichern_ relies on this having run.
        if (punkt.merken)
            *punkt.merken = aktion;
        if (punkt.werkzeug) {
            if (letzteWerkzeuge && std::strcmp(letzteWerkzeuge, punkt.menue) != 0)
                leiste->addSeparator();
            letzteWerkzeuge = punkt.menue;
            leiste->addAction(aktion);
            // The field for the grid's size stands right after its switch. addWidget also hands it
            // to the tool bar, which deletes it when the bars are rebuilt.
            if (punkt.art == Art::Raster)
                leiste->addWidget(rasterGroesse_);
        }
    }
    // There is no proven flight yet. beschrifteNeu puts the earlier state back after a rebuild.
    siegSpeichern_->setEnabled(false);

    // Gives the view the chosen spacing, or 0 while the switch is off, and locks the number field
    // along with it.
    const auto rasterNeu = [this] {
        ansicht_->setzeRaster({rasterAn_->isChecked() ? rasterGroesse_->value() : 0});
        rasterGroesse_->setEnabled(rasterAn_->isChecked());
    };
    connect(rasterAn_, &QAction::toggled, this, rasterNeu);
    connect(rasterGroesse_, &QSpinBox::valueChanged, this, rasterNeu);
    // Called once directly: the tick and the value were set before the connections existed, so no
    // signal has told the view about them.
    rasterNeu();
}

void EditorFenster::baueSeitenleiste()
{
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("LevelName"));
    // This limit counts the field's characters, while the check below sees UTF-8 bytes: an "ü" is
    // one character here and two bytes there. The limit therefore does not replace the check.
    name_->setMaxLength(static_cast<int>(MaxWertLaenge));
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        const std::string name = name_->text().toStdString();
        // A name that cannot stand in the level file is not taken over, and an unchanged one makes
        // no step. The second matters because editingFinished also comes when the field merely
        // loses the focus.
        if (name != dokument_.name() && LevelDokument::istGueltigerBildname(name))
            aendere(tr("Name ändern"), [&name](LevelDokument& d) { d.setzeName(name); });
    });
    nameTitel_ = new QLabel;
    spalte->addWidget(nameTitel_);
    spalte->addWidget(name_);
    problemZahl_ = new QLabel;
    problemZahl_->setObjectName(QStringLiteral("ProblemZahl"));
    problemliste_ = new QListWidget;
    problemliste_->setObjectName(QStringLiteral("Problemliste"));
    problemliste_->setWordWrap(true);
    pruefTitel_ = new QLabel;
    pruefText_ = new QLabel;
    pruefText_->setObjectName(QStringLiteral("PruefText"));
    pruefText_->setWordWrap(true);
    pruefText_->setTextFormat(Qt::PlainText); // the prover's reasons may name files
    pruefText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(problemZahl_);
    // The stretch of 1 gives the list the height that the labels leave over.
    spalte->addWidget(problemliste_, 1);
    spalte->addWidget(pruefTitel_);
    spalte->addWidget(pruefText_);

    dock_ = new QDockWidget;
    auto* dock = dock_;
    dock->setObjectName(QStringLiteral("ProblemDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(inhalt);
    dock->setMinimumWidth(280);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    // An entry that concerns neither an obstacle nor a pad carries a default Auswahl, the same
    // value with which oeffne clears the selection.
    const auto waehleProblem = [this](QListWidgetItem* eintrag) {
        if (!eintrag)
            return;
        const auto art = static_cast<Auswahl::Art>(eintrag->data(RolleAuswahlArt).toInt());
        ansicht_->waehle({art, eintrag->data(RolleAuswahlNummer).toInt()});
    };
    connect(problemliste_, &QListWidget::itemClicked, this, waehleProblem);
    connect(problemliste_, &QListWidget::itemActivated, this, waehleProblem);
    beschrifteSeitenleiste();
    zeigePruefText([] { return tr("Noch nicht geprüft (F6)."); });
}

// Kept apart from building the panel, so that a change of language renames the widgets without
// making them again.
void EditorFenster::beschrifteSeitenleiste()
{
    name_->setPlaceholderText(tr("Name in der Levelwahl"));
    nameTitel_->setText(tr("<b>Name</b>"));
    pruefTitel_->setText(tr("<b>Lösbarkeit</b>"));
    dock_->setWindowTitle(tr("Probleme"));
}

// Keeps the function and not just its text, because beschrifteNeu calls it again to get the words
// in the new language. It outlives the caller, so it must hold its values by copy. An empty
// function clears the text.
void EditorFenster::zeigePruefText(std::function<QString()> text)
{
    pruefQuelle_ = std::move(text);
    pruefText_->setText(pruefQuelle_ ? pruefQuelle_() : QString());
}

// Keeps the addresses of both objects; they must stay alive for as long as the window may use its
// language menu.
void EditorFenster::verbindeSprache(ui::Einstellungen& einstellungen, ui::Sprachschalter& sprache)
{
    einstellungen_ = &einstellungen;
    sprache_ = &sprache;
    setzeSprachhaken();
}

// Without a language switch both entries are disabled and German is ticked. English can also be
// disabled on its own, when the switch says that it is not there.
void EditorFenster::setzeSprachhaken()
{
    deutsch_->setEnabled(sprache_ != nullptr);
    englisch_->setEnabled(sprache_ && sprache_->englischDa());
    (sprache_ && sprache_->sprache() == ui::Englisch ? englisch_ : deutsch_)->setChecked(true);
}

void EditorFenster::changeEvent(QEvent* ereignis)
{
    // The test of leiste_ holds back an event that comes before baueMenues has made the bars;
    // beschrifteNeu reads actions that do not exist until then.
    if (ereignis->type() == QEvent::LanguageChange && leiste_)
        beschrifteNeu();
    QMainWindow::changeEvent(ereignis);
}

// The menus and the tool bar are made again from their table, in the state they were in; the
// steps already on the undo stack keep the words they were named with.
void EditorFenster::beschrifteNeu()
{
    // Read before anything is removed: the switch and the number field belong to the old bars, and
    // baueMenues overwrites the pointers to them.
    const bool rasterAn = rasterAn_->isChecked();
    const int raster = rasterGroesse_->value();
    const int zoom = ansicht_->zoom();
    const bool siegAn = siegSpeichern_->isEnabled();
    removeToolBar(leiste_);
    // Takes the old tool bar out of the window at once, although it is deleted later.
    leiste_->setParent(nullptr);
    leiste_->deleteLater(); // its actions with it; after the handler that may have called this
    // These pointers lead to actions of the old menus. baueMenues appends to the list, so without
    // clearing it zeigeAuswahl would reach into deleted actions.
    malenAuswahl_.clear();
    setMenuBar(new QMenuBar); // the old one with its menus goes once this handler has run
    baueMenues();
    // Differs from the state after building when the grid was off; the toggled signal then passes
    // the 0 on to the view.
    rasterAn_->setChecked(rasterAn);
    rasterGroesse_->setValue(raster);
    // Sets the tick alone; the view was not rebuilt and still has its zoom.
    zoomStufen_[static_cast<std::size_t>(zoom - 1)]->setChecked(true);
    siegSpeichern_->setEnabled(siegAn);
    beschrifteSeitenleiste();
    if (pruefQuelle_)
        pruefText_->setText(pruefQuelle_());
    // The problems are sentences in the old language and are made again. zeigeAuswahl is needed
    // for more than its text: the new actions for deleting and painting start enabled and must fit
    // the selection.
    zeigeProbleme();
    zeigeAuswahl();
    setzeTitel();
    statusBar()->clearMessage();
}

// Applies tun to a copy, compares the lines and puts the difference on the stack; push then calls
// redo, which changes the real document. tun must therefore work on its argument and not on
// dokument_. If no line differs there is no step, and the level does not become unsaved.
void EditorFenster::aendere(const QString& text, const std::function<void(LevelDokument&)>& tun)
{
    LevelDokument neu = dokument_;
    tun(neu);
    Aenderung aenderung = unterschied(dokument_.zeilen(), neu.zeilen());
    if (aenderung.leer())
        return;
    stapel_.push(new Befehl(*this, std::move(aenderung), text));
}

// The level's own picture counts while the document names it. If the level names another picture,
// this one is ignored but kept, so going back to its name brings it into force again. The pointer
// is valid until eigenesBild_ is replaced, which any Bildbefehl does.
const EditorFenster::EigenesBild* EditorFenster::geltendesBild() const
{
    return eigenesBild_ && eigenesBild_->name == dokument_.inhalt().bitmap ? eigenesBild_.get() : nullptr;
}

// Like aendere, but without the test for an empty difference: a picture painted again under the
// same name changes no line and still has to be a step.
void EditorFenster::aendereMitBild(const QString& text, const std::function<void(LevelDokument&)>& tun, Bildstand bild)
{
    LevelDokument neu = dokument_;
    tun(neu);
    stapel_.push(
        new Bildbefehl(*this, unterschied(dokument_.zeilen(), neu.zeilen()), eigenesBild_, std::move(bild), text));
}

// A new level: the template, with a sky and its ground painted as its own picture.
void EditorFenster::fangeNeuAn()
{
    // Sets the document and the picture directly, past the undo stack. This fits an empty stack
    // alone: the constructor starts with one, and beginneNeu clears it first.
    dokument_ = LevelDokument::vorlage();
    auto bild = std::make_shared<EigenesBild>();
    // This name is "neuer-level.bmp", from levelDateiname without its ending. The flag below tells
    // speichereNach to replace it with a name that suits the saved level.
    bild->name = vorlaeufigerBildname();
    bild->vorlaeufig = true;
    bild->bild = std::make_shared<const Bild>(neuesLevelbild(dokument_.hindernisse()));
    bild->bytes = bmpDatei(*bild->bild);
    // The document must name the picture exactly as the picture names itself, or geltendesBild
    // would not recognise it.
    dokument_.setzeBitmap(bild->name);
    eigenesBild_ = std::move(bild);
}

// Both directions of every undo step end here, followed by one full refresh, so no command has to
// know which parts of the window its lines affect.
void EditorFenster::wendeAn(const Aenderung& aenderung, bool vorwaerts)
{
    if (vorwaerts)
        dokument_.wendeAn(aenderung);
    else
        dokument_.nimmZurueck(aenderung);
    aktualisiere();
}

void EditorFenster::aktualisiere()
{
    // The picture comes first because zeigeProbleme compares the obstacles with it. The view gets
    // its obstacles before zeigeAuswahl asks it for the selection.
    ladeBild(false);
    ansicht_->zeige(dokument_.inhalt().pads, dokument_.hindernisse());
    zeigeProbleme();
    zeigeAuswahl();
    // While the field has the focus it keeps what is being typed; a refresh for another reason
    // would otherwise wipe it out.
    if (!name_->hasFocus())
        name_->setText(QString::fromStdString(dokument_.name()));
    // A proof holds for exactly the bytes that were checked. Once forgotten it does not come back,
    // even if undo restores those bytes.
    if (loesung_ && dokument_.bytes() != geprueft_)
        vergissLoesung([] { return tr("Der Level hat sich seit der Prüfung geändert (F6 prüft neu)."); });
    setzeTitel();
}

// Sets hintergrund_ and shows it, from the level's own picture if that is in force, otherwise from
// the file. The file is read again when the path or the name has changed, or when erzwungen is
// set, so dragging a pad does not cost a read each time.
void EditorFenster::ladeBild(bool erzwungen)
{
    if (const EigenesBild* eigen = geltendesBild()) {
        // A picture in memory is entered as loaded, with the path at which it lies or will lie
        // beside the level. Callers need not ask whether it has been saved.
        hintergrund_ = {{BildStand::Art::Geladen, ""}, bildPfad(alsBytes(pfad_), eigen->name), eigen->bild};
        bildGeladen_ = false; // the file is read again once the level no longer names this picture
        ansicht_->zeigeHintergrund(eigen->bild);
        // aktualisiere lists the problems itself after this call. The callers that force a reload
        // do not, so it is done here for them.
        if (erzwungen)
            zeigeProbleme();
        return;
    }
    // The level's path is part of the key, because the same relative name means another file when
    // the level lies in another folder.
    const std::pair<QString, std::string> fuer{pfad_, dokument_.inhalt().bitmap};
    if (bildGeladen_ && fuer == bildFuer_ && !erzwungen)
        return;
    bildFuer_ = fuer;
    bildGeladen_ = true;
    hintergrund_ = ladeHintergrund(alsBytes(pfad_), fuer.second);
    ansicht_->zeigeHintergrund(hintergrund_.bild);
    if (erzwungen)
        zeigeProbleme();
}

void EditorFenster::zeigeProbleme()
{
    // Needs hintergrund_ up to date: the state of loading for problems with the file, and the
    // pixels, if there are any, for comparing them with the obstacles.
    probleme_ = findeProbleme(dokument_.inhalt(), hintergrund_.stand, hintergrund_.bild.get());
    problemliste_->clear();
    const QIcon warnung = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Problem& p : probleme_) {
        auto* eintrag = new QListWidgetItem(warnung, uebersetze(p.satz));
        // A problem that names both leads to the obstacle. Pad 0 means that no pad is concerned.
        const Auswahl auswahl = p.hindernis ? Auswahl{Auswahl::Art::Hindernis, *p.hindernis}
                                : p.pad     ? Auswahl{Auswahl::Art::Pad, p.pad}
                                            : Auswahl{};
        eintrag->setData(RolleAuswahlArt, static_cast<int>(auswahl.art));
        eintrag->setData(RolleAuswahlNummer, auswahl.nummer);
        problemliste_->addItem(eintrag);
    }
    problemZahl_->setText(probleme_.empty() ? tr("Keine Probleme.")
                          : probleme_.size() == 1 ? tr("1 Problem:")
                                                  : tr("%1 Probleme:").arg(probleme_.size()));
}

// The selected pad's or obstacle's values, for placing them to the pixel.
void EditorFenster::zeigeAuswahl()
{
    // If the document has no obstacle with the selected number, hindernis returns nothing and the
    // text is cleared as if nothing were selected.
    const Auswahl a = ansicht_->auswahl();
    loeschen_->setEnabled(a.art == Auswahl::Art::Hindernis);
    for (QAction* malen : malenAuswahl_)
        malen->setEnabled(a.art == Auswahl::Art::Hindernis);
    if (a.art == Auswahl::Art::Pad) {
        const Punkt p = dokument_.pad(a.nummer);
        auswahlText_->setText(tr("Pad %1: Left %2, top %3").arg(a.nummer).arg(p.left).arg(p.top));
    } else if (const auto r = a.art == Auswahl::Art::Hindernis ? dokument_.hindernis(a.nummer) : std::nullopt) {
        auswahlText_->setText(tr("Hindernis %1: Left %2, Top %3, Right %4, Bottom %5")
                                  .arg(a.nummer).arg(r->left).arg(r->top).arg(r->right).arg(r->bottom));
    } else {
        auswahlText_->clear();
    }
}

QString EditorFenster::levelName() const
{
    return pfad_.isEmpty() ? tr("Neuer Level") : QFileInfo(pfad_).fileName();
}

void EditorFenster::setzeTitel()
{
    const QString name = QString::fromStdString(dokument_.name());
    // Qt shows its mark for unsaved changes in place of "[*]". The two texts go into one arg call,
    // which fills both places in a single pass: a level named "%2" would otherwise have its name
    // replaced by the file's.
    setWindowTitle(name.isEmpty() ? tr("%1[*] – Quorvel-Editor").arg(levelName())
                                  : tr("%1 (%2)[*] – Quorvel-Editor").arg(name, levelName()));
    setWindowModified(!stapel_.isClean());
}

// Clears everything that belongs to a proven flight together: the flight, the bytes it was proven
// for, the button and the line in the view. A caller that shows its own text afterwards passes an
// empty function.
void EditorFenster::vergissLoesung(std::function<QString()> grund)
{
    loesung_.reset();
    geprueft_.clear();
    siegSpeichern_->setEnabled(false);
    ansicht_->zeigeFlug({}, std::nullopt);
    zeigePruefText(std::move(grund));
}

namespace {

// A box whose text names files or holds their text: shown as plain text, never as markup.
QMessageBox::StandardButton schlichteBox(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                         const QString& text, QMessageBox::StandardButtons knoepfe,
                                         QMessageBox::StandardButton vorgabe = QMessageBox::NoButton)
{
    QMessageBox box(symbol, titel, text, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    if (vorgabe != QMessageBox::NoButton)
        box.setDefaultButton(vorgabe);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void EditorFenster::meldeFehler(const QString& titel, const QString& text)
{
    schlichteBox(this, QMessageBox::Warning, titel, text, QMessageBox::Ok);
}

bool EditorFenster::oeffne(const QString& pfad, QString& fehler)
{
    // Reads before anything in the window changes, so a file that cannot be read leaves the open
    // level with its undo steps as it was.
    const std::optional<std::string> bytes = leseLevelDatei(pfad, fehler);
    if (!bytes)
        return false;
    // The steps describe changes to the old document's lines and must not be applied to the new
    // one. An empty stack also counts as saved.
    stapel_.clear();
    dokument_ = LevelDokument(*bytes);
    // Dropped so that a picture of the previous level cannot hide a file of the same name that the
    // new one uses.
    eigenesBild_.reset();
    // Made absolute, so that the path still fits if the working directory changes. It must be set
    // before aktualisiere, which looks for the picture from here.
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    ansicht_->waehle({});
    // Comes before aktualisiere, which would otherwise find an old flight with different bytes and
    // report that the level had changed since the proof.
    vergissLoesung([] { return tr("Noch nicht geprüft (F6)."); });
    aktualisiere();
    return true;
}

// Follows the order of oeffne: empty the stack, replace the document, set the path, forget
// selection and proof, then refresh once. The empty path marks a level that has not been saved.
void EditorFenster::beginneNeu()
{
    stapel_.clear();
    fangeNeuAn();
    pfad_.clear();
    ansicht_->waehle({});
    vergissLoesung([] { return tr("Noch nicht geprüft (F6)."); });
    aktualisiere();
}

// Saves under pfad and makes it the level's path. pfad_ and the clean mark are set after the files
// have been written, so after a failure the level still counts as unsaved and keeps its old path.
bool EditorFenster::speichereNach(const QString& pfad, QString& fehler)
{
    const QFileInfo ziel(pfad);
    if (const EigenesBild* eigen = geltendesBild(); eigen && eigen->vorlaeufig) {
        // A level's first save names its own picture after it.
        auto benannt = std::make_shared<EigenesBild>(*eigen);
        // The level's base name is the wish: "hoehle.qv" asks for a picture named after "hoehle".
        // An empty result means that no name was free.
        benannt->name = freierBildname(alsBytes(ziel.absolutePath()), alsBytes(ziel.completeBaseName()));
        benannt->vorlaeufig = false;
        if (benannt->name.empty() || !LevelDokument::istGueltigerBildname(benannt->name)) {
            fehler = tr("Kein freier Name für das Bild neben dem Level.");
            return false;
        }
        // The new name is a step like any other, so the document and the picture change together.
        // Passing benannt by reference works because the function runs inside this call.
        aendereMitBild(tr("Bild benennen"), [&benannt](LevelDokument& d) { d.setzeBitmap(benannt->name); }, benannt);
    }
    // Asked for again, because the step above replaced eigenesBild_ and the earlier pointer
    // belongs to the picture with the provisional name.
    if (const EigenesBild* eigen = geltendesBild()) {
        // The level and its own picture: both written, or neither.
        const std::string level = alsBytes(ziel.absoluteFilePath());
        if (const std::optional<Gruppenfehler> grund =
                schreibeAlleOderKeine({{bildPfad(level, eigen->name), eigen->bytes}, {level, dokument_.bytes()}})) {
            const QString wo = alsPfad(grund->pfad);
            const QString warum = QString::fromLocal8Bit(std::strerror(grund->fehler));
            switch (grund->schritt) {
            case Gruppenfehler::Schritt::Anlegen:
                fehler = tr("Im Ordner %1 lässt sich keine Datei anlegen (%2).").arg(wo, warum);
                break;
            case Gruppenfehler::Schritt::Schreiben:
                fehler = tr("%1 lässt sich nicht schreiben (%2).").arg(wo, warum);
                break;
            case Gruppenfehler::Schritt::Umbenennen:
                fehler = tr("%1 lässt sich nicht ersetzen (%2).").arg(wo, warum);
                break;
            }
            fehler += tr(" Level und Bild sind unverändert.");
            return false;
        }
    } else if (!schreibeAtomar(pfad, dokument_.bytes(), fehler)) {
        return false;
    }
    // The path comes first, since aktualisiere looks for the picture from there and setzeTitel
    // shows the file's name. setClean ties the saved state to the current step, so undoing past it
    // marks the level as unsaved.
    pfad_ = ziel.absoluteFilePath();
    stapel_.setClean();
    aktualisiere();
    meldeImStatus(tr("Gespeichert: %1").arg(pfad_), 5000);
    return true;
}

// True means that the level is on disk. Cancelling the dialog for a level without a path gives
// false just as an error does, and callers stop what they were about to do.
bool EditorFenster::speichere()
{
    if (pfad_.isEmpty())
        return speichereUnter();
    QString fehler;
    if (speichereNach(pfad_, fehler))
        return true;
    meldeFehler(tr("Speichern"), tr("„%1“ lässt sich nicht speichern: %2").arg(pfad_, fehler));
    return false;
}

bool EditorFenster::speichereUnter()
{
    const QString start = pfad_.isEmpty() ? QDir::current().filePath(alsPfad(levelDateiname({}))) : pfad_;
    QString pfad = QFileDialog::getSaveFileName(this, tr("Level speichern unter"), start,
                                                tr("Quorvel-Level (*.qv);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return false;
    // "hoehle" becomes "hoehle.qv", while "hoehle.txt" keeps its ending.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".qv");
    QString fehler;
    if (speichereNach(pfad, fehler))
        return true;
    meldeFehler(tr("Speichern"), tr("„%1“ lässt sich nicht speichern: %2").arg(pfad, fehler));
    return false;
}

// True means that the caller may discard the document: nothing was unsaved, it has just been
// saved, or the user gave the changes up. A failed or cancelled save gives false.
bool EditorFenster::fragtVorVerlust()
{
    if (stapel_.isClean())
        return true;
    const auto antwort = schlichteBox(
        this, QMessageBox::Question, tr("Ungespeicherte Änderungen"),
        tr("„%1“ hat ungespeicherte Änderungen. Speichern?").arg(levelName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (antwort == QMessageBox::Save)
        return speichere();
    // Compared with Discard and not with Cancel, so a box that ends without an answer also keeps
    // the level.
    return antwort == QMessageBox::Discard;
}

void EditorFenster::closeEvent(QCloseEvent* ereignis)
{
    // While a proof is running the window stays open and no question is asked, because the first
    // condition already decides.
    if (pruefer_->laeuft() || !fragtVorVerlust())
        ereignis->ignore();
    else
        ereignis->accept();
}

void EditorFenster::oeffneMitDialog()
{
    if (!fragtVorVerlust())
        return;
    const QString start = pfad_.isEmpty() ? QDir::currentPath() : QFileInfo(pfad_).absolutePath();
    const QString pfad = QFileDialog::getOpenFileName(this, tr("Level öffnen"), start,
                                                      tr("Quorvel-Level (*.qv);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    QString fehler;
    if (!oeffne(pfad, fehler))
        meldeFehler(tr("Öffnen"), fehler);
}

void EditorFenster::waehleBild()
{
    const QString ordner = pfad_.isEmpty() ? QDir::currentPath() : QFileInfo(pfad_).absolutePath();
    QStringList muster{QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                       QStringLiteral("*.ico")};
    // Adds the formats Qt can read here, skipping those already listed, so that no pattern appears
    // twice.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (!muster.contains(QStringLiteral("*.") + QString::fromLatin1(format).toLower()))
            muster << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    // Adds each pattern in capitals, so that "FOTO.BMP" is found where the filter tells the cases
    // apart. The loop runs over a copy because the list grows inside it.
    for (const QString& m : QStringList(muster))
        muster << m.toUpper();
    const QString gewaehlt = QFileDialog::getOpenFileName(
        this, tr("Hintergrundbild wählen"), ordner,
        tr("Bilder (%1);;Alle Dateien (*)").arg(muster.join(QLatin1Char(' '))));
    if (gewaehlt.isEmpty())
        return;
    QString fehler;
    if (!nimmBild(gewaehlt, fehler))
        meldeFehler(tr("Hintergrundbild"), fehler);
}

// Two ways: a file the game's loader can read is just named in the level and stays where it is,
// and any other picture is converted into a BMP of the level's own, which is written when the
// level is saved.
bool EditorFenster::nimmBild(const QString& gewaehlt, QString& fehler)
{
    const BildErgebnis spielbild = ladeHintergrundbild(alsBytes(gewaehlt));
    if (!spielbild.bild) {
        // Any other picture becomes the level's own BMP, as the game would show it.
        QImageReader leser(gewaehlt);
        // Must come before errorString, which describes the read that has just failed.
        const QImage bild = leser.read();
        if (bild.isNull()) {
            fehler = tr("„%1“ lässt sich nicht als Bild lesen: %2").arg(gewaehlt, leser.errorString());
            return false;
        }
        auto eigen = std::make_shared<EigenesBild>();
        // A level without a path has no folder in which to look for a free name, so the picture
        // gets the provisional one until the first save.
        if (pfad_.isEmpty()) {
            eigen->name = vorlaeufigerBildname();
            eigen->vorlaeufig = true;
        } else {
            // Here the chosen picture gives the wish and not the level: "wald.png" asks for a name
            // after "wald".
            eigen->name = freierBildname(alsBytes(QFileInfo(pfad_).absolutePath()),
                                         alsBytes(QFileInfo(gewaehlt).completeBaseName()));
        }
        if (eigen->name.empty() || !LevelDokument::istGueltigerBildname(eigen->name)) {
            fehler = tr("Kein freier Name für das Bild neben dem Level.");
            return false;
        }
        // Cut to the playing field first; the file's bytes are made from this result, so the view
        // and the saved file show the same pixels.
        eigen->bild = std::make_shared<const Bild>(alsSpielbild(bild));
        eigen->bytes = bmpDatei(*eigen->bild);
        aendereMitBild(
            tr("Hintergrundbild übernehmen"), [name = eigen->name](LevelDokument& d) { d.setzeBitmap(name); }, eigen);
        return true;
    }
    // Beside the level or below it, the name is written relative to the level's folder.
    QString name = QFileInfo(gewaehlt).absoluteFilePath();
    if (!pfad_.isEmpty()) {
        const QString relativ = QDir(QFileInfo(pfad_).absolutePath()).relativeFilePath(name);
        // For a level in /level, /level/bilder/a.bmp is written as "bilder/a.bmp". /anders/a.bmp
        // would become "../anders/a.bmp" and keeps its absolute path instead.
        if (!relativ.startsWith(QStringLiteral("../")))
            name = relativ;
    }
    const std::string bytes = alsBytes(name);
    if (!LevelDokument::istGueltigerBildname(bytes)) {
        fehler = tr("Dieser Dateiname passt in keine Leveldatei.");
        return false;
    }
    aendere(tr("Hintergrundbild wählen"), [bytes](LevelDokument& d) { d.setzeBitmap(bytes); });
    // Forced, because choosing the same name again changes neither the lines nor the key that
    // ladeBild remembers, although the file's contents may be new.
    ladeBild(true);
    return true;
}

// Paints onto the present background and stores the result as the level's own picture in one undo
// step. Nothing is written to disk here. Each failure returns before the step is made, so the
// document and the picture then stay as they were.
bool EditorFenster::maleHindernisse(Malstil stil, bool nurAuswahl, QString& fehler)
{
    // Without this test malgrund would get no picture and supply a plain sky, which would then
    // take the place of the picture that failed to load.
    if (hintergrund_.stand.art == BildStand::Art::Fehler) {
        fehler = tr("Das Hintergrundbild lädt nicht: %1").arg(QString::fromStdString(hintergrund_.stand.text));
        return false;
    }
    std::vector<Hindernis> hindernisse = dokument_.hindernisse();
    if (nurAuswahl) {
        const Auswahl a = ansicht_->auswahl();
        // Removes everything but the selected obstacle. With a pad or nothing selected the first
        // condition holds for each of them, and the list ends up empty.
        std::erase_if(hindernisse,
                      [&a](const Hindernis& h) { return a.art != Auswahl::Art::Hindernis || h.index != a.nummer; });
        if (hindernisse.empty()) {
            fehler = tr("Kein Hindernis ausgewählt.");
            return false;
        }
    }
    if (hindernisse.empty()) {
        fehler = tr("Der Level hat keine Hindernisse.");
        return false;
    }

    auto neu = std::make_shared<EigenesBild>();
    // What undo brings back: the own picture held so far, which may be null. The branch for a BMP
    // on disk replaces it with that file's contents.
    Bildstand vorher = eigenesBild_;
    if (const EigenesBild* eigen = geltendesBild()) {
        // Painting again keeps the name, and with it the question whether the first save still has
        // to rename the picture.
        neu->name = eigen->name;
        neu->vorlaeufig = eigen->vorlaeufig;
    } else if (!(neu->name = eigenesBmp(dokument_.inhalt().bitmap)).empty()) {
        // The BMP the level names: undoing after a save writes the file back as it was.
        if (hintergrund_.stand.art == BildStand::Art::Geladen) {
            QFile datei(alsPfad(hintergrund_.pfad));
            if (!datei.open(QIODevice::ReadOnly)) {
                fehler = tr("„%1“ lässt sich nicht lesen: %2").arg(datei.fileName(), datei.errorString());
                return false;
            }
            // The file's bytes are kept as they are and not encoded again from the pixels, so that
            // undo followed by a save restores the file byte for byte.
            const QByteArray alt = datei.readAll();
            vorher = std::make_shared<const EigenesBild>(
                EigenesBild{neu->name, false, alt.toStdString(), hintergrund_.bild});
        }
    } else if (pfad_.isEmpty()) {
        neu->name = vorlaeufigerBildname();
        neu->vorlaeufig = true;
    } else {
        const QFileInfo level(pfad_);
        neu->name = freierBildname(alsBytes(level.absolutePath()), alsBytes(level.completeBaseName()));
        if (neu->name.empty()) {
            fehler = tr("Kein freier Name für das Bild neben dem Level.");
            return false;
        }
    }
    // The full name is needed because the member function of the same name hides the free one.
    // malgrund turns a missing or smaller background into the full size that the painting
    // requires.
    neu->bild = std::make_shared<const Bild>(
        quorvel::editor::maleHindernisse(malgrund(hintergrund_.bild.get()), hindernisse, stil));
    neu->bytes = bmpDatei(*neu->bild);
    // Built by hand and not through aendereMitBild, which would take eigenesBild_ as the earlier
    // state, whereas vorher may be the file just read.
    LevelDokument nachher = dokument_;
    nachher.setzeBitmap(neu->name);
    stapel_.push(
        new Bildbefehl(*this, unterschied(dokument_.zeilen(), nachher.zeilen()), std::move(vorher), std::move(neu),
                       nurAuswahl ? tr("Hindernis %1 malen").arg(hindernisse.front().index) : tr("Hindernisse malen")));
    return true;
}

bool EditorFenster::teileNach(const QString& paketPfad, QString& fehler, const std::optional<QString>& autor)
{
    // The pack is built from the level's file on disk, so unsaved changes would be missing from
    // it.
    if (pfad_.isEmpty() || !stapel_.isClean()) {
        fehler = tr("Der Level ist nicht gespeichert.");
        return false;
    }
    // A given author counts even when it is empty; the level's own information is read when none
    // was passed.
    const std::string paketAutor = autor ? autor->toStdString() : leseLevelInfoDatei(alsBytes(pfad_)).autor;
    if (const std::optional<Paketbaufehler> grund =
            schreibeLevelpaket(alsBytes(paketPfad), {alsBytes(pfad_)}, dokument_.name(), paketAutor)) {
        // In the window's language; beschreibe's English is the command line's.
        const QString datei = QFile::decodeName(grund->datei.c_str());
        const QString detail = QString::fromStdString(grund->paket.detail);
        // grund->datei names the level or picture concerned in the first three cases; a failure of
        // the pack itself is described by detail.
        switch (grund->art) {
        case Paketbaufehler::Art::LevelUnlesbar: fehler = tr("„%1“ lässt sich nicht als Level lesen.").arg(datei); break;
        case Paketbaufehler::Art::BildFehlt:
            fehler = tr("Das Bild „%1“ fehlt oder lässt sich nicht lesen.").arg(datei);
            break;
        case Paketbaufehler::Art::NameDoppelt: fehler = tr("Zwei Level heißen „%1“.").arg(datei); break;
        case Paketbaufehler::Art::Paket:
            fehler = grund->paket.art == paket::Paketfehler::Art::Schreiben
                         ? tr("Das Paket lässt sich nicht schreiben (%1).").arg(detail)
                         : tr("Das Paket lässt sich nicht bauen (%1).").arg(detail);
            break;
        }
        return false;
    }
    return true;
}

void EditorFenster::teileMitDialog()
{
    // Offers to save first. If that fails or is cancelled, sharing ends here; speichere has
    // already reported an error.
    if ((pfad_.isEmpty() || !stapel_.isClean()) && !speichere())
        return;
    const QFileInfo level(pfad_);
    const QString pfad = QFileDialog::getSaveFileName(
        this, tr("Level teilen"), level.absoluteDir().filePath(level.completeBaseName() + QStringLiteral(".qvpaket")),
        tr("Quorvel-Levelpaket (*.qvpaket)"));
    if (pfad.isEmpty())
        return;
    // The pack's author, the level's own to begin with.
    bool ok = false;
    const QString autor = QInputDialog::getText(this, tr("Level teilen"), tr("Autor des Pakets:"), QLineEdit::Normal,
                                                QString::fromStdString(leseLevelInfoDatei(alsBytes(pfad_)).autor), &ok);
    // ok tells a cancelled dialog from an empty field, which is a valid answer and gives a pack
    // without an author.
    if (!ok)
        return;
    QString fehler;
    if (!teileNach(pfad, fehler, autor.trimmed())) {
        meldeFehler(tr("Level teilen"), tr("„%1“ lässt sich nicht schreiben: %2").arg(pfad, fehler));
        return;
    }
    meldeImStatus(tr("Levelpaket geschrieben: %1 – das Spiel installiert es mit "
                     "„quorvel --paket-installieren“ oder beim Öffnen.").arg(pfad),
                  8000);
}

// Shortens the message in the middle, so that the start and the end of a path stay readable beside
// the permanent labels. With a bar of 1180, labels of 200 and 90 and a spacing of 6, 1180 - 290 -
// 24 - 24 leaves 842 pixels. At least 80 are used, and the tool tip holds the full text.
void EditorFenster::meldeImStatus(const QString& text, int millisekunden)
{
    QStatusBar* zeile = statusBar();
    const int belegt = (auswahlText_->isVisible() ? auswahlText_->width() : 0) + mausOrt_->width();
    const int frei = std::max(80, zeile->width() - belegt - 4 * zeile->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) - 24);
    zeile->showMessage(QFontMetrics(zeile->font()).elidedText(text, Qt::ElideMiddle, frei), millisekunden);
    zeile->setToolTip(text);
}

void EditorFenster::zeigeHilfe()
{
    QMessageBox::information(
        this, tr("Kurzanleitung"),
        tr("<p><b>Pads</b> zieht man mit der Maus an ihren Platz. <b>Hindernisse</b> zeichnet man mit gedrückter "
           "Maustaste im freien Raum; an den Griffen des gewählten Hindernisses ändert man seine Größe, Entf löscht "
           "es.</p>"
           "<p>Hindernisse sind im Spiel unsichtbar: nur das Hintergrundbild zeigt sie. <b>Bearbeiten → Hindernisse "
           "malen</b> malt sie als Fels, Ziegel oder Metall ins Bild, das als BMP neben dem Level gespeichert wird. "
           "Die Problemliste nennt Hindernisse, die im Bild nicht zu sehen sind, und feste Flächen ohne Hindernis.</p>"
           "<p><b>F5</b> startet einen Probeflug im Spiel, <b>F6</b> lässt den Autopiloten prüfen, ob der Level "
           "lösbar ist. <b>Datei → Level teilen</b> legt den Level mit Bild und Skripten in ein Paket "
           "(.qvpaket).</p>"));
}

void EditorFenster::zeigeUeber()
{
    QMessageBox::about(this, tr("Über den Quorvel-Editor"),
                       tr("<p><b>Quorvel-Editor %1</b></p><p>Der Level-Editor des Spiels Quorvel.</p>")
                           .arg(QLatin1String(Version)));
}

void EditorFenster::loescheAuswahl()
{
    const Auswahl a = ansicht_->auswahl();
    if (a.art != Auswahl::Art::Hindernis || !dokument_.hindernis(a.nummer))
        return;
    // The selection goes first, so that the refresh inside aendere does not meet a selected number
    // that has just been deleted. The number itself was copied into a before.
    ansicht_->waehle({});
    aendere(tr("Hindernis %1 löschen").arg(a.nummer), [i = a.nummer](LevelDokument& d) { d.loescheHindernis(i); });
}

// zoom must lie between 1 and 4, as it also selects the entry in zoomStufen_; the menu items for
// zooming in and out limit it before they call. setChecked does not trigger the action, so this
// does not call itself.
void EditorFenster::setzeZoom(int zoom)
{
    ansicht_->setzeZoom(zoom);
    zoomStufen_[static_cast<std::size_t>(zoom - 1)]->setChecked(true);
}

// The file a test flight or a proof should use: the level's own if it is saved and unchanged,
// otherwise a copy in a temporary folder. An empty result means failure, with the reason in
// fehler.
QString EditorFenster::spielbareDatei(QString& fehler)
{
    if (!pfad_.isEmpty() && stapel_.isClean())
        return pfad_;
    // The folder is made when first needed and then used again; one that has become invalid is
    // replaced.
    if (!probeOrdner_ || !probeOrdner_->gueltig())
        probeOrdner_ = std::make_unique<Probeordner>();
    if (!probeOrdner_->gueltig()) {
        fehler = tr("Kein Platz für eine Kopie: %1").arg(probeOrdner_->fehler());
        return {};
    }
    // The copy keeps the level's file name, or gets "neuer-level.qv" if there is none yet.
    const QString ziel = probeOrdner_->dateiPfad(alsPfad(levelDateiname(alsBytes(pfad_))));
    LevelDokument kopie = probekopie(dokument_, alsBytes(pfad_));
    if (const EigenesBild* eigen = geltendesBild()) {
        // The picture not saved yet goes beside the copy.
        const QString bild = probeOrdner_->dateiPfad(QFileInfo(alsPfad(eigen->name)).fileName());
        if (!schreibeAtomar(bild, eigen->bytes, fehler))
            return {};
        kopie.setzeBitmap(alsBytes(QFileInfo(bild).fileName()));
    }
    // Written after the picture, so the level is not left there naming a picture that could not be
    // stored.
    if (!schreibeAtomar(ziel, kopie.bytes(), fehler))
        return {};
    return ziel;
}

void EditorFenster::starteProbeflug()
{
    const QString programm = spielProgramm();
    if (programm.isEmpty()) {
        meldeFehler(tr("Probeflug"), tr("Das Spiel „quorvel“ ist weder neben dem Editor noch im Suchpfad."));
        return;
    }
    QString fehler;
    const QString datei = spielbareDatei(fehler);
    if (datei.isEmpty()) {
        meldeFehler(tr("Probeflug"), fehler);
        return;
    }
    // A child of the editor that ends with it: when the editor closes, and when it is killed
    // (PR_SET_PDEATHSIG sends the game SIGTERM then; one started just as the editor died ends at once).
    auto* spiel = new QProcess(this);
    spiel->setProgram(programm);
    spiel->setArguments({datei});
    // The game starts in the folder of the level it plays, which is the temporary one for a copy.
    spiel->setWorkingDirectory(QFileInfo(datei).absolutePath());
    spiel->setProcessChannelMode(QProcess::ForwardedChannels);
    spiel->setInputChannelMode(QProcess::ForwardedInputChannel);
    // Runs in the child process before the game is loaded. The editor's process number is taken
    // here, in the parent, because the child could no longer tell who its parent was meant to be.
    spiel->setChildProcessModifier([editor = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the editor died before prctl took effect, no signal will come; the child then has
        // another parent and ends itself. _exit leaves out the clean-up code that the child has
        // copied from the editor.
        if (::getppid() != editor)
            ::_exit(1);
    });
    spiel->start();
    if (!spiel->waitForStarted()) {
        // Deleted by hand: the connection that does so at the end of a flight is made further
        // down, after a successful start.
        delete spiel;
        meldeFehler(tr("Probeflug"), tr("„%1“ startet nicht.").arg(programm));
        return;
    }
    connect(spiel, &QProcess::finished, spiel, &QObject::deleteLater);
    // Flights that have ended delete themselves, which turns their pointers in the list to null.
    // Removing those here keeps the list from growing with each flight.
    std::erase_if(probefluege_, [](const QPointer<QProcess>& p) { return p.isNull(); });
    // The destructor goes through this list to end the games that are still running.
    probefluege_.push_back(spiel);
    meldeImStatus(tr("Probeflug mit %1").arg(datei), 5000);
}

void EditorFenster::pruefeLoesbarkeit()
{
    if (pruefer_->laeuft())
        return;
    QString fehler;
    const QString datei = spielbareDatei(fehler);
    if (datei.isEmpty()) {
        meldeFehler(tr("Lösbarkeit prüfen"), fehler);
        return;
    }
    // wege stays empty if no file with waypoints is found.
    Pruefauftrag auftrag{alsBytes(datei), {}};
    if (!pfad_.isEmpty()) {
        // Looked for beside the level itself, even when a copy is being checked, because the
        // copy's folder does not hold them. The first one that exists wins: for hoehle.qv this is
        // hoehle-wege.txt, then src/hoehle.txt.
        for (const std::filesystem::path& wege : wegeKandidaten(alsBytes(pfad_))) {
            if (QFileInfo(alsPfad(wege)).isFile()) {
                auftrag.wege = wege.string();
                break;
            }
        }
    }
    zeigePruefText([] { return tr("Prüfung läuft …"); });
    // The level's bytes travel with the order and come back to zeigePruefung, which uses them to
    // see whether the result still fits the document.
    pruefer_->starte(auftrag, dokument_.bytes());
}

// Takes the outcome of a proof: a flight, a failure with its reason and perhaps a place, or
// neither of the two if it was cancelled. The earlier result is cleared in each case, before the
// new one is examined.
void EditorFenster::zeigePruefung(Pruefergebnis ergebnis, const std::string& bytes)
{
    vergissLoesung({});
    // A result for an older state of the level is thrown away, even a winning one, because its
    // flight need not fit the present obstacles.
    if (bytes != dokument_.bytes()) {
        zeigePruefText([] { return tr("Der Level hat sich während der Prüfung geändert (F6 prüft neu)."); });
    } else if (auto* loesung = std::get_if<Loesung>(&ergebnis)) {
        loesung_ = std::move(*loesung);
        // Kept so that aktualisiere can notice the first change and schreibeSiegflug can check the
        // flight once more before writing.
        geprueft_ = bytes;
        ansicht_->zeigeFlug(loesung_->bahn, std::nullopt);
        siegSpeichern_->setEnabled(true);
        const QString sieg = alsPfad(siegflugPfad(alsBytes(levelName())).filename());
        const std::size_t takte = loesung_->bahn.size();
        // The numbers and the name are copied into the function, since it may run again after a
        // change of language, when loesung_ may already be empty.
        zeigePruefText([takte, sieg] {
            return tr("Lösbar: der Autopilot gewinnt in %1 Takten (%2). Die gelbe Linie zeigt seinen Flug; "
                      "„Siegflug speichern“ legt ihn als %3 neben den Level.")
                .arg(takte)
                .arg(zeitText(takte))
                .arg(sieg);
        });
    } else if (auto* fehlschlag = std::get_if<KeineLoesung>(&ergebnis)) {
        ansicht_->zeigeFlug(fehlschlag->bahn, fehlschlag->ort);
        // Copies what the sentence needs: fehlschlag points into ergebnis, which is gone once this
        // method returns. The view has already received the path and the place.
        zeigePruefText([pad = fehlschlag->pad, grund = fehlschlag->grund, bahn = !fehlschlag->bahn.empty(),
                        ort = fehlschlag->ort.has_value()] {
            QString text = tr("Der Autopilot fand keinen Siegflug");
            // Pad 0 means that the failure belongs to no particular pad.
            if (pad)
                text += tr(" (auf dem Weg zu Pad %1)").arg(pad);
            text += QStringLiteral(": ") + uebersetze(grund);
            if (bahn)
                text += tr(". Die gelbe Linie zeigt den Flug, den er bis dorthin fand; der Kreis, wo er endet.");
            else if (ort)
                text += tr(". Der Kreis zeigt, wo.");
            return text;
        });
    } else {
        zeigePruefText([] { return tr("Prüfung abgebrochen."); });
    }
    // Sent after all branches, when the text, the view and the button already show the outcome.
    emit pruefungFertig();
}

bool EditorFenster::schreibeSiegflug(QString& fehler)
{
    // The flight must exist and belong to the document's present bytes; the script would otherwise
    // claim a win for a level that looks different.
    if (!loesung_ || geprueft_ != dokument_.bytes()) {
        fehler = tr("Kein geprüfter Siegflug für diesen Stand des Levels.");
        return false;
    }
    // The script lies beside the level and names it, so the level has to be on disk in this very
    // state.
    if (pfad_.isEmpty() || !stapel_.isClean()) {
        fehler = tr("Der Level ist nicht gespeichert.");
        return false;
    }
    const QString ziel = alsPfad(siegflugPfad(alsBytes(pfad_)));
    // A script names the level on its "load" line, which ends at the line's end and loses blanks at its ends.
    const std::string name = alsBytes(QFileInfo(pfad_).fileName());
    // Checked before writing, since a name that the line cannot hold would give a script that does
    // not find its level.
    if (!skript::istLadepfad(name)) {
        fehler = tr("Der Dateiname des Levels passt nicht in die „load“-Zeile eines Skripts.");
        return false;
    }
    // The script names the level without a folder and contains the sequence found by the search,
    // not the drawn path.
    if (!schreibeAtomar(ziel, siegSkript(name, loesung_->folge), fehler))
        return false;
    meldeImStatus(tr("Siegflug gespeichert: %1").arg(ziel), 5000);
    return true;
}

void EditorFenster::speichereSiegflug()
{
    if (!loesung_)
        return;
    // Saves first if need be; a cancelled or failed save ends the action, and speichere has
    // already reported an error.
    if ((pfad_.isEmpty() || !stapel_.isClean()) && !speichere())
        return;
    const QString ziel = alsPfad(siegflugPfad(alsBytes(pfad_)));
    // Asks when there is already a file to replace. Anything but a clear yes leaves it alone.
    if (QFileInfo::exists(ziel) &&
        schlichteBox(this, QMessageBox::Question, tr("Siegflug speichern"),
                     tr("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(ziel).fileName()),
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QString fehler;
    if (!schreibeSiegflug(fehler))
        meldeFehler(tr("Siegflug speichern"), fehler);
}

} // namespace quorvel::editor
