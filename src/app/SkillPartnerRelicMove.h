#pragma once

#include "app/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's skills, partners and relics: it puts owned skills into free open slots and
// levels them all up, auto-equips the best owned partners and levels them up, draws relics while
// the school credits allow, equips a relic of each kind that has none and enhances the equipped
// ones with what is left. It taps through the character tab, the partner screen and the relic
// tab, and closes what it opened.
class SkillPartnerRelicMove final : public HeadlessMove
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
    // What the save holds that the summary counts.
    struct Counts
    {
        std::int64_t slottedSkills = 0;
        std::int64_t skillLevels = 0;
        std::int64_t partnerLevels = 0;
        std::int64_t relics = 0;
        std::int64_t relicLevels = 0;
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
    std::int64_t _skillsEquipped = 0;
    std::int64_t _skillLevels = 0;
    std::int64_t _partnerLevels = 0;
    std::int64_t _autoEquips = 0;
    std::int64_t _relicsDrawn = 0;
    std::int64_t _relicLevels = 0;
};

} // namespace app
