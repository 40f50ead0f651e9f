/*
 * Keeps the pass rewards in two ordered maps, one per track, each keyed by pass level instead of
 * row key. OnLoad sorts every row into its track and refuses a level already taken. Item reads the
 * same maps, and CheckReferences goes through Item to find gaps and rewards that pay nothing.
 */
#include "data/SeasonRewardTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// Position of a track in _rewardDic. Anything but Normal maps to 1, so callers with an unchecked
// type must filter it first, as Item does.
size_t TrackOf(eSeasonPassType type)
{
    return type == eSeasonPassType::Normal ? 0 : 1;
}

} // namespace

SeasonRewardTable::SeasonRewardTable() = default;

const Data::SeasonRewardData* SeasonRewardTable::Item(eSeasonPassType type, int64_t order) const
{
    // Without this test another enum value would be answered from the premium track.
    if (type != eSeasonPassType::Normal && type != eSeasonPassType::Premium)
        return nullptr;
    const auto& track = _rewardDic[TrackOf(type)];
    const auto found = track.find(order);
    return found == track.end() ? nullptr : &found->second;
}

void SeasonRewardTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [name, type] : ClientConst::SeasonPassType())
    {
        for (int64_t order = 1; order <= LevelCount; ++order)
        {
            const Data::SeasonRewardData* reward = Item(type, order);
            if (!reward)
            {
                // A gap has no row to blame, so the defect names the track and level.
                check.FailTable("LevelOrder",
                                fmt::format("the {} track has no reward at level {}", name, order));
                continue;
            }
            // Premium level 1 pays the season's own reward; its row only gives the picture.
            if (type == eSeasonPassType::Premium && order == 1)
                check.Reward(reward->Index, "RewardValue", reward->RewardType,
                             std::span<const int64_t>(&reward->RewardValue, 1));
            else
                check.SingleAmountReward(reward->Index, "RewardType", reward->RewardType,
                                         reward->RewardValue);
        }
    }
}

void SeasonRewardTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Type", "RewardType", "RewardValue", "LevelOrder"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::SeasonRewardData reward(row.Key(), row);
            auto& track = _rewardDic[TrackOf(reward.Type)];
            // emplace keeps the first reward and returns false when the level is taken, so a
            // second Normal row at level 5 fails here.
            if (!track.emplace(reward.Order, reward).second)
                row.Fail("LevelOrder",
                         fmt::format("a second reward at level {} of this track", reward.Order));
        });
}
