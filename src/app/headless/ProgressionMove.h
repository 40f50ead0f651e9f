#pragma once

#include "app/headless/TapTurnMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's mastery, traits and collection: it spends its mastery points on the first
// node they buy, locks its traits of grade A and above and re-rolls the others while the trait
// points pay, and upgrades every collection card that can go up. It taps through the character
// menu's mastery and trait tabs and the collection screen, and closes what it opened.
class ProgressionMove final : public TapTurnMove
{
public:
    MoveTally Tally() const override;

private:
    bool Playable() const override;
    std::string_view NextTap(bool closing) const override;
    // The tap on the open character menu or collection screen.
    static std::string ScreenTap(UMainUI::eSubUI open, bool closing);
    void BeginTurn() override;
    void Tally() override;
    // The cards turn before the new traits show.
    bool Waiting() const override;
    struct Counts
    {
        std::int64_t masteryLevels = 0;
        std::int64_t collectionLevels = 0;
        std::int64_t locks = 0;
        std::string traits;
    };
    static Counts Count();

    Counts _counts;
    std::int64_t _masteryLevels = 0;
    std::int64_t _rerolls = 0;
    std::int64_t _locks = 0;
    std::int64_t _collectionLevels = 0;
    // The last screen tap, kept for NextTap's answer.
    mutable std::string _tap;
};

} // namespace app
