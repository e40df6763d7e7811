// The editor's main window: the level document with undo, its file, the view, the problem list, test flight and proof.
#include "editorfenster.h"

#include "autopilotsuche.h"
#include "dateien.h"
#include "dateinamen.h"
#include "probekopie.h"
#include "programme.h"
#include "pruefer.h"

#include "level/profil.h"
#include "sprites/sprites.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoCommand>
#include <QVBoxLayout>

#include <cassert>
#include <cstring>

namespace quorvel::editor {
namespace {

constexpr int RolleAuswahlArt = Qt::UserRole;
constexpr int RolleAuswahlNummer = Qt::UserRole + 1;

QString zeitText(std::size_t takte)
{
    const std::size_t sekunden = takte / 20;
    return QStringLiteral("%1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

std::string alsBytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
QString alsPfad(const std::filesystem::path& pfad) { return QFile::decodeName(pfad.c_str()); }

} // namespace

// One step of the undo stack: a run of lines replaced.
class EditorFenster::Befehl final : public QUndoCommand {
public:
    Befehl(EditorFenster& fenster, Aenderung aenderung, const QString& text)
        : QUndoCommand(text), fenster_(fenster), aenderung_(std::move(aenderung))
    {
    }
    void redo() override { fenster_.wendeAn(aenderung_, true); }
    void undo() override { fenster_.wendeAn(aenderung_, false); }

private:
    EditorFenster& fenster_;
    const Aenderung aenderung_;
};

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

    ansicht_ = new Levelansicht(*bilder_);
    auto* rollfeld = new QScrollArea;
    rollfeld->setWidget(ansicht_);
    rollfeld->setAlignment(Qt::AlignCenter);
    rollfeld->setBackgroundRole(QPalette::Dark);
    setCentralWidget(rollfeld);

    connect(ansicht_, &Levelansicht::padVerschoben, this, [this](int n, Punkt p) {
        aendere(QStringLiteral("Pad %1 verschieben").arg(n), [n, p](LevelDokument& d) { d.setzePad(n, p); });
    });
    connect(ansicht_, &Levelansicht::hindernisGeaendert, this, [this](std::int32_t i, Rechteck r) {
        aendere(QStringLiteral("Hindernis %1 ändern").arg(i), [i, r](LevelDokument& d) { d.setzeHindernis(i, r); });
    });
    connect(ansicht_, &Levelansicht::hindernisGezeichnet, this, [this](Rechteck r) {
        std::optional<std::int32_t> index;
        aendere(QStringLiteral("Hindernis zeichnen"), [r, &index](LevelDokument& d) { index = d.fuegeHindernisHinzu(r); });
        if (index)
            ansicht_->waehle({Auswahl::Art::Hindernis, *index});
        else
            statusBar()->showMessage(QStringLiteral("Kein Platz für ein weiteres Hindernis: Anzahl ist schon die höchste Zahl."));
    });
    connect(ansicht_, &Levelansicht::loeschenVerlangt, this, [this](std::int32_t) { loescheAuswahl(); });
    connect(ansicht_, &Levelansicht::auswahlGeaendert, this, &EditorFenster::zeigeAuswahl);
    connect(ansicht_, &Levelansicht::mausUeber, this, [this](Punkt p) {
        mausOrt_->setText(QStringLiteral("%1, %2").arg(p.left).arg(p.top));
    });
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
    loeschen_->setEnabled(false);
    aktualisiere();
    setzeTitel();
    resize(1180, 720);
}

EditorFenster::~EditorFenster() = default;

void EditorFenster::setzeLoeser(std::shared_ptr<Loeser> loeser)
{
    pruefer_->setzeLoeser(std::move(loeser));
}

// One entry of the editor's menus, maybe also on its tool bar: a command, a separator, or one of
// the entries the window makes itself (undo, redo, the zoom levels, the grid switch).
struct EditorFenster::Menuepunkt {
    enum class Art { Befehl, Trenner, Rueckgaengig, Wiederholen, Zoomstufen, Raster };
    const char* menue;
    Art art;
    QString titel = {};
    QList<QKeySequence> kuerzel = {};
    std::function<void()> tun = {};
    QAction** merken = nullptr; // where the window keeps the item
    bool werkzeug = false;      // also on the tool bar
};

void EditorFenster::baueMenues()
{
    using Art = Menuepunkt::Art;
    const auto taste = [](auto k) { return QList<QKeySequence>{QKeySequence(k)}; };
    const Menuepunkt punkte[] = {
        {"&Datei", Art::Befehl, QStringLiteral("&Neu"), {QKeySequence::New}, [this] {
             if (fragtVorVerlust())
                 beginneNeu();
         }},
        {"&Datei", Art::Befehl, QStringLiteral("Ö&ffnen …"), {QKeySequence::Open}, [this] { oeffneMitDialog(); }},
        {"&Datei", Art::Befehl, QStringLiteral("&Speichern"), {QKeySequence::Save}, [this] { speichere(); }},
        {"&Datei", Art::Befehl, QStringLiteral("Speichern &unter …"), {QKeySequence::SaveAs}, [this] { speichereUnter(); }},
        {"&Datei", Art::Trenner},
        {"&Datei", Art::Befehl, QStringLiteral("&Beenden"), {QKeySequence::Quit}, [this] { close(); }},

        {"&Bearbeiten", Art::Rueckgaengig, QStringLiteral("Rückgängig"), {QKeySequence::Undo}, {}, nullptr, true},
        {"&Bearbeiten", Art::Wiederholen, QStringLiteral("Wiederholen"),
         {QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)}, {}, nullptr, true},
        {"&Bearbeiten", Art::Trenner},
        {"&Bearbeiten", Art::Befehl, QStringLiteral("Hindernis &löschen"), {QKeySequence::Delete},
         [this] { loescheAuswahl(); }, &loeschen_},
        {"&Bearbeiten", Art::Befehl, QStringLiteral("&Hintergrundbild wählen …"), taste(Qt::CTRL | Qt::Key_B),
         [this] { waehleBild(); }},
        {"&Bearbeiten", Art::Befehl, QStringLiteral("Bild &neu laden"), taste(Qt::CTRL | Qt::Key_R), [this] { ladeBild(true); }},

        {"&Ansicht", Art::Zoomstufen},
        {"&Ansicht", Art::Befehl, QStringLiteral("Vergrößern"), {QKeySequence::ZoomIn},
         [this] { setzeZoom(std::min(ansicht_->zoom() + 1, 4)); }},
        {"&Ansicht", Art::Befehl, QStringLiteral("Verkleinern"), {QKeySequence::ZoomOut},
         [this] { setzeZoom(std::max(ansicht_->zoom() - 1, 1)); }},
        {"&Ansicht", Art::Trenner},
        {"&Ansicht", Art::Raster, QStringLiteral("Am &Raster ausrichten"), taste(Qt::CTRL | Qt::Key_G), {}, &rasterAn_, true},

        {"&Level", Art::Befehl, QStringLiteral("&Probeflug"), taste(Qt::Key_F5), [this] { starteProbeflug(); }, nullptr, true},
        {"&Level", Art::Befehl, QStringLiteral("&Lösbarkeit prüfen"), taste(Qt::Key_F6), [this] { pruefeLoesbarkeit(); },
         nullptr, true},
        {"&Level", Art::Befehl, QStringLiteral("&Siegflug speichern"), {}, [this] { speichereSiegflug(); }, &siegSpeichern_,
         true},
    };

