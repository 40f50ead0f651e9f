#pragma once

#include "battle/actors/BaseComponent.h"

#include <array>
#include <cstdint>
#include <vector>

class BaseSkill;
class SnapshotData;

// The hero's skills: the equipped slot, relic and treasure skills, bound, stepped and fired by
// the hero. Every actor has one; it acts for the hero only.
class BattleComponent final : public BaseComponent
{
public:
    explicit BattleComponent(Actor& owner);

    // Binds the equipped skills to the hero; their cooldowns start over unless a swap runs.
    void OnReset() override;
    // Steps the equipped skills' timers by the game delta.
    void OnUpdate(float delta) override;
    // From the hero's battle state: the free slot skills when auto skill is on, then the free
    // relic and treasure skills whatever it says.
    void UseSkill();

    // True while a hero swap runs (skills then keep their cooldowns across the swap).
    static inline bool IsBeingTagged = false;

private:
    // The equipped skills in order (slots, relics, treasures), with whether each is a slot skill.
    template <typename F>
    void ForEachSkill(F&& action);
    // Looks the equipped skills up again when the slots, the record or the tables changed.
    void BindSkills(const SnapshotData& data);

    struct EquippedSkill
    {
        BaseSkill* skill;
        bool isSlotSkill;
    };
    // What the bound list was made from: the three slot arrays one after another, and the tables.
    static constexpr std::size_t SlotCount = 6 + 7 + 6;
    std::array<std::int64_t, SlotCount> _boundSlots{};
    std::uint64_t _boundTables = 0;
    std::vector<EquippedSkill> _skills;
};
