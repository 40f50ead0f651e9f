#pragma once

#include "battle/actors/BaseComponent.h"

class BaseSkill;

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
};