    QToolBar* leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setObjectName(QStringLiteral("Werkzeuge"));
    leiste->setMovable(false);
    rasterGroesse_ = new QSpinBox;
    rasterGroesse_->setRange(2, 100);
    rasterGroesse_->setValue(10);
    rasterGroesse_->setSuffix(QStringLiteral(" px"));
    rasterGroesse_->setToolTip(QStringLiteral("Rastergröße"));

    QMenu* menue = nullptr;
    const char* letzteWerkzeuge = nullptr; // the menu of the tool bar's last item: a separator between menus
    for (const Menuepunkt& punkt : punkte) {
        if (!menue || menue->title() != QString::fromUtf8(punkt.menue))
            menue = menuBar()->addMenu(QString::fromUtf8(punkt.menue));
        QAction* aktion = nullptr;
        switch (punkt.art) {
        case Art::Trenner:
            menue->addSeparator();
            continue;
        case Art::Zoomstufen: {
            auto* zoomGruppe = new QActionGroup(this);
            for (int z = 1; z <= 4; ++z) {
                QAction* a = menue->addAction(QStringLiteral("Zoom %1×").arg(z), this, [this, z] { setzeZoom(z); });
                a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + z)));
                a->setCheckable(true);
                a->setChecked(z == 1);
                zoomGruppe->addAction(a);
                zoomStufen_[static_cast<std::size_t>(z - 1)] = a;
            }
            continue;
        }
        case Art::Rueckgaengig:
            aktion = stapel_.createUndoAction(this, punkt.titel);
            menue->addAction(aktion);
            break;
        case Art::Wiederholen:
            aktion = stapel_.createRedoAction(this, punkt.titel);
            menue->addAction(aktion);
            break;
        case Art::Raster:
            aktion = menue->addAction(punkt.titel);
            aktion->setCheckable(true);
            aktion->setChecked(true);
            break;
        case Art::Befehl:
            aktion = menue->addAction(punkt.titel, this, punkt.tun);
            break;
        }
        if (punkt.kuerzel.size() == 1)
            aktion->setShortcut(punkt.kuerzel.front());
        else if (!punkt.kuerzel.isEmpty())
            aktion->setShortcuts(punkt.kuerzel);
        if (punkt.merken)
            *punkt.merken = aktion;
        if (punkt.werkzeug) {
            if (letzteWerkzeuge && std::strcmp(letzteWerkzeuge, punkt.menue) != 0)
                leiste->addSeparator();
            letzteWerkzeuge = punkt.menue;
            leiste->addAction(aktion);
            if (punkt.art == Art::Raster)
                leiste->addWidget(rasterGroesse_);
        }
    }
    siegSpeichern_->setEnabled(false);

    const auto rasterNeu = [this] {
        ansicht_->setzeRaster({rasterAn_->isChecked() ? rasterGroesse_->value() : 0});
        rasterGroesse_->setEnabled(rasterAn_->isChecked());
    };
    connect(rasterAn_, &QAction::toggled, this, rasterNeu);
    connect(rasterGroesse_, &QSpinBox::valueChanged, this, rasterNeu);
    rasterNeu();
}

