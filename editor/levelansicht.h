// The editor's picture of the level: background as the game shows it, pads, obstacles, start, landing spots, flight; mouse editing.
#pragma once

#include "ziehen.h"

#include "game/bild.h"
#include "game/levelinhalt.h"
#include "level/levelleser.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace quorvel {
class Spritebilder;
}

namespace quorvel::editor {

struct Auswahl {
    enum class Art { Nichts, Pad, Hindernis };
    Art art = Art::Nichts;
    std::int32_t nummer = 0; // the pad's number or the obstacle's index
    friend bool operator==(const Auswahl&, const Auswahl&) = default;
};

// Shows what it is given and reports what the mouse and the keys ask for; it changes no level
// itself. A drag is shown while it lasts and reported once, when the button is let go.
class Levelansicht final : public QWidget {
    Q_OBJECT

public:
    // Playfield pixels shown around the playfield, for pads and obstacles that reach beyond it.
    static constexpr int Rand = 40;

    explicit Levelansicht(const Spritebilder& bilder, QWidget* eltern = nullptr);

    // pads: 2 to 9; hindernisse: the obstacles the game tests.
    void zeige(const std::array<Punkt, 8>& pads, std::vector<Hindernis> hindernisse);
    void zeigeHintergrund(std::shared_ptr<const Bild> bild);
    // The taxi's places of a found flight; where a search failed. Empty: nothing drawn.
    void zeigeFlug(std::vector<Punkt> bahn, std::optional<Punkt> fehlerOrt);
    const std::vector<Punkt>& flug() const { return bahn_; }

    void setzeZoom(int zoom); // 1 to 4
    int zoom() const { return zoom_; }
    void setzeRaster(Raster raster);
    Raster raster() const { return raster_; }

    void waehle(Auswahl auswahl);
    Auswahl auswahl() const { return auswahl_; }

    // Widget coordinates of a playfield point (its pixel's top-left corner) and back.
    QPoint nachBildschirm(Punkt p) const;
    Punkt nachLevel(QPointF p) const;

    QSize sizeHint() const override;

signals:
    void padVerschoben(int n, quorvel::Punkt ziel);
    void hindernisGezeichnet(quorvel::Rechteck rechteck);
    void hindernisGeaendert(std::int32_t index, quorvel::Rechteck rechteck);
    void loeschenVerlangt(std::int32_t index);
    void auswahlGeaendert();
    void mausUeber(quorvel::Punkt p);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    enum class Ziehart { Keine, Pad, Hindernis, Neu };
    struct Ziehen {
        Ziehart art = Ziehart::Keine;
        QPoint druck;       // where the button went down, widget coordinates
        Punkt levelDruck;   // the same in playfield pixels
        bool begonnen = false; // moved far enough to count as a drag
        int pad = 0;
        std::int32_t index = 0;
        Griff griff = Griff::Innen;
        Punkt padStart;
        Rechteck hindernisStart;
        Punkt padJetzt;
        Rechteck hindernisJetzt;
        std::optional<Rechteck> neu;
    };

    const Hindernis* hindernisMit(std::int32_t index) const;
    std::optional<Griff> griffBei(QPointF p) const;
    int padBei(Punkt p) const;
    const Hindernis* hindernisBei(Punkt p) const;
    void setzeAuswahl(Auswahl auswahl);
    void zieheWeiter(QPoint p);
    bool stoesseAn(int dx, int dy); // false when nothing is selected
    Punkt padOrt(int n) const;
    Rechteck hindernisOrt(const Hindernis& h) const;
    QRectF bildschirmRechteck(const Rechteck& r) const;

    // The layers, back to front: all but the selection in playfield pixels.
    void maleSpielfeld(QPainter& maler) const;
    void maleHindernisse(QPainter& maler) const;
    void maleTaxis(QPainter& maler) const;
    void malePads(QPainter& maler) const;
    void maleFlug(QPainter& maler) const;
    void maleAuswahl(QPainter& maler) const; // in screen pixels

    const Spritebilder& bilder_;
    std::array<Punkt, 8> pads_{};
    std::vector<Hindernis> hindernisse_;
    QImage hintergrund_;
    std::vector<Punkt> bahn_;
    std::optional<Punkt> fehlerOrt_;
    int zoom_ = 1;
    Raster raster_{10};
    Auswahl auswahl_;
    Ziehen ziehen_;
};

} // namespace quorvel::editor
