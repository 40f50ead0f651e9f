#pragma once

#include "core/Enums.h"
#include "data/MonsterData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The enemies, by monster index, in file order.
class MonsterTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::MonsterTable;

    MonsterTable() = default;

    // The monster of `index`, or null.
    const Data::MonsterData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::MonsterData>& GetDataDic() const { return _monsterDataDic; }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Monsters the game names by number: the town guards and the rivals whose defeat grants a
    // hero or opens an offer.
    static constexpr int64_t CodeNamedMonsters[] = {20001, 20002, 50001, 50003, 50004};

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::MonsterData> _monsterDataDic;
};
