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
    // Makes the enemy the hero's current target.
    static void Aim(Character& hero, Actor& enemy);
    // Owns and wears a relic of a kind 1..7, or a treasure of a kind 1..6, at a level.
    static void EquipRelic(std::int64_t index, int kind, std::int64_t level = 1);
    static void EquipTreasure(std::int64_t index, int kind, std::int64_t level = 1);
    // A dummy with a collider covering the field from x -2 to 17 and y -2.7 to 2.7, for strikes that
    // land at random places.
    Monster* Giant();
    // Damage texts shown for enemies so far: one per hit, also for hits in the same frame.
    std::size_t EnemyHitTexts() const;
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
