#pragma once

#include "BattleWorld.h"
#include "battle/skills/BaseSkill.h"

#include <cstdint>
#include <vector>

namespace battle_test
{

// A battle on the shipped data for skill tests: frames of 0.125 s (so that the skills' intervals
// are whole frames), a hero that stands still and fires nothing by itself, enemies that stand
// still with HP to spare, and a log of the HP each enemy lost in each frame. A hit queued in one
// frame lands in the next.
class SkillWorld : public BattleWorld
{
protected:
    struct Hit
    {
        int frame; // frames since the log started, from 1
        Actor* target;
        double damage;
    };

    SkillWorld();

    // The shipped skill object of a skill-table row.
    static BaseSkill& Skill(std::int64_t index);
    // Binds the skill to the owner, runs its timers out and uses it.
    static void Cast(BaseSkill& skill, Actor& owner);

    // The hero at the origin, still.
    Character* Hero();
    // An enemy at (x, y) from the origin, still, with HP to spare; its hits are logged.
    Monster* Dummy(float x, float y = 0.0f);
    // Runs frames and logs the enemies' HP losses.
    void Step(int frames);
    // Kills an enemy through the damage queue (it dies in the next frame).
    void Kill(Actor& enemy);
    // The logged hits of one enemy, or their frames.
    std::vector<Hit> HitsOn(const Actor& enemy) const;
    std::vector<int> HitFrames(const Actor& enemy) const;

    std::vector<Hit> hits;
    int frame = 0;

private:
    std::vector<Monster*> _dummies;
};

} // namespace battle_test
