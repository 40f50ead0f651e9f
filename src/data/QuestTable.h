#pragma once

#include "core/Enums.h"
#include "data/QuestData.h"
#include "data/loader/TableBase.h"

#include <cstdint>
#include <map>
#include <optional>

// The main quest line by order; the line is walked from order 1 by adding 1.
class QuestTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::QuestTable;

    QuestTable() = default;

    // The quest of an order, or null when the line has none (after its last quest).
    const Data::QuestData* Item(int64_t order) const;
    // The number of quests.
    size_t Count() const { return _questDic.size(); }

    // The stat a quest of this kind asks to raise; none for the other kinds.
    static std::optional<eStatusType> StatOf(eQuestType type);

    // The orders run 1, 2, 3, ... without a gap; texts exist and rewards pay; and the line can be
    // played in order (CheckPlayableInOrder).
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    // Each quest's goal can be reached once the quest is given: its stat level, stage or content
    // level exists in its table; a stat that stays locked until another is at its maximum has an
    // earlier quest asking for that maximum; the menu button it is played through is not kept
    // locked by a tutorial guide that starts only after the quest, or at a stage no earlier quest
    // takes the player to.
    void CheckPlayableInOrder(class ReferenceCheck& check) const;

    std::map<int64_t, Data::QuestData> _questDic;
    std::map<int64_t, int32_t> _rowByOrder;
};
