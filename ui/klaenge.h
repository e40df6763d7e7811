// The game's sounds through Qt Multimedia, in the module quorvel-klaenge opened after the first frame: loaded once, started without waiting, a new one cuts off the last.
#pragma once

#include <QObject>

#include "game/klang.h"

#include <memory>
#include <optional>
#include <vector>

class QUrl;

namespace quorvel::ui {

class Klangausgabe;

// One sound effect for each row of the game's sound table. Qt Multimedia (with the sound server's
// libraries) is not linked into the game: the module quorvel-klaenge that holds the effects is
// opened StartVerzugMs after the window's first frame (ladeBald), or at the first sound if that
// comes sooner. Without the module the game runs silent and says so once on stderr.
class Klaenge final : public QObject {
public:
    explicit Klaenge(QObject* eltern = nullptr);
    ~Klaenge() override;

    // Opens the module and loads the sounds, once.
    void lade();
    // lade() StartVerzugMs from now: the window calls it after its first frame.
    void ladeBald();
    bool geladen() const { return ausgabe_ != nullptr; }

    // Starts the sound and returns at once; the sound still playing stops first.
    void spiele(Klang klang);

    // Silenced (an extra), every sound still starts and ends as it would, unheard.
    void setzeStumm(bool stumm);
    bool stumm() const { return stumm_; }

    // The sound last started, none before the first; for tests.
    std::optional<Klang> zuletzt() const { return zuletzt_; }
    // The effect (a QSoundEffect); loads the sounds first. Only with the module there.
    QObject& effekt(Klang klang);

    // Silence appended to every sound: the sound system cuts off about the
    // last 100 ms of what it plays.
    static constexpr int Polsterung = 200;
    static constexpr int StartVerzugMs = 300;

private:
    std::vector<int> dateien_; // the padded sounds, files in memory only
    std::unique_ptr<Klangausgabe> ausgabe_;
    bool versucht_ = false;
    std::optional<Klang> zuletzt_;
    bool stumm_ = false;
};

} // namespace quorvel::ui
