#pragma once

#include "battle/stages/StageFramework.h"
#include "core/Enums.h"
#include "data/StatusScaler.h"

#include <cstdint>

class Monster;

namespace Data
{
class DungeonData;
}

// What the timed content runs share (boss rush, gold dungeon, town offense): the row of the
// saved level, the time limit, monsters spawned by the hero, and the bookkeeping of a won run
// (key, quests, level) with its reward panel shown when the run is cleaned away.
class DungeonFramework : public StageFramework
{
public:
    bool IsPossibleStartStage() const override { return true; }
    // The menus come back and, after a victory, the reward panel of the cleared level opens.
    engine::Routine CleanStage() override;

    // The row of the saved select level, or null.
    const ::Data::DungeonData* Data() const;
    eContentsType ContentsType() const { return _type; }
    // The HUD's opening animation ended: game time flows again.
    void OnEndAnimationEvent();
    // A won run's reward into the save, with its upload asked for at once: the reward is the
    // player's from the victory on, whatever happens to the panel that shows it.
    static void GrantVictoryReward(eAssetType type, double value);

protected:
    DungeonFramework(eContentsType type, eAssetType rewardAsset) : _type(type), _rewardAsset(rewardAsset) {}

    // Starts a run: the result in progress, the HUD panel and the timer of the row.
    void BeginRun();
    // A monster of the run at an offset from the hero, loaded, scaled and restarted; null when it
    // could not be spawned.
    engine::Routine SpawnRunMonster(std::int64_t index, engine::Vector3 offset, Monster*& spawned);
    // Key, quests, level advance and the victory panel.
    void OnVictory();
    static void PlayDefeatSound();
    // After the pause, back to the normal stage at the save's stage.
    engine::Routine IEReturnToNormal();

    StatusScaler _statusScaler;

private:
    eContentsType _type;
    eAssetType _rewardAsset;
    // What the reward panel shows once the run is cleaned; set by a victory.
    bool _rewardPending = false;
    double _pendingReward = 0.0;
};
