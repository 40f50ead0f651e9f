#include "PlayerWorld.h"
#include "data/CollectionTable.h"
#include "data/StatusTable.h"
#include "data/TraitTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerData.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMastery.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/PlayerTrait.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{

using player_test::PlayerWorld;

// A new player on the shipped content: gems granted, the three summons run, the hero fed stones.
TEST(PlayerScenario, NewPlayerSummonsAndLevelsUpOnTheShippedContent)
{
    PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    world.NewPlayer();
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = world.Data();

    // A new player: every stat at its first level, nothing equipped.
    const StatusTable& status = DataManager::Get<StatusTable>();
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), status.GetValue(eStatusType::AttackDamage, 1));
    EXPECT_DOUBLE_EQ(Player::GetHP(), status.GetValue(eStatusType::HP, 1));
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(),
                    static_cast<float>(status.GetValue(eStatusType::AttackSpeed, 1)));
    const double rateBefore = Player::GetAttackDamageRate();
    const double hpRateBefore = Player::GetHPRate();
    const double powerBefore = Player::GetCombatPower();
    EXPECT_GT(powerBefore, 0.0);
    EXPECT_EQ(data.CombatPower(), powerBefore) << "stored at set-up";
    std::vector<std::pair<double, double>> changes;
    Player::ChangeCombatPowerEvent().Add([&](double before, double after)
                                         { changes.emplace_back(before, after); });

    // Gems, then three paid summons of 11 that the store pays for.
    owner.Skill().AddAssetReward(eAssetType::Gem, {3000});
    EXPECT_EQ(data.Gem(), 3500);
    const auto pay = [&](std::int64_t gems) { data.SetGem(data.Gem() - gems); };
    pay(500);
    const auto skills = owner.Skill().DrawSummonSkill(11, true);
    pay(500);
    const auto partners = owner.Partner().DrawSummonPartner(11, true);
    pay(500);
    const auto equipment = owner.Equipment().DrawSummonEquipment(11, true);
    EXPECT_EQ(data.Gem(), 2000);
    for (const auto* drawn : {&skills, &partners, &equipment})
        EXPECT_EQ(drawn->size(), 11u);
    EXPECT_EQ(data.SkillDrawEXP(), 11);
    EXPECT_EQ(data.PartnerDrawEXP(), 11);
    EXPECT_EQ(data.EquipmentDrawEXP(), 11);
    for (const SummonResultStruct& r : equipment)
        EXPECT_TRUE(data.EquipmentLevelDictionary().contains(std::to_string(r.Index)));
    // Owning more partners, skills and weapons raises the owned effects.
    EXPECT_GT(Player::GetAttackDamageRate(), rateBefore);
    EXPECT_GE(Player::GetHPRate(), hpRateBefore);
    owner.Equipment().AutoLevelUpperWeapon();
    owner.Equipment().AutoLevelUpperArmor();
    owner.Skill().AutoLevelUpperSkill();
    owner.Partner().AutoLevelUpperPartner();
    const double powerAfterSummons = data.CombatPower();
    EXPECT_GT(powerAfterSummons, powerBefore);

    // 40 mana stones: 50 experience each take hero 1 to level 26 with 123 left, a mastery point per level,
    // and level 25 opens its first passive, 5 % attack speed.
    owner.Skill().AddAssetReward(eAssetType::ManaStone, {40});
    const double speedBefore = Player::GetAttackSpeed();
    owner.Characters().SetExp(data.MainCharacter(), 40);
    EXPECT_EQ(data.CharacterLevelDictionary().at("1"), 26);
    EXPECT_EQ(data.CharacterExpDictionary().at("1"), 123);
    EXPECT_EQ(data.MasteryPoint(), 25);
    EXPECT_EQ(data.LibraryManaStoneCount(), 0);
    EXPECT_FLOAT_EQ(owner.Characters().CharacterPassiveCache.at(eStatusType::AttackSpeed), 5.0f);
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(), speedBefore * 1.05f);
    EXPECT_NEAR(data.CombatPower(), powerAfterSummons * 1.05, powerAfterSummons * 1e-6);

    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().first, powerBefore);
    EXPECT_EQ(changes.back().second, data.CombatPower());
    EXPECT_TRUE(world.warnings.empty()) << world.warnings.front();
}

