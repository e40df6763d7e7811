// The editor's main window: the level document with undo, its file, the view, the problem list, test flight and proof.
#pragma once

#include "hintergrund.h"
#include "leveldokument.h"
#include "levelansicht.h"
#include "loesbarkeit.h"

#include <QMainWindow>
#include <QUndoStack>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTemporaryDir;

namespace quorvel {
struct Spritebilder;
}

namespace quorvel::editor {

class Pruefer;

class EditorFenster final : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorFenster(QWidget* eltern = nullptr);
    ~EditorFenster() override;

    // Without asking about unsaved changes; false with the reason in fehler.
    bool oeffne(const QString& pfad, QString& fehler);
    void beginneNeu();
    bool speichereNach(const QString& pfad, QString& fehler);
    // Writes NAME-sieg.txt beside the saved level from the last proof; false with the reason.
    bool schreibeSiegflug(QString& fehler);

    const LevelDokument& dokument() const { return dokument_; }
    const QString& pfad() const { return pfad_; }
    bool istGeaendert() const { return !stapel_.isClean(); }
    Levelansicht& ansicht() { return *ansicht_; }
    QListWidget& problemliste() { return *problemliste_; }
    QUndoStack& stapel() { return stapel_; }
    const std::vector<Problem>& probleme() const { return probleme_; }
    const std::optional<Loesung>& loesung() const { return loesung_; }
    // The solver behind "Lösbarkeit prüfen"; quorvel-autopilot unless replaced.
    void setzeLoeser(std::shared_ptr<Loeser> loeser);
    // The level file the game or the pilot is to read: the saved file, or a copy of unsaved changes.
    QString spielbareDatei(QString& fehler);

    // Every change to the level goes through here, as one step of the undo stack.
    void aendere(const QString& text, const std::function<void(LevelDokument&)>& tun);

public slots:
    void pruefeLoesbarkeit();

signals:
    void pruefungFertig();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    class Befehl;
    struct Menuepunkt;

    void baueMenues();
    void baueSeitenleiste();
    void wendeAn(const Aenderung& aenderung, bool vorwaerts);
    void aktualisiere();
    void ladeBild(bool erzwungen);
    void zeigeProbleme();
    void setzeTitel();
    void zeigeAuswahl();
    void vergissLoesung(const QString& grund);
    bool fragtVorVerlust();
    bool speichere();
    bool speichereUnter();
    void oeffneMitDialog();
    void waehleBild();
    void starteProbeflug();
    void zeigePruefung(Pruefergebnis ergebnis, const std::string& bytes);
    void speichereSiegflug();
    void loescheAuswahl();
    void setzeZoom(int zoom);
    void meldeFehler(const QString& titel, const QString& text);
    QString levelName() const;

    std::unique_ptr<Spritebilder> bilder_;
    LevelDokument dokument_;
    QString pfad_; // absolute; empty for a level not saved yet
    QUndoStack stapel_;
    Hintergrund hintergrund_;
    std::pair<QString, std::string> bildFuer_; // the level path and picture name the picture was loaded for
    bool bildGeladen_ = false;
    std::vector<Problem> probleme_;

    std::unique_ptr<Pruefer> pruefer_;
    std::optional<Loesung> loesung_;
    std::string geprueft_; // the bytes the proof was made for
    std::unique_ptr<QTemporaryDir> probeOrdner_;

    Levelansicht* ansicht_ = nullptr;
    QListWidget* problemliste_ = nullptr;
    QLineEdit* name_ = nullptr; // [Info] Name=, the level's name in the game's level chooser
    QLabel* problemZahl_ = nullptr;
    QLabel* pruefText_ = nullptr;
    QLabel* mausOrt_ = nullptr;
    QLabel* auswahlText_ = nullptr;
    QSpinBox* rasterGroesse_ = nullptr;
    QAction* rasterAn_ = nullptr;
    QAction* loeschen_ = nullptr;
    QAction* siegSpeichern_ = nullptr;
    std::array<QAction*, 4> zoomStufen_{};
};

} // namespace quorvel::editor
