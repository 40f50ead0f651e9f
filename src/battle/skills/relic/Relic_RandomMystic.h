#pragma once

#include "battle/skills/BaseSkill.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The relic that casts one of the Mystic skills the player has learned: the first ready one in
// skill-table order. It keeps its own object of every Mystic skill, at level 1, whose cooldowns
// run while the relic is worn; on top of theirs it has its own cooldown, the relic's coefficient.
class Relic_RandomMystic final : public BaseSkill
{
public:
    static constexpr std::string_view Name = "Relic_RandomMystic";

    // Builds the Mystic skills from the skill table, which loads before the relics.
    Relic_RandomMystic(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    // Resets its own timers and every Mystic skill's with the same arguments.
    void Reset(bool timeReset, Actor& owner) override;
    // Not while its own cooldown runs; then the first learned Mystic skill that is ready.
    bool IsPossibleUse() override;

    // The relic's own object of a Mystic skill, or null.
    BaseSkill* MysticSkill(std::int64_t skillIndex) const;

protected:
    engine::Routine IEUsingSequence() override;
    void OnUpdateContentsSkillTimeWithCoefficient(float deltaTime) override;

private:
    float CoefficientCooltime() const;

    std::vector<std::int64_t> mysticSkillIndexes;
    std::vector<std::string> mysticSkillIndexesToString;
    std::map<std::int64_t, std::unique_ptr<SkillObject>> _mysticSkills;
    BaseSkill* _currentSkill = nullptr;
};
