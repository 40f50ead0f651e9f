/*
 * Works out what a stage pays for a number of minutes away. The stage leads to its idle row, whose
 * gold and trait points are multiplied by the minutes, while equipment is drawn from the row's
 * reward and merged by item. The multipliers are the player's current ones, read when the reward
 * is built.
 */
#include "player/IdleRewardStruct.h"

#include "data/EquipmentTable.h"
#include "data/IdleRewardTable.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"

#include <algorithm>

namespace
{

constexpr std::int32_t kMinutesPerEquipmentDraw = 10;

} // namespace

IdleRewardStruct::IdleRewardStruct(std::int64_t stageIndex, std::int32_t minute, bool includeEquip,
                                   bool includeTrait)
    : Minute(minute)
{
    const Data::StageData* stage = DataManager::Get<StageTable>().Item(stageIndex);
    const IdleRewardTable& idle = DataManager::Get<IdleRewardTable>();
    if (stage == nullptr || !idle.Contains(stage->IdleRewardKey))
    {
        engine::Log::Warning("no idle reward: stage {} has no idle reward row", stageIndex);
        // Equipment was asked for, so the list exists but is empty; Minute keeps its value and the
        // other amounts stay 0.
        if (includeEquip)
            ItemRewardStructArr.emplace();
        return;
    }
    const Data::IdleRewardData& row = idle.Item(stage->IdleRewardKey);
    Gold = row.GoldReward * minute * static_cast<double>(Player::GetGoldObtain()) *
           static_cast<double>(Player::GetIdleReward());
    if (includeEquip)
    {
        std::vector<ItemRewardStruct>& items = ItemRewardStructArr.emplace();
        EquipmentTable& equipment = DataManager::Get<EquipmentTable>();
        // Integer division drops the rest: 25 minutes give 2 draws, 9 give none.
        for (std::int32_t draw = 0; draw < minute / kMinutesPerEquipmentDraw; ++draw)
        {
            const std::int64_t index = equipment.DrawIndex(row.EquipReward);
            // Draws of A, B, A end as two entries, A with 2 and B with 1.
            const auto same = std::ranges::find(items, index, &ItemRewardStruct::Index);
            if (same == items.end())
                items.emplace_back(eSummonType::Equip, index, 1);
            else
                ++same->Count;
        }
    }
    TraitPoint = includeTrait ? row.TraitReward * minute : 0.0;
}
