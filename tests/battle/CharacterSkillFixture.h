#pragma once

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/skills/character/BaseCharacterSkill.h"
#include "core/ClientConst.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

namespace battle_test
{

// A hero with its unique skill bound and free, and foes that stand and take hits.
class CharacterSkillFixture : public BattleWorld
{
protected:
    // The hero `index` at the origin with its skill free (the table's object may be left busy
    // by an earlier use: the restart's reset frees it within two steps).
    Character* Hero(std::int64_t index)
    {
        Character* hero = SpawnHero(index);
        Frames(2);
        return hero;
    }
    // A foe that does not fight back, with plenty of HP.
    Monster* Foe(std::int64_t index, float x = 60.0f)
    {
        StatusScaler scaler = Scaler(1000.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(index, {x, 0.0f, 0.0f}, scaler);
    }
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }
    static void SetLevel(std::int64_t hero, std::int64_t level)
    {
        Player::Data().CharacterLevelDictionary().insert_or_assign(ClientConst::LongToString(hero), level);
    }
};

} // namespace battle_test
