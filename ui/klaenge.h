// The game's three sounds through Qt Multimedia: loaded once, started without waiting, a new one cuts off the last.
#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <array>

class QSoundEffect;

namespace quorvel::ui {

class Klaenge final : public QObject {
public:
    explicit Klaenge(QObject* eltern = nullptr);
    ~Klaenge() override;

    // Starts sound 1 (crash), 2 (win) or 4 (landing) and returns at once; the
    // sound still playing stops first.
    void spiele(int nummer);

    // The sound last started, 0 before the first; for tests.
    int zuletzt() const { return zuletzt_; }
    QSoundEffect& effekt(int nummer);

    // Silence appended to every sound: the sound system cuts off about the
    // last 100 ms of what it plays.
    static constexpr int Polsterung = 200;

private:
    static int index(int nummer);

    QTemporaryDir ordner_;
    std::array<QSoundEffect*, 3> effekte_{};
    int zuletzt_ = 0;
};

} // namespace quorvel::ui
