#pragma once

#include "core/Enums.h"
#include "data/StageData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <span>
#include <string>
#include <vector>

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
    // The stage's name as the player reads it: the difficulty, a space, the stage ("Hard 3-5").
    static std::string ShownName(const Data::StageData& stage);
    // What keeps an unlock by stage from reading true: slot s of `keys` opens once the stage number
    // passes thresholds[s]. A stage past it is reached by winning on from the first stage, and the
    // slot's text (every language) names the stage it opens after by its name ("1-10").
    std::vector<std::string> UnlockProblems(std::span<const int64_t> thresholds,
                                            const engine::OrderedMap<int, int>& keys) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    void CheckChain(int64_t index, const Data::StageData& stage, class ReferenceCheck& check) const;

    engine::OrderedMap<int64_t, Data::StageData> _stageDataDic;
};
