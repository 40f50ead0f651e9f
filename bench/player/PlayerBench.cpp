/*
 * Times reads of the static Player state: the attack damage rate, the damage of one hit and the
 * combat power. Each benchmark creates a LateGamePlayer ahead of its loop, which loads the tables,
 * fills a record from their keys and hands it to Player, so the setup stays out of the measured
 * time. Tables and player state are global, so the fixture's destructor clears both before the
 * next benchmark builds its own.
 */
#include "data/loader/DataManager.h"
#include "data/EquipmentTable.h"
#include "data/PartnerTable.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "engine/Resources.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// A player far into the game on the shipped content: every skill, partner, weapon, armor and relic
// owned at spread levels, five partners and seven relics selected.
class LateGamePlayer
{
public:
    LateGamePlayer()
    {
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        DataManager::LoadTables();
        Player::Reset();
        auto data = std::make_unique<SnapshotData>(DateTime{});
        SnapshotData& d = *data;
        // Levels cycle through 1 to 100 by index: 99 gives level 100 and 100 starts again at 1.
        for (const auto& [index, key] : DataManager::Get<SkillTable>().KeyArray())
            d.SkillLevelDictionary().insert_or_assign(key, 1 + index % 100);
        for (const auto& [index, key] : DataManager::Get<PartnerTable>().KeyArray())
            d.PartnerLevelDictionary().insert_or_assign(key, 1 + index % 100);
        for (const auto& [index, key] : DataManager::Get<EquipmentTable>().KeyArray())
            d.EquipmentLevelDictionary().insert_or_assign(key, 1 + index % 100);
        for (const auto& [index, relic] : DataManager::Get<RelicTable>().GetRellicDic())
        {
            d.RelicLevelDictionary().insert_or_assign(relic.IndexToString, 1 + index % 50);
            // Type counts from 1, so type 3 fills slot 2. Relics sharing a type overwrite one
            // another, and the last one visited stays selected.
            d.SelectRelicArray()[static_cast<std::size_t>(relic.Type) - 1] = index;
        }
        d.SetSelectPartnerArray({1, 2, 3, 4, 5});
        d.SetEquipWeapon(1);
        d.SetEquipArmor(101);
        Player::Initialize(std::move(data));
    }
    ~LateGamePlayer()
    {
        Player::Reset();
        DataManager::UnloadTables();
    }
};

void BM_AttackDamageRate(benchmark::State& state)
{
    LateGamePlayer player;
    for (auto _ : state)
        benchmark::DoNotOptimize(Player::GetAttackDamageRate());
}
BENCHMARK(BM_AttackDamageRate);

// What one hero hit reads.
void BM_HeroHit(benchmark::State& state)
{
    LateGamePlayer player;
    bool critical = false;
    for (auto _ : state)
    {
        // The relic bonus is added after the product, so neither the rate nor the critical factor
        // scales it: 100 * 2 * 1.5 + 30 gives 330.
        const double damage =
            Player::GetAttackDamage() * Player::GetAttackDamageRate() * Player::ComputeCritical(critical) +
            Player::GetRelicPlayerAttackDamagePlus();
        benchmark::DoNotOptimize(damage);
    }
}
BENCHMARK(BM_HeroHit);

void BM_CombatPower(benchmark::State& state)
{
    LateGamePlayer player;
    for (auto _ : state)
        benchmark::DoNotOptimize(Player::GetCombatPower());
}
BENCHMARK(BM_CombatPower);

} // namespace
