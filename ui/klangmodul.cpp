// The module quorvel-klaenge: the game's sounds as Qt Multimedia's sound effects, opened by Klaenge after the first frame.
#include "klangausgabe.h"

#include <QSoundEffect>

#include <cassert>
#include <vector>

namespace quorvel::ui {
namespace {

class Soundeffekte final : public Klangausgabe {
public:
    Soundeffekte(std::span<const QUrl> quellen, QObject* eltern)
    {
        for (const QUrl& quelle : quellen) {
            effekte_.push_back(new QSoundEffect(eltern));
            effekte_.back()->setSource(quelle);
        }
    }
    ~Soundeffekte() override
    {
        // Stopped and gone before the caller closes the files they play.
        for (QSoundEffect* effekt : effekte_) {
            effekt->stop();
            delete effekt;
        }
    }
    void spiele(std::size_t nummer) override
    {
        assert(nummer < effekte_.size());
        for (QSoundEffect* effekt : effekte_)
            effekt->stop();
        effekte_[nummer]->play();
    }
    void setzeStumm(bool stumm) override
    {
        for (QSoundEffect* effekt : effekte_)
            effekt->setMuted(stumm);
    }
    QObject& effekt(std::size_t nummer) override
    {
        assert(nummer < effekte_.size());
        return *effekte_[nummer];
    }

private:
    std::vector<QSoundEffect*> effekte_;
};

} // namespace
} // namespace quorvel::ui

extern "C" Q_DECL_EXPORT quorvel::ui::Klangausgabe* quorvel_erzeuge_klangausgabe(std::span<const QUrl> quellen,
                                                                                 QObject* eltern)
{
    static_assert(std::is_same_v<decltype(&quorvel_erzeuge_klangausgabe), quorvel::ui::ErzeugeKlangausgabe>);
    return new quorvel::ui::Soundeffekte(quellen, eltern);
}
