// The current level file: read once, and read again only when it changes on disk.
#pragma once

#include "game/levelinhalt.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

// A missing or unreadable file, or one that is not a regular file, reads as
// empty: every value takes its default.
class Leveldatei final : public Levelquelle {
public:
    // pfad is made absolute now, so that a later change of folder doesn't matter.
    explicit Leveldatei(const std::string& pfad);

    const std::string& pfad() const override { return pfad_; }

    // The file's contents as they are on disk now. Costs one stat() while the
    // file is unchanged (same identity, size and times).
    std::shared_ptr<const LevelInhalt> inhalt() override;

    // Only this much of a file is read; a level never comes near it.
    static constexpr std::uint64_t MaxGroesse = 128u << 20;

private:
    struct Kennung {
        bool vorhanden = false;
        std::uint64_t geraet = 0, knoten = 0, groesse = 0;
        std::int64_t mSek = 0, mNano = 0, cSek = 0, cNano = 0;
        friend bool operator==(const Kennung&, const Kennung&) = default;
    };

    static Kennung kennungVon(const std::string& pfad);
    void lies();

    std::string pfad_;
    Kennung kennung_;
    std::shared_ptr<const LevelInhalt> inhalt_;
};

} // namespace quorvel
