#pragma once

#include "app/headless/TapTurnMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's skills, partners and relics: it puts owned skills into free open slots and
// levels them all up, auto-equips the best owned partners and levels them up, draws relics while
// the school credits allow, equips a relic of each kind that has none and enhances the equipped
// ones with what is left. It taps through the character tab, the partner screen and the relic
// tab, and closes what it opened.
class SkillPartnerRelicMove final : public TapTurnMove
{
public:
    MoveTally Tally() const override;

private:
    bool Playable() const override;
    std::string_view NextTap(bool closing) const override;
    // The tap on the open character panel or partner screen.
    std::string ScreenTap(UMainUI::eSubUI open, bool closing) const;
    void BeginTurn() override;
    void Tally() override;
    void Tapped(std::string_view tap) override;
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

    Counts _counts;
    // The last screen tap, kept for NextTap's answer.
    mutable std::string _tap;
    std::int64_t _skillsEquipped = 0;
    std::int64_t _skillLevels = 0;
    std::int64_t _partnerLevels = 0;
    std::int64_t _autoEquips = 0;
    std::int64_t _relicsDrawn = 0;
    std::int64_t _relicLevels = 0;
};

} // namespace app
