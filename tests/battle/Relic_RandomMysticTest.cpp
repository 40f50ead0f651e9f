#include "battle/skills/relic/Relic_RandomMystic.h"

#include "BattleWorld.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

constexpr std::int64_t kHeavensRage = 21; // a Mystic skill

class Relic_RandomMysticTest : public BattleWorld
{
protected:
    static Relic_RandomMystic* Relic()
    {
        return dynamic_cast<Relic_RandomMystic*>(
            DataManager::Get<RelicTable>().GetSkillData(RelicIndexesContainer::RandomMysticRelic));
    }
    static void Wear()
    {
        Player::Data().RelicLevelDictionary()["27"] = 1;
        Player::Data().SelectRelicArray()[6] = RelicIndexesContainer::RandomMysticRelic;
    }
    // The hero fights a tough wave with the relic worn, `each` after every frame; the skill hits that
    // landed.
    template <typename Each>
    std::int64_t Fight(int frames, Each each)
    {
        Character* hero = SpawnHero();
        EXPECT_NE(hero, nullptr);
        StatusScaler tough = Scaler(1000.0);
        tough.AttackDamage = 0.0;
        for (const float x : {6.0f, 7.0f, 8.0f})
            EXPECT_NE(SpawnEnemy(1001, {x, 0.0f, 0.0f}, tough), nullptr);
        const std::int64_t before = Manager().LandedHits().Skill;
        for (int frame = 0; frame < frames; ++frame)
        {
            Frames(1);
            each();
        }
        return Manager().LandedHits().Skill - before;
    }
};

// Worn in battle, the relic casts its own object of a Mystic skill the player has learned.
TEST_F(Relic_RandomMysticTest, InBattleTheRelicCastsALearnedMysticSkill)
{
    Wear();
    Player::Data().SkillLevelDictionary()[std::to_string(kHeavensRage)] = 1;
    Relic_RandomMystic* relic = Relic();
    ASSERT_NE(relic, nullptr);
    ASSERT_NE(relic->MysticSkill(kHeavensRage), nullptr);
    bool cast = false;
    const std::int64_t skillHits = Fight(
        60 * 90, [&] { cast |= relic->MysticSkill(kHeavensRage)->ProcessState() != eSkillState::Possible; });
    EXPECT_TRUE(cast);
    EXPECT_GT(skillHits, 0);
}

// Without a learned Mystic skill the relic has nothing to cast.
TEST_F(Relic_RandomMysticTest, WithoutALearnedMysticSkillItCastsNothing)
{
    Wear();
    Player::Data().SkillLevelDictionary().clear();
    EXPECT_EQ(Fight(60 * 90, [] {}), 0);
}

} // namespace
} // namespace battle_test