void EditorFenster::baueSeitenleiste()
{
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("LevelName"));
    name_->setPlaceholderText(QStringLiteral("Name in der Levelwahl"));
    name_->setMaxLength(static_cast<int>(MaxWertLaenge));
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        const std::string name = name_->text().toStdString();
        if (name != dokument_.name() && LevelDokument::istGueltigerBildname(name))
            aendere(QStringLiteral("Name ändern"), [&name](LevelDokument& d) { d.setzeName(name); });
    });
    spalte->addWidget(new QLabel(QStringLiteral("<b>Name</b>")));
    spalte->addWidget(name_);
    problemZahl_ = new QLabel;
    problemZahl_->setObjectName(QStringLiteral("ProblemZahl"));
    problemliste_ = new QListWidget;
    problemliste_->setObjectName(QStringLiteral("Problemliste"));
    problemliste_->setWordWrap(true);
    auto* pruefTitel = new QLabel(QStringLiteral("<b>Lösbarkeit</b>"));
    pruefText_ = new QLabel(QStringLiteral("Noch nicht geprüft (F6)."));
    pruefText_->setObjectName(QStringLiteral("PruefText"));
    pruefText_->setWordWrap(true);
    pruefText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(problemZahl_);
    spalte->addWidget(problemliste_, 1);
    spalte->addWidget(pruefTitel);
    spalte->addWidget(pruefText_);

    auto* dock = new QDockWidget(QStringLiteral("Probleme"));
    dock->setObjectName(QStringLiteral("ProblemDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(inhalt);
    dock->setMinimumWidth(280);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    const auto waehleProblem = [this](QListWidgetItem* eintrag) {
        if (!eintrag)
            return;
        const auto art = static_cast<Auswahl::Art>(eintrag->data(RolleAuswahlArt).toInt());
        ansicht_->waehle({art, eintrag->data(RolleAuswahlNummer).toInt()});
    };
    connect(problemliste_, &QListWidget::itemClicked, this, waehleProblem);
    connect(problemliste_, &QListWidget::itemActivated, this, waehleProblem);
}

void EditorFenster::aendere(const QString& text, const std::function<void(LevelDokument&)>& tun)
{
    LevelDokument neu = dokument_;
    tun(neu);
    Aenderung aenderung = unterschied(dokument_.zeilen(), neu.zeilen());
    if (aenderung.leer())
        return;
    stapel_.push(new Befehl(*this, std::move(aenderung), text));
}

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
    ladeBild(false);
    ansicht_->zeige(dokument_.inhalt().pads, dokument_.hindernisse());
    zeigeProbleme();
    zeigeAuswahl();
    if (!name_->hasFocus())
        name_->setText(QString::fromStdString(dokument_.name()));
    if (loesung_ && dokument_.bytes() != geprueft_)
        vergissLoesung(QStringLiteral("Der Level hat sich seit der Prüfung geändert (F6 prüft neu)."));
    setzeTitel();
}

