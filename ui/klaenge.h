// The game's sounds through Qt Multimedia: loaded once, started without waiting, a new one cuts off the last.
#pragma once

#include <QObject>

#include "game/klang.h"

#include <array>
#include <optional>
#include <vector>

class QSoundEffect;

namespace quorvel::ui {

// One sound effect for each row of the game's sound table.
class Klaenge final : public QObject {
public:
    explicit Klaenge(QObject* eltern = nullptr);
    ~Klaenge() override;

    // Starts the sound and returns at once; the sound still playing stops first.
    void spiele(Klang klang);

    // Silenced (an extra), every sound still starts and ends as it would, unheard.
    void setzeStumm(bool stumm);
    bool stumm() const { return stumm_; }

    // The sound last started, none before the first; for tests.
    std::optional<Klang> zuletzt() const { return zuletzt_; }
    QSoundEffect& effekt(Klang klang);

    // Silence appended to every sound: the sound system cuts off about the
    // last 100 ms of what it plays.
    static constexpr int Polsterung = 200;

private:
    std::vector<int> dateien_; // the padded sounds, files in memory only
    std::array<QSoundEffect*, Klangtabelle.size()> effekte_{};
    std::optional<Klang> zuletzt_;
    bool stumm_ = false;
};

} // namespace quorvel::ui
