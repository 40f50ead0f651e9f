#pragma once

#include "core/Enums.h"
#include "data/DailyQuestData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The daily quests, by index and by index text. Each day one quest is drawn from every block of
// ten indexes (below 10, 10 to 19, 20 to 29, ...).
class DailyQuestTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::DailyQuestTable;

    DailyQuestTable() = default;

    // The row, or null when absent. The rows can be changed: a bonus quest's flag is cleared in
    // memory once its ad was watched.
    const Data::DailyQuestData* Item(int64_t index) const;
    Data::DailyQuestData* Item(int64_t index);
    const Data::DailyQuestData* Item(std::string_view index) const;
    Data::DailyQuestData* Item(std::string_view index);
    // Every row in file order.
    const engine::OrderedMap<int64_t, Data::DailyQuestData>& GetQuestDic() const { return _questDic; }

    // Every block of ten that the daily draw reaches holds a quest; texts and rewards exist.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::DailyQuestData> _questDic;
    std::unordered_map<std::string, int64_t> _indexByText;
};