void EditorFenster::ladeBild(bool erzwungen)
{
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
    probleme_ = findeProbleme(dokument_.inhalt(), hintergrund_.stand);
    problemliste_->clear();
    const QIcon warnung = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Problem& p : probleme_) {
        auto* eintrag = new QListWidgetItem(warnung, QString::fromStdString(p.text));
        const Auswahl auswahl = p.hindernis ? Auswahl{Auswahl::Art::Hindernis, *p.hindernis}
                                : p.pad     ? Auswahl{Auswahl::Art::Pad, p.pad}
                                            : Auswahl{};
        eintrag->setData(RolleAuswahlArt, static_cast<int>(auswahl.art));
        eintrag->setData(RolleAuswahlNummer, auswahl.nummer);
        problemliste_->addItem(eintrag);
    }
    problemZahl_->setText(probleme_.empty() ? QStringLiteral("Keine Probleme.")
                          : probleme_.size() == 1 ? QStringLiteral("1 Problem:")
                                                  : QStringLiteral("%1 Probleme:").arg(probleme_.size()));
}

// The selected pad's or obstacle's values, for placing them to the pixel.
void EditorFenster::zeigeAuswahl()
{
    const Auswahl a = ansicht_->auswahl();
    loeschen_->setEnabled(a.art == Auswahl::Art::Hindernis);
    if (a.art == Auswahl::Art::Pad) {
        const Punkt p = dokument_.pad(a.nummer);
        auswahlText_->setText(QStringLiteral("Pad %1: Left %2, top %3").arg(a.nummer).arg(p.left).arg(p.top));
    } else if (const auto r = a.art == Auswahl::Art::Hindernis ? dokument_.hindernis(a.nummer) : std::nullopt) {
        auswahlText_->setText(QStringLiteral("Hindernis %1: Left %2, Top %3, Right %4, Bottom %5")
                                  .arg(a.nummer).arg(r->left).arg(r->top).arg(r->right).arg(r->bottom));
    } else {
        auswahlText_->clear();
    }
}

QString EditorFenster::levelName() const
{
    return pfad_.isEmpty() ? QStringLiteral("Neuer Level") : QFileInfo(pfad_).fileName();
}

