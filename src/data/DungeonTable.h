#pragma once

#include "core/Enums.h"
#include "data/DungeonData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The levels of the dungeon modes (boss rush to the ring of trials), per mode by level, in file
// order.
class DungeonTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::DungeonTable;
    using Levels = engine::OrderedMap<int64_t, Data::DungeonData>;

    DungeonTable();

    // The level `index` of `type`, or null when the mode or the level is absent.
    const Data::DungeonData* Item(eContentsType type, int64_t index) const;
    const engine::OrderedMap<eContentsType, Levels>& GetDataDic() const { return _dungeonDataDic; }

    // Background and name of the mode's level 1, which every mode has (std::out_of_range otherwise).
    eBackground GetDungeonBackGroundKey(eContentsType type) const;
    int32_t GetDungeonNameKey(eContentsType type) const;
    // The Level of the mode's last row in file order; 0 for a mode without rows.
    int64_t GetContentMaxLevel(eContentsType type) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Town offense: five waves, each led by the next monster of the row, with these followers.
    static constexpr size_t TownOffenseWaves = 5;
    static constexpr int64_t TownOffenseFollowers[] = {20001, 20002};
    // Dummy levels the data check computes the training-ground formulas at.
    static constexpr int64_t CheckedDummyLevels = 200;

protected:
    void OnLoad() override;

private:
    const Data::DungeonData& FirstLevel(eContentsType type) const;

    engine::OrderedMap<eContentsType, Levels> _dungeonDataDic;
};
