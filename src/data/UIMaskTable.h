#pragma once

#include "core/Enums.h"
#include "data/loader/TableBase.h"
#include "data/UIMaskData.h"

#include <cstdint>
#include <map>

// The tutorial highlights by row.
class UIMaskTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::UIMaskTable;

    UIMaskTable() = default;

    // The row, or null when absent.
    const Data::UIMaskData* Item(int64_t index) const;

    // The rows that screens highlight by number exist, with a picture path and a positive scale.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    std::map<int64_t, Data::UIMaskData> _maskDic;
};