// The bonus modules on the shipped content: a trait drawn, a treasure bought and equipped, a mastery
// node levelled and a collection levelled each move the stat they give, and the combat power follows.
TEST(PlayerScenario, TraitsTreasuresMasteryAndCollectionsMoveTheStats)
{
    PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    world.NewPlayer();
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = world.Data();
    // What the screens do when the interface is set up.
    owner.Treasure().Initialize();
    owner.Encyclopedia().Initialize();
    std::vector<double> powers{data.CombatPower()};
    Player::ChangeCombatPowerEvent().Add([&](double, double after) { powers.push_back(after); });

    // A trait into slot 0, the other four locked: 25 trait points.
    const std::map<eStatusType, std::function<double()>> statOf{
        {eStatusType::AttackDamageRate, [] { return Player::GetAttackDamageRate(); }},
        {eStatusType::AttackSpeed, [] { return static_cast<double>(Player::GetAttackSpeed()); }},
        {eStatusType::Multishot, [] { return Player::GetMultiShot(); }},
        {eStatusType::HPRate, [] { return Player::GetHPRate(); }},
        {eStatusType::PartnerDamageRate, [] { return Player::GetPartnerDamageRate(); }},
        {eStatusType::SkillDamage, [] { return Player::GetSkillDamage(); }},
        {eStatusType::GoldObtain, [] { return static_cast<double>(Player::GetGoldObtain()); }},
        {eStatusType::CriticalProbability, [] { return Player::GetCriticalProbability(); }},
        {eStatusType::CriticalDamage, [] { return Player::GetCriticalDamage(); }},
    };
    std::map<eStatusType, double> before;
    for (const auto& [stat, read] : statOf)
        before[stat] = read();
    owner.Skill().AddAssetReward(eAssetType::TraitPoint, {25});
    data.SetTraitLock({false, true, true, true, true});
    ASSERT_TRUE(owner.Trait().IsAffordableToResetTrait());
    ASSERT_TRUE(owner.Trait().ResetTrait());
    Player::UpdateCombatPower();
    EXPECT_DOUBLE_EQ(data.TraitPoint(), 0.0);
    const Data::TraitData* drawn = DataManager::Get<TraitTable>().Item(data.TraitArray()[0]);
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(statOf.contains(drawn->StatusType)) << drawn->Key;
    EXPECT_GT(statOf.at(drawn->StatusType)(), before.at(drawn->StatusType)) << "trait " << drawn->Index;

    // Treasure 6 bought in bronze and silver, then worn in its hairpin slot: owned 0.25 %, attack 4.4 %.
    const Data::TreasureData& hairpin = *DataManager::Get<TreasureTable>().Item(6);
    const double rate = Player::GetAttackDamageRate();
    owner.Skill().AddAssetReward(eAssetType::TreasureBronze, {hairpin.GetPurchaseCost(0)});
    owner.Skill().AddAssetReward(eAssetType::TreasureSilver, {hairpin.GetPurchaseCost(1)});
    data.SetTreasureBronze(data.TreasureBronze() - static_cast<double>(hairpin.GetPurchaseCost(0)));
    data.SetTreasureSilver(data.TreasureSilver() - static_cast<double>(hairpin.GetPurchaseCost(1)));
    owner.Treasure().SetLevel(hairpin, 1, false);
    EXPECT_NEAR(Player::GetAttackDamageRate(), rate * 1.0025, rate * 1e-9);
    data.SelectTreasureArray()[1] = 6;
    owner.Treasure().OnTreasureEquipped(1);
    Player::UpdateCombatPower();
    EXPECT_NEAR(Player::GetAttackDamageRate(), rate * 1.0025 * 1.044, rate * 1e-6);

    // Two mana stones take the hero to level 3 and give two mastery points; node 1 (attack rate,
    // 2 % a level) takes both.
    owner.Skill().AddAssetReward(eAssetType::ManaStone, {2});
    owner.Characters().SetExp(data.MainCharacter(), 2);
    ASSERT_EQ(data.MasteryPoint(), 2);
    const double beforeMastery = Player::GetAttackDamageRate();
    ASSERT_TRUE(owner.Mastery().MasteryLevelup(1));
    ASSERT_TRUE(owner.Mastery().MasteryLevelup(1));
    EXPECT_EQ(data.MasteryPoint(), 0);
    EXPECT_NEAR(Player::GetAttackDamageRate(), beforeMastery * 1.04, beforeMastery * 1e-6);

    // Collection 1 at level 1: 20 attack, flat.
    const double attack = Player::GetAttackDamage();
    owner.Encyclopedia().SetLevel(*DataManager::Get<CollectionTable>().Item(1), 1, false);
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), attack + 20.0);

    EXPECT_EQ(data.CombatPower(), Player::GetCombatPower());
    EXPECT_GT(powers.back(), powers.front());
    EXPECT_GE(powers.size(), 4u) << "the treasure, the mastery levels and the collection each raised it";
    EXPECT_TRUE(world.warnings.empty()) << world.warnings.front();
}

} // namespace