void EditorFenster::setzeTitel()
{
    const QString name = QString::fromStdString(dokument_.name());
    setWindowTitle(name.isEmpty() ? QStringLiteral("%1[*] – Quorvel-Editor").arg(levelName())
                                  : QStringLiteral("%1 (%2)[*] – Quorvel-Editor").arg(name, levelName()));
    setWindowModified(!stapel_.isClean());
}

void EditorFenster::vergissLoesung(const QString& grund)
{
    loesung_.reset();
    geprueft_.clear();
    siegSpeichern_->setEnabled(false);
    ansicht_->zeigeFlug({}, std::nullopt);
    pruefText_->setText(grund);
}

void EditorFenster::meldeFehler(const QString& titel, const QString& text)
{
    QMessageBox::warning(this, titel, text);
}

bool EditorFenster::oeffne(const QString& pfad, QString& fehler)
{
    const std::optional<std::string> bytes = leseLevelDatei(pfad, fehler);
    if (!bytes)
        return false;
    stapel_.clear();
    dokument_ = LevelDokument(*bytes);
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    ansicht_->waehle({});
    vergissLoesung(QStringLiteral("Noch nicht geprüft (F6)."));
    aktualisiere();
    return true;
}

void EditorFenster::beginneNeu()
{
    stapel_.clear();
    dokument_ = LevelDokument::vorlage();
    pfad_.clear();
    ansicht_->waehle({});
    vergissLoesung(QStringLiteral("Noch nicht geprüft (F6)."));
    aktualisiere();
}

bool EditorFenster::speichereNach(const QString& pfad, QString& fehler)
{
    if (!schreibeAtomar(pfad, dokument_.bytes(), fehler))
        return false;
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    stapel_.setClean();
    aktualisiere();
    statusBar()->showMessage(QStringLiteral("Gespeichert: %1").arg(pfad_), 5000);
    return true;
}

bool EditorFenster::speichere()
{
    if (pfad_.isEmpty())
        return speichereUnter();
    QString fehler;
    if (speichereNach(pfad_, fehler))
        return true;
    meldeFehler(QStringLiteral("Speichern"), QStringLiteral("„%1“ lässt sich nicht speichern: %2").arg(pfad_, fehler));
    return false;
}

bool EditorFenster::speichereUnter()
{
    const QString start = pfad_.isEmpty() ? QDir::current().filePath(alsPfad(levelDateiname({}))) : pfad_;
    QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Level speichern unter"), start,
                                                QStringLiteral("Quorvel-Level (*.qv);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return false;
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".qv");
    QString fehler;
    if (speichereNach(pfad, fehler))
        return true;
    meldeFehler(QStringLiteral("Speichern"), QStringLiteral("„%1“ lässt sich nicht speichern: %2").arg(pfad, fehler));
    return false;
}

