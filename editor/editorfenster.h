// The editor's main window: the level document with undo, its file, the view, the problem list, test flight and proof.
#pragma once

#include "bildmalen.h"
#include "hintergrund.h"
#include "leveldokument.h"
#include "levelansicht.h"
#include "loesbarkeit.h"

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QProcess;
class QSpinBox;
class QToolBar;

namespace quorvel {
class Spritebilder;
}

namespace quorvel::ui {
class Einstellungen;
class Sprachschalter;
}

namespace quorvel::editor {

class Pruefer;
class Probeordner;

// A sentence of the core in the language the application speaks.
QString uebersetze(const Satz& satz);

// The editor's English, built into the program.
inline constexpr char EnglischDatei[] = ":/uebersetzungen/quorvel-editor_en.qm";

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
    // "Hindernisse malen": every obstacle the game tests, or only the selected one, painted into the
    // picture in the style, as one step of the undo stack. The picture is the level's own BMP (the
    // one its Bitmap names beside it, else a new one that Bitmap then names), written with the level
    // when it is saved. False with the reason in fehler.
    bool maleHindernisse(Malstil stil, bool nurAuswahl, QString& fehler);
    // A picture in any format Qt reads as the level's background: the game's own formats are named
    // as they are, any other is cut to the playfield (or kept smaller, shown top-left) and becomes
    // the level's own BMP, written with the level. False with the reason in fehler.
    bool nimmBild(const QString& datei, QString& fehler);
    // "Level teilen": the saved level, its picture and scripts as a pack; false with the reason.
    // The pack's author is `autor`, or without one the level's own ([Info] Autor=).
    bool teileNach(const QString& paketPfad, QString& fehler, const std::optional<QString>& autor = std::nullopt);
    // The picture the view shows; nullptr for none.
    const Bild* gezeigtesBild() const { return hintergrund_.bild.get(); }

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
    // "Extras → Sprache": the choice kept in the game's settings (einstellungen) and spoken at once
    // through sprache; both outlive the window. Without them the menu's items are disabled.
    void verbindeSprache(ui::Einstellungen& einstellungen, ui::Sprachschalter& sprache);

    // Every change to the level goes through here, as one step of the undo stack.
    void aendere(const QString& text, const std::function<void(LevelDokument&)>& tun);

    // SIGTERM or SIGHUP (a logout): unsaved changes are kept as a recovery copy (in the player's
    // data, never over the level's file), and the editor ends without asking; its test flights end with it.
    void beendeDurchSignal();
    // At the start: the oldest recovery copy offered in a box; restored, it is the unsaved state of
    // its level (one undo step back to the file as saved). The copy goes either way. True when restored.
    bool bieteWiederherstellungAn();

public slots:
    void pruefeLoesbarkeit();

signals:
    void pruefungFertig();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // LanguageChange: every text again, in the language the application now speaks.
    void changeEvent(QEvent* ereignis) override;

private:
    class Befehl;
    class Bildbefehl;
    struct Menuepunkt;

    // A picture of the level's own, in memory until the level is saved: the BMP its Bitmap names
    // (name) beside it. A provisional name (a level never saved) becomes NAME.bmp beside the level
    // when it is first saved.
    struct EigenesBild {
        std::string name;
        bool vorlaeufig = false;
        std::string bytes; // the file as it is written
        std::shared_ptr<const Bild> bild;
    };
    using Bildstand = std::shared_ptr<const EigenesBild>;
    // The own picture when the level's Bitmap names it; else nullptr.
    const EigenesBild* geltendesBild() const;
    // One undo step that changes the lines and the own picture together.
    void aendereMitBild(const QString& text, const std::function<void(LevelDokument&)>& tun, Bildstand bild);
    void fangeNeuAn();

    void baueMenues();
    void baueSeitenleiste();
    void beschrifteSeitenleiste();
    void beschrifteNeu();
    void setzeSprachhaken();
    void zeigePruefText(std::function<QString()> text);
    void wendeAn(const Aenderung& aenderung, bool vorwaerts);
    void aktualisiere();
    void ladeBild(bool erzwungen);
    void zeigeProbleme();
    void setzeTitel();
    void zeigeAuswahl();
    void vergissLoesung(std::function<QString()> grund);
    bool fragtVorVerlust();
    bool speichere();
    bool speichereUnter();
    void oeffneMitDialog();
    void waehleBild();
    void starteProbeflug();
    void zeigePruefung(Pruefergebnis ergebnis, const std::string& bytes);
    void speichereSiegflug();
    void teileMitDialog();
    void zeigeHilfe();
    void zeigeUeber();
    void loescheAuswahl();
    void setzeZoom(int zoom);
    void meldeFehler(const QString& titel, const QString& text);
    // A passing message in the status line, shortened in the middle (a long path) to the room the
    // line leaves it beside the selection and the mouse's place; the whole text as its tooltip.
    void meldeImStatus(const QString& text, int millisekunden);
    QString levelName() const;

    std::unique_ptr<Spritebilder> bilder_;
    LevelDokument dokument_;
    QString pfad_; // absolute; empty for a level not saved yet
    QUndoStack stapel_;
    Hintergrund hintergrund_;
    std::pair<QString, std::string> bildFuer_; // the level path and picture name the picture was loaded for
    bool bildGeladen_ = false;
    Bildstand eigenesBild_;
    std::vector<Problem> probleme_;

    std::unique_ptr<Pruefer> pruefer_;
    std::optional<Loesung> loesung_;
    std::string geprueft_; // the bytes the proof was made for
    std::unique_ptr<Probeordner> probeOrdner_;

    ui::Einstellungen* einstellungen_ = nullptr;
    ui::Sprachschalter* sprache_ = nullptr;
    std::function<QString()> pruefQuelle_; // the proof's text, made again in another language

    Levelansicht* ansicht_ = nullptr;
    QToolBar* leiste_ = nullptr;    // with the undo buttons and the zoom group: made again with the menus
    QDockWidget* dock_ = nullptr;
    QLabel* nameTitel_ = nullptr;
    QLabel* pruefTitel_ = nullptr;
    QAction* deutsch_ = nullptr;
    QAction* englisch_ = nullptr;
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
    std::vector<QAction*> malenAuswahl_; // "Hindernisse malen" of the selected obstacle
    std::vector<QPointer<QProcess>> probefluege_; // the games of the test flights; they end with the editor
};

} // namespace quorvel::editor
