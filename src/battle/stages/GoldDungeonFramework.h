#pragma once

#include "battle/actors/ActorRef.h"
#include "battle/stages/DungeonFramework.h"

// One big gold monster against the clock; a time-out fells the hero.
class GoldDungeonFramework final : public DungeonFramework
{
public:
    GoldDungeonFramework() : DungeonFramework(eContentsType::GoldDungeon, eAssetType::Coin) {}

    engine::Routine IEStageProcess(std::int64_t stageIndex) override;

    // The gold the row pays.
    double RewardGoldAmount() const;
    // The share of the gold monster's HP already taken, 0 to 1.
    double MonsterHPPer() const;
    Actor* GoldMonster() const { return _goldMonster.Get(); }

private:
    ActorRef _goldMonster;
};