bool EditorFenster::fragtVorVerlust()
{
    if (stapel_.isClean())
        return true;
    const auto antwort = QMessageBox::question(
        this, QStringLiteral("Ungespeicherte Änderungen"),
        QStringLiteral("„%1“ hat ungespeicherte Änderungen. Speichern?").arg(levelName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (antwort == QMessageBox::Save)
        return speichere();
    return antwort == QMessageBox::Discard;
}

void EditorFenster::closeEvent(QCloseEvent* ereignis)
{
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
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Level öffnen"), start,
                                                      QStringLiteral("Quorvel-Level (*.qv);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    QString fehler;
    if (!oeffne(pfad, fehler))
        meldeFehler(QStringLiteral("Öffnen"), fehler);
}

void EditorFenster::waehleBild()
{
    const QString ordner = pfad_.isEmpty() ? QDir::currentPath() : QFileInfo(pfad_).absolutePath();
    const QString gewaehlt = QFileDialog::getOpenFileName(
        this, QStringLiteral("Hintergrundbild wählen"), ordner,
        QStringLiteral("Bilder (*.bmp *.jpg *.jpeg *.ico *.BMP *.JPG *.JPEG *.ICO);;Alle Dateien (*)"));
    if (gewaehlt.isEmpty())
        return;
    // Beside the level or below it, the name is written relative to the level's folder.
    QString name = QFileInfo(gewaehlt).absoluteFilePath();
    if (!pfad_.isEmpty()) {
        const QString relativ = QDir(QFileInfo(pfad_).absolutePath()).relativeFilePath(name);
        if (!relativ.startsWith(QStringLiteral("../")))
            name = relativ;
    }
    const std::string bytes = alsBytes(name);
    if (!LevelDokument::istGueltigerBildname(bytes)) {
        meldeFehler(QStringLiteral("Hintergrundbild"), QStringLiteral("Dieser Dateiname passt in keine Leveldatei."));
        return;
    }
    aendere(QStringLiteral("Hintergrundbild wählen"), [bytes](LevelDokument& d) { d.setzeBitmap(bytes); });
}

void EditorFenster::loescheAuswahl()
{
    const Auswahl a = ansicht_->auswahl();
    if (a.art != Auswahl::Art::Hindernis || !dokument_.hindernis(a.nummer))
        return;
    ansicht_->waehle({});
    aendere(QStringLiteral("Hindernis %1 löschen").arg(a.nummer), [i = a.nummer](LevelDokument& d) { d.loescheHindernis(i); });
}

void EditorFenster::setzeZoom(int zoom)
{
    ansicht_->setzeZoom(zoom);
    zoomStufen_[static_cast<std::size_t>(zoom - 1)]->setChecked(true);
}

QString EditorFenster::spielbareDatei(QString& fehler)
{
    if (!pfad_.isEmpty() && stapel_.isClean())
        return pfad_;
    if (!probeOrdner_)
        probeOrdner_ = std::make_unique<QTemporaryDir>();
    if (!probeOrdner_->isValid()) {
        fehler = QStringLiteral("Kein Platz für eine Kopie: %1").arg(probeOrdner_->errorString());
        return {};
    }
    const QString ziel = probeOrdner_->filePath(alsPfad(levelDateiname(alsBytes(pfad_))));
    const LevelDokument kopie = probekopie(dokument_, alsBytes(pfad_));
    if (!schreibeAtomar(ziel, kopie.bytes(), fehler))
        return {};
    return ziel;
}

void EditorFenster::starteProbeflug()
{
    const QString programm = spielProgramm();
    if (programm.isEmpty()) {
        meldeFehler(QStringLiteral("Probeflug"), QStringLiteral("Das Spiel „quorvel“ ist weder neben dem Editor noch im Suchpfad."));
        return;
    }
    QString fehler;
    const QString datei = spielbareDatei(fehler);
    if (datei.isEmpty()) {
        meldeFehler(QStringLiteral("Probeflug"), fehler);
        return;
    }
    if (!QProcess::startDetached(programm, {datei}, QFileInfo(datei).absolutePath())) {
        meldeFehler(QStringLiteral("Probeflug"), QStringLiteral("„%1“ startet nicht.").arg(programm));
        return;
    }
    // The game reads the obstacles again whenever the file changes, even after the editor has
    // closed: a copy it plays from stays where it is.
    if (datei != pfad_)
        probeOrdner_->setAutoRemove(false);
    statusBar()->showMessage(QStringLiteral("Probeflug mit %1").arg(datei), 5000);
}

void EditorFenster::pruefeLoesbarkeit()
{
    if (pruefer_->laeuft())
        return;
    QString fehler;
    const QString datei = spielbareDatei(fehler);
    if (datei.isEmpty()) {
        meldeFehler(QStringLiteral("Lösbarkeit prüfen"), fehler);
        return;
    }
    Pruefauftrag auftrag{alsBytes(datei), {}};
    if (!pfad_.isEmpty()) {
        for (const std::filesystem::path& wege : wegeKandidaten(alsBytes(pfad_))) {
            if (QFileInfo(alsPfad(wege)).isFile()) {
                auftrag.wege = wege.string();
                break;
            }
        }
    }
    pruefText_->setText(QStringLiteral("Prüfung läuft …"));
    pruefer_->starte(auftrag, dokument_.bytes());
}

void EditorFenster::zeigePruefung(Pruefergebnis ergebnis, const std::string& bytes)
{
    vergissLoesung({});
    if (bytes != dokument_.bytes()) {
        pruefText_->setText(QStringLiteral("Der Level hat sich während der Prüfung geändert (F6 prüft neu)."));
    } else if (auto* loesung = std::get_if<Loesung>(&ergebnis)) {
        loesung_ = std::move(*loesung);
        geprueft_ = bytes;
        ansicht_->zeigeFlug(loesung_->bahn, std::nullopt);
        siegSpeichern_->setEnabled(true);
        const QString sieg = alsPfad(siegflugPfad(alsBytes(levelName())).filename());
        pruefText_->setText(QStringLiteral("Lösbar: der Autopilot gewinnt in %1 Takten (%2). Die gelbe Linie zeigt seinen Flug; "
                                           "„Siegflug speichern“ legt ihn als %3 neben den Level.")
                                .arg(loesung_->bahn.size())
                                .arg(zeitText(loesung_->bahn.size()))
                                .arg(sieg));
    } else if (auto* fehlschlag = std::get_if<KeineLoesung>(&ergebnis)) {
        ansicht_->zeigeFlug({}, fehlschlag->ort);
        QString text = QStringLiteral("Der Autopilot fand keinen Siegflug");
        if (fehlschlag->pad)
            text += QStringLiteral(" (auf dem Weg zu Pad %1)").arg(fehlschlag->pad);
        text += QStringLiteral(": ") + QString::fromStdString(fehlschlag->grund);
        if (fehlschlag->ort)
            text += QStringLiteral(". Der Kreis zeigt, wo.");
        pruefText_->setText(text);
    } else {
        pruefText_->setText(QStringLiteral("Prüfung abgebrochen."));
    }
    emit pruefungFertig();
}

bool EditorFenster::schreibeSiegflug(QString& fehler)
{
    if (!loesung_ || geprueft_ != dokument_.bytes()) {
        fehler = QStringLiteral("Kein geprüfter Siegflug für diesen Stand des Levels.");
        return false;
    }
    if (pfad_.isEmpty() || !stapel_.isClean()) {
        fehler = QStringLiteral("Der Level ist nicht gespeichert.");
        return false;
    }
    const QString ziel = alsPfad(siegflugPfad(alsBytes(pfad_)));
    // A script names the level on its "load" line, which ends at the line's end and loses blanks at its ends.
    const std::string name = alsBytes(QFileInfo(pfad_).fileName());
    if (!skript::istLadepfad(name)) {
        fehler = QStringLiteral("Der Dateiname des Levels passt nicht in die „load“-Zeile eines Skripts.");
        return false;
    }
    if (!schreibeAtomar(ziel, siegSkript(name, loesung_->folge), fehler))
        return false;
    statusBar()->showMessage(QStringLiteral("Siegflug gespeichert: %1").arg(ziel), 5000);
    return true;
}

void EditorFenster::speichereSiegflug()
{
    if (!loesung_)
        return;
    if ((pfad_.isEmpty() || !stapel_.isClean()) && !speichere())
        return;
    const QString ziel = alsPfad(siegflugPfad(alsBytes(pfad_)));
    if (QFileInfo::exists(ziel) &&
        QMessageBox::question(this, QStringLiteral("Siegflug speichern"),
                              QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(ziel).fileName())) != QMessageBox::Yes)
        return;
    QString fehler;
    if (!schreibeSiegflug(fehler))
        meldeFehler(QStringLiteral("Siegflug speichern"), fehler);
}

} // namespace quorvel::editor
