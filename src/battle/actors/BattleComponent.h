#pragma once

#include "battle/actors/BaseComponent.h"

// The hero's skills: the equipped slot, relic and treasure skills, stepped and fired by the hero.
// Every actor has one; it acts for the hero only.
class BattleComponent final : public BaseComponent
{
public:
    explicit BattleComponent(Actor& owner);

    void OnReset() override;
    void OnUpdate(float delta) override;
    // From the hero's battle state: fires the skills that are ready.
    void UseSkill();

    // True while a hero swap runs (skills then keep their cooldowns across the swap).
    static inline bool IsBeingTagged = false;
};
