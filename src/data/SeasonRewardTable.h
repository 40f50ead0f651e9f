#pragma once

#include "core/Enums.h"
#include "data/SeasonRewardData.h"
#include "data/loader/TableBase.h"

#include <array>
#include <cstdint>
#include <map>

// The season-pass rewards, by track and pass level.
class SeasonRewardTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::SeasonRewardTable;
    static constexpr int64_t LevelCount = 30;

    SeasonRewardTable();

    // The reward of a track at a pass level, or null when the track has none there.
    const Data::SeasonRewardData* Item(eSeasonPassType type, int64_t order) const;

    // Both tracks have a reward at every level 1 to 30 that pays something; premium level 1 is the
    // season's own reward.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    // Normal, then Premium.
    std::array<std::map<int64_t, Data::SeasonRewardData>, 2> _rewardDic;
};
