#pragma once

#include "core/Enums.h"
#include "data/StageData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The stages of the normal mode by stage index: a race stage is its stage number, a chapter's
// boss stage 1000 plus the number of the chapter's last race stage, a loop stage 10000 plus its
// stage number.
class StageTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::StageTable;
    static constexpr int64_t BossIndexBase = 1000;
    static constexpr int64_t LoopIndexBase = 10000;
    static constexpr int64_t RaceStagesPerChapter = 10;
    // Where a new player starts.
    static constexpr int64_t FirstStageIndex = 1;

    StageTable() = default;

    // The stage of `index`, or null.
    const Data::StageData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::StageData>& GetDataDic() const { return _stageDataDic; }

    // The number a stage shows and unlock rules use: the index less 1000 or 10000 by its kind.
    static int64_t StageNumber(int64_t index, eStageType type);

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    void CheckChain(int64_t index, const Data::StageData& stage, class ReferenceCheck& check) const;

    engine::OrderedMap<int64_t, Data::StageData> _stageDataDic;
};
