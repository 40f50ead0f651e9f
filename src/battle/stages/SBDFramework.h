#pragma once

#include "battle/actors/ActorRef.h"
#include "battle/stages/StageFramework.h"
#include "core/Enums.h"
#include "engine/Random.h"
#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <vector>

class Muscleman;

namespace Data
{
class DungeonData;
class RelicData;
} // namespace Data

// The training ground: a timed run against a dummy that levels up instead of dying. The run
// always ends in a victory; trait points grow with the dummy's level and the HP taken from it,
// and every level passed draws one item. It ends on its result panel, whose button asks for the
// normal stage.
class SBDFramework final : public StageFramework
{
public:
    bool IsPossibleStartStage() const override { return true; }
    engine::Routine IEStageProcess(std::int64_t stageIndex) override;
    // The menus come back and the trait points of the run are granted.
    engine::Routine CleanStage() override;

    // The HUD's opening animation ended: game time flows again.
    void OnEndAnimationEvent();
    // Copies of one drawn item: 1 (41 %), 2 to 10 (20 %) or 11 to 30 (39 %).
    std::int32_t GetRewardCount();
    // The grade of the i-th item of a run.
    static eGradeType GetGradeType(std::int32_t count);
    // The training relic's level-1 bonus in percent while it is equipped, else 0.
    double GetRewardCoefficient() const;

    // The mode's only row (level 1), or null.
    static const ::Data::DungeonData* Data();
    Muscleman* SpawnMonster() const;
    double RewardTraitPoint() const { return _rewardTraitPoint; }
    const std::vector<ItemRewardStruct>& RewardItems() const { return _rewardItems; }

private:
    engine::Routine IEResult();
    // One item of a grade into the save: experience when owned, else the item at level 1.
    ItemRewardStruct GrantItem(std::int32_t count, eGradeType grade);

    const ::Data::RelicData* _relicData = nullptr;
    ActorRef _spawnMonster;
    double _rewardTraitPoint = 0.0;
    std::vector<ItemRewardStruct> _rewardItems;
    engine::Random _random;
};
