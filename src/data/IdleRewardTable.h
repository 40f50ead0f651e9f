#pragma once

#include "core/Enums.h"
#include "data/IdleRewardData.h"
#include "data/loader/TableBase.h"

#include <cstdint>
#include <map>

// The idle rewards, by the key that stage rows name.
class IdleRewardTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::IdleRewardTable;

    IdleRewardTable() = default;

    // The row of a key that must exist (stages only name keys that do); a missing key throws
    // std::out_of_range.
    const Data::IdleRewardData& Item(int32_t key) const;
    bool Contains(int32_t key) const { return _idleDic.contains(key); }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    std::map<int32_t, Data::IdleRewardData> _idleDic;
};
