// The sounds' output as the game sees it: an interface, so that Qt Multimedia lives in a module of its own that is opened after the first frame.
#pragma once

#include <QObject>
#include <QUrl>

#include <cstddef>
#include <span>

namespace quorvel::ui {

// The sound effects of the module quorvel-klaenge (ui/klangmodul.cpp), one for each source.
class Klangausgabe {
public:
    virtual ~Klangausgabe() = default;
    // Stops every sound, then starts this one and returns at once.
    virtual void spiele(std::size_t nummer) = 0;
    virtual void setzeStumm(bool stumm) = 0;
    // The effect itself (a QSoundEffect), for tests.
    virtual QObject& effekt(std::size_t nummer) = 0;
};

// What the module exports under the name KlangausgabeSymbol: the effects of the sources, children of
// `eltern` as far as Qt is concerned; the caller deletes the result.
using ErzeugeKlangausgabe = Klangausgabe* (*)(std::span<const QUrl> quellen, QObject* eltern);
inline constexpr const char* KlangausgabeSymbol = "quorvel_erzeuge_klangausgabe";

} // namespace quorvel::ui
