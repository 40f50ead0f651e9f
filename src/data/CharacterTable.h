#pragma once

#include "core/Enums.h"
#include "data/CharacterData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The playable heroes, by character index, in file order.
class CharacterTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::CharacterTable;

    CharacterTable() = default;

    // The hero of `index`, or null.
    const Data::CharacterData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::CharacterData>& GetDataDic() const { return _characterDataDic; }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Heroes the game names by number: the starter and those that stages and offers hand out.
    static constexpr int64_t CodeNamedCharacters[] = {1, 2, 3, 4, 6, 8};

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::CharacterData> _characterDataDic;
};
