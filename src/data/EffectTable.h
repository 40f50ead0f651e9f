#pragma once

#include "core/Enums.h"
#include "data/EffectData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// Every visual effect by effect index. The game only asks for indexes it ships, so asking for a
// missing one is an error (std::out_of_range).
class EffectTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::EffectTable;

    EffectTable() = default;

    const Data::EffectData& Item(int32_t index) const;
    bool Contains(int32_t index) const { return _effectDataDic.contains(index); }
    const engine::OrderedMap<int32_t, Data::EffectData>& GetDataDic() const { return _effectDataDic; }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Effects the game spawns by number rather than through a row.
    static constexpr int32_t CodeNamedEffects[] = {9,  13, 14, 15, 16, 17, 18, 19, 38, 42, 51,
                                                   52, 53, 59, 60, 73, 91, 94, 96, 97, 136};

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int32_t, Data::EffectData> _effectDataDic;
};
