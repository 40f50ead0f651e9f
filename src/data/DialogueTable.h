#pragma once

#include "core/Enums.h"
#include "data/DialogueData.h"
#include "data/loader/TableBase.h"

#include <cstdint>
#include <map>

// The dialogue lines that scripts show, by row.
class DialogueTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::DialogueTable;

    DialogueTable() = default;

    // The row of a key that must exist (scripts only name rows that do, which the data check
    // verifies); a missing key throws std::out_of_range.
    const Data::DialogueData& Item(int32_t index) const;
    bool Contains(int32_t index) const { return _dialogueDic.contains(index); }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    std::map<int32_t, Data::DialogueData> _dialogueDic;
};
