#pragma once

#include "core/Enums.h"
#include "data/SeasonQuestData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The season quests by id; three daily and two weekly quests are drawn into the season pass.
class SeasonQuestTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::SeasonQuestTable;
    static constexpr int DailySlots = 3;
    static constexpr int WeeklySlots = 2;

    SeasonQuestTable() = default;

    // The row, or null when absent.
    const Data::SeasonQuestData* Item(int64_t index) const;
    // Every row in file order.
    const engine::OrderedMap<int64_t, Data::SeasonQuestData>& GetSeasonData() const { return _questDic; }

    // Enough quests of each kind to fill the slots; texts exist.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::SeasonQuestData> _questDic;
};
