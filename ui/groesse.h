// The window's size as an extra: whole factors 1x to 4x, "Passend" (the largest that fits) and full screen (F11), with square pixels on any screen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

class QAction;
class QShortcut;

namespace quorvel::ui {

// Its settings: the factor 1 to 4 or "passend" (1) and full screen true/false (false).
namespace schluessel {
inline constexpr char Groesse[] = "anzeige/groesse";
inline constexpr char Vollbild[] = "anzeige/vollbild";
} // namespace schluessel

// The stored size "Passend" and --zoom's.
inline constexpr char PassendWort[] = "passend";

class Einstellungen;
class Extrasmenue;
class Hauptfenster;

// The client area at factor n on a screen of that device pixel ratio, in device
// pixels per pixel of the game: n itself on a screen of whole ratio, else the
// largest whole number of device pixels not above n times the ratio, so that
// every pixel of the game is a square block of device pixels.
int massstabFuer(int faktor, qreal dpr);
// The client area's size in logical pixels at factor n (>= 2: just covering its
// device pixels; 1: the game's own 750 x 541).
QSize flaecheFuer(int faktor, qreal dpr);
// Full screen: the largest whole number of device pixels per pixel with which the
// client area fits into that many device pixels; at least 1.
int vollbildMassstab(QSize geraetepixel);
// Full screen: the picture's size in device pixels, the largest with square pixels that fits.
QSize vollbildBild(QSize geraetepixel);

// The window's factor and full screen. Factor 1 out of full screen is the
// game's own window, drawn as it always was; any other shows the client area scaled
// (Spielansicht::setzeMassstab) while the game goes on in its 750 x 541 area.
// A factor that is no whole number (Passend, --zoom 1.4) is drawn sharp: the 1x
// picture enlarged by the next whole factor without smoothing, then brought down to
// its size with smoothing. Full screen keeps the menu bar (the game is played through
// its menus) and centres the largest picture that fits on black; F11 and Esc leave it.
class Groesse final : public QObject {
public:
    Groesse(Hauptfenster& fenster, Extrasmenue& menue, Einstellungen& einstellungen);

    // The factor of the window out of full screen, 1 to 4 in hundredths; one that does not
    // fit the screen gives way to the largest that does. A choice of the player (merken, a
    // whole factor) is kept in the settings, one of the command line is not. A window in full
    // screen leaves it. Returns the factor shown.
    double setzeFaktor(double faktor, bool merken);
    // "Passend": the largest factor that fits the window's screen, again on another screen.
    void setzePassend(bool merken);
    void setzeVollbild(bool an, bool merken);
    double faktor() const { return faktor_; }
    bool passend() const { return passend_; }
    bool vollbild() const { return vollbild_; }

    // Whether the window at that factor, menu bar and frame included, fits the free
    // area of the window's screen. Factor 1 is always offered.
    bool passt(double faktor) const;
    // The largest factor that fits, at least 1.
    double passenderFaktor() const;
    // The fit rule (groessen::angepasst): the factor when it fits, else the largest that does.
    double angepasst(double faktor) const;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    void wendeAn();
    void gleicheMenueAb();
    void neuerBildschirm();
    void merke();

    Hauptfenster& fenster_;
    Einstellungen& einstellungen_;
    std::vector<QAction*> zoom_; // factor n in zoom_[n - 1]
    QAction* passendAktion_;
    QAction* vollbildAktion_;
    QShortcut* esc_;
    double faktor_ = 1;
    bool passend_ = false;
    bool vollbild_ = false;
    QSize rahmen_{0, 0};              // the frame the size was last fitted with (none before the window manager adds it)
    std::optional<QPoint> vorVollbild_; // where the window stood before full screen, frame included
};

} // namespace quorvel::ui
