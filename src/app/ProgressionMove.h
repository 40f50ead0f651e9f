#pragma once

#include "app/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's mastery, traits and collection: it spends its mastery points on the first
// node they buy, locks its traits of grade A and above and re-rolls the others while the trait
// points pay, and upgrades every collection card that can go up. It taps through the character
// menu's mastery and trait tabs and the collection screen, and closes what it opened.
class ProgressionMove final : public HeadlessMove
{
public:
    // Taps in one turn, so the other moves get theirs.
    static constexpr int kTapsPerTurn = 40;

    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    // The next tap towards the work there is, or the tap that closes what is open; empty when
    // nothing is open and there is nothing to do.
    std::string NextTap(bool closing) const;
    struct Counts
    {
        std::int64_t masteryLevels = 0;
        std::int64_t collectionLevels = 0;
        std::int64_t locks = 0;
        std::string traits;
    };
    static Counts Count();
    // Adds what changed since the last count: a tap lands frames after it is pressed.
    void Tally();
    void EndTurn();

    int _taps = 0;
    int _stalled = 0;
    int _settle = 0;
    bool _inTurn = false;
    Counts _counts;
    std::int64_t _masteryLevels = 0;
    std::int64_t _rerolls = 0;
    std::int64_t _locks = 0;
    std::int64_t _collectionLevels = 0;
};

} // namespace app
