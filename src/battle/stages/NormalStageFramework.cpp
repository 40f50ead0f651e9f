/*
 * Plays one stage from its table row and hands over to the next: IEStageProcess picks the boss,
 * loop or race routine by stage type, and each of these ends in IEMoveTo, which saves the next
 * index and has that stage set up. Race and loop stages are built from IESubProcess, which reports
 * a fallen hero through the shared result state, not through a return value. The row is looked up
 * by _stageIndex, so that index must be set before Data() is used.
 */
#include "battle/stages/NormalStageFramework.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/SoundManager.h"
#include "battle/stages/StageFlowLink.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"
#include "core/ClientConst.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

namespace
{
// Sounds of a lost stage.
constexpr int kDefeatSound = 20024;
constexpr int kBossDefeatSound = 20040;
// Guide step after which the tag panel belongs on the field.
constexpr std::int64_t kTagPanelGuideBit = 1 << 7;

// Stays squared to spare the root, so it must be compared with squared limits: DespawnDistanceSqr
// of 1225 means 35 units.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

void SetHeroWaiting()
{
    // A missing character, or one that is no Actor, casts to null and is left alone.
    if (Actor* hero = dynamic_cast<Actor*>(Player::PlayerCharacter().Get()))
        hero->Controller().State(eFSMState::Wait);
}
} // namespace

engine::Routine NormalStageFramework::IEStageProcess(std::int64_t stageIndex)
{
    _currentContentsResultState = eContentResultState::InProgress;
    _stageIndex = stageIndex;
    const ::Data::StageData* row = Data();
    if (!row)
    {
        engine::Log::Error("NormalStageFramework: stage {} is not in the stage table", stageIndex);
        co_return;
    }
    const StageLinks links = StageManager::Links();
    if (links.Screen)
    {
        links.Screen->SetStageUI(row->StageType);
        if (Player::Data().GuideBitMask() & kTagPanelGuideBit)
        {
            links.Screen->SetTagPanelActive(false);
            links.Screen->SetTagPanelActive(true);
        }
    }

    switch (row->StageType)
    {
    case eStageType::Boss:
        // The clock waits for the banner.
        _isTimeFlow = false;
        // Started while the time flow is off; IEBossProcess switches it on as its first step, so
        // the banner takes nothing from the fight.
        StartTimer(ClientConst::NormalBossTimeAmount + Player::GetBossTimeCoefficient());
        if (links.Screen)
            co_await links.Screen->IEStartBossAppearAnimation();
        co_await IEBossProcess();
        break;
    case eStageType::Loop:
        SetHeroWaiting();
        co_await IELoopProcess();
        break;
    case eStageType::Race:
    {
        if (links.Flow)
            links.Flow->WriteAllDataAndFlush();
        SetHeroWaiting();
        SnapshotData& data = Player::Data();
        // Passes just for a stage beyond the furthest one raced so far, so falling back and racing
        // again does not replay the chapter animation. With N race stages per chapter, the indexes
        // 1, N + 1, 2N + 1 open a chapter.
        if (data.LastRaceStageIndex() < data.CurrentStageIndex())
        {
            data.SetLastRaceStageIndex(data.CurrentStageIndex());
            if (data.CurrentStageIndex() % StageTable::RaceStagesPerChapter == 1 && links.Screen)
                co_await links.Screen->IEStartNewChapterAnimation();
        }
        co_await IERaceProcess();
        break;
    }
    }
}

// IEStageProcess leaves early on null, which is why the routines it starts dereference the result
// without testing it again.
const ::Data::StageData* NormalStageFramework::Data() const
{
    const StageTable* table = DataManager::Find<StageTable>();
    return table ? table->Item(_stageIndex) : nullptr;
}

bool NormalStageFramework::IsValidSpawnConstructures() const
{
    // Without this an empty list would pass the loop untested, and a stage that has spawned
    // nothing would count as having its group.
    if (_currSpawnActorConstructures.empty())
        return false;
    for (const auto& handle : _currSpawnActorConstructures)
    {
        if (!handle || !handle->IsValid())
            return false;
    }
    return true;
}

engine::Event<const ::Data::StageData&>& NormalStageFramework::OnUpdateStage()
{
    // One event shared by all stages and built on first use, so listeners stay subscribed when one
    // stage replaces another.
    static engine::Event<const ::Data::StageData&> event;
    return event;
}

engine::Routine NormalStageFramework::IERaceProcess()
{
    _currentStageProgress = 0;
    while (_currentContentsResultState == eContentResultState::InProgress)
    {
        // Counted up before the test: with a RaceStageCount of 5, steps 1 to 4 each play a group
        // and step 5 sets the victory without one. A defeat inside a group ends the loop at the
        // next check.
        ++_currentStageProgress;
        if (_currentStageProgress < ClientConst::RaceStageCount)
            co_await IESubProcess();
        else
            _currentContentsResultState = eContentResultState::Victory;
    }
    const ::Data::StageData& row = *Data();
    if (_currentContentsResultState == eContentResultState::Victory)
    {
        TriggerAnyStageClear();
        co_await IEMoveTo(row.SuccessIndex, 1.0f);
    }
    else
    {
        SoundManager::Instance().PlaySFXMusic(kDefeatSound);
        co_await IEMoveTo(row.FailedIndex, 1.0f);
    }
}

engine::Routine NormalStageFramework::IELoopProcess()
{
    // Only a defeat ends it here; the HUD's boss button changes the stage instead.
    while (_currentContentsResultState == eContentResultState::InProgress)
        co_await IESubProcess();
    SoundManager::Instance().PlaySFXMusic(kDefeatSound);
    co_await IEMoveTo(Data()->FailedIndex, 1.0f);
}

engine::Routine NormalStageFramework::IEBossProcess()
{
    _isTimeFlow = true;
    // Held across the awaits below, so the table must keep its rows in place for as long as the
    // stage runs.
    const ::Data::StageData& row = *Data();
    Monster* boss = nullptr;
    if (!row.MonsterIndexArr.empty())
    {
        const auto handle =
            ActorManager::Instance().SpawnMonster<Monster>(row.MonsterIndexArr[0], {30.0f, 0.0f, 0.0f});
        // The handle lives in the coroutine's frame, so capturing it by reference stays valid
        // while the routine is suspended.
        co_await engine::WaitWhile{[&handle] { return IsLoading(*handle); }};
        boss = handle->GetInstance();
    }
    ActorRef bossRef;
    if (boss)
    {
        // The scaler goes in before the restart, so the boss restarts with this stage's scaling
        // already in place; IESpawnGroup keeps the same order.
        boss->StatComponent().MonsterStatusScaler = row.MonsterStatusScaler;
        boss->Restart();
        AddSpawnedActor(*boss);
        bossRef = boss;
    }
    else
    {
        // No boss to beat is no victory: the stage is lost and leads back to its loop.
        engine::Log::Error("NormalStageFramework: the boss of stage {} could not be spawned", _stageIndex);
        _currentContentsResultState = eContentResultState::Defeat;
    }

    while (_currentContentsResultState == eContentResultState::InProgress)
    {
        // Hero and clock come first, so a boss beaten in the very frame the time runs out is still
        // a loss. A decided result ends the loop without waiting for another frame.
        if (IsHeroDead() || IsOverTime())
            _currentContentsResultState = eContentResultState::Defeat;
        else if (IsDead(bossRef.Get()))
            _currentContentsResultState = eContentResultState::Victory;
        else
            co_await engine::WaitForNextFrame{};
    }
    StopTimer();

    if (_currentContentsResultState == eContentResultState::Defeat)
    {
        SoundManager::Instance().PlaySFXMusic(kBossDefeatSound);
        co_await IEMoveTo(row.FailedIndex, 1.0f);
        co_return;
    }

    TriggerAnyStageClear();
    SnapshotData& data = Player::Data();
    // Moved already here because the chapter test and the row lookup below read the new stage from
    // the save; IEMoveTo later writes the same value again.
    data.SetCurrentStageIndex(row.SuccessIndex);
    const StageTable& table = *DataManager::Find<StageTable>();
    // The boss of the chapter just finished: the success stage of the row before the new stage.
    const ::Data::StageData* previous = table.Item(data.CurrentStageIndex() - 1);
    // If the win leads to stage 11, row 10 names the chapter's boss. When there is no such row,
    // the stage just beaten stands in.
    const std::int64_t chapterBoss = previous ? previous->SuccessIndex : _stageIndex;
    StageResultLink* result = StageManager::Links().Result;
    float exitTime = 1.0f;
    // Two conditions: the new stage opens a chapter, and the save has not recorded this boss yet.
    // The record is raised further down, so this test must stay ahead of it or the gems would
    // never be paid.
    if (data.CurrentStageIndex() % StageTable::RaceStagesPerChapter == 1 &&
        data.LastBossStageIndex() < chapterBoss)
    {
        // First clear of this chapter's boss: its gems, and a longer look at the victory.
        if (const ::Data::StageData* bossRow = table.Item(chapterBoss))
            data.SetGem(data.Gem() + bossRow->ChapterClearReward);
        exitTime = 6.0f;
    }
    // The panel compares the cleared boss with the save's before it is raised.
    if (result)
        result->ViewVictory();
    // The record moves upwards only, so beating an earlier boss again cannot lower it.
    if (data.LastBossStageIndex() < chapterBoss)
        data.SetLastBossStageIndex(chapterBoss);
    co_await IEMoveTo(row.SuccessIndex, exitTime);
}

engine::Routine NormalStageFramework::IESubProcess()
{
    // The anchor lies 5 units behind the hero, so the squared distance starts at 25 and a hero
    // walking away from it reaches the limit that much sooner.
    const engine::Vector3 anchor = HeroPosition() - engine::Vector3{5.0f, 0.0f, 0.0f};
    while (SquaredDistance(anchor, HeroPosition()) < ClientConst::SpawnDistanceIntervalSqr)
    {
        if (IsHeroDead())
        {
            _currentContentsResultState = eContentResultState::Defeat;
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }

    co_await IESpawnGroup();
    co_await engine::WaitForNextFrame{};

    while (true)
    {
        if (IsHeroDead())
        {
            _currentContentsResultState = eContentResultState::Defeat;
            co_return;
        }
        // One living monster in range is enough to keep the group going, so the sweep stops at the
        // first it finds. One at 34 units (1156) holds the group, one at 36 (1296) is killed when
        // the sweep reaches it.
        bool anyAlive = false;
        for (const auto& handle : _currSpawnActorConstructures)
        {
            Monster* monster = handle->GetInstance();
            // This test has to be true for null as well: a handle whose monster never came gives
            // null, and the lines below dereference it.
            if (IsDead(monster))
                continue;
            if (SquaredDistance(monster->transform().position(), HeroPosition()) <= DespawnDistanceSqr)
            {
                anyAlive = true;
                break;
            }
            // Left behind or run ahead: it must not hold the group up.
            engine::Log::Info("{} Die", monster->gameObject().name());
            monster->Death();
        }
        if (!anyAlive)
            co_return;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine NormalStageFramework::IESpawnGroup()
{
    const ::Data::StageData& row = *Data();
    // Cleared before the empty check, so a row without monsters leaves no old group behind;
    // IESubProcess then finds nobody alive and ends the group at once.
    _currSpawnActorConstructures.clear();
    if (row.MonsterIndexArr.empty())
        co_return;
    ActorManager& actors = ActorManager::Instance();
    // Capped again here: a row built by other means must not spawn without end.
    const std::int32_t count = std::min(row.SpawnCount, ::Data::StageData::MaxSpawnCount);
    for (std::int32_t i = 0; i < count; ++i)
    {
        // Relies on the integer range leaving out its upper end, since size() itself is not a
        // valid index.
        const auto pick =
            static_cast<std::size_t>(_random.Range(0, static_cast<int>(row.MonsterIndexArr.size())));
        // Taken as an offset from the hero, the farthest corner gives 33² + 2.5² = 1095.25, inside
        // the limit of 1225, so a fresh monster is not dropped straight away.
        const float x = _random.Range(27.0f, 33.0f);
        const float y = _random.Range(-2.5f, 2.5f);
        _currSpawnActorConstructures.push_back(
            actors.SpawnMonster<Monster>(row.MonsterIndexArr[pick], {x, y, 0.0f}));
    }
    // Monsters whose row or template is broken never come; the group goes on without them.
    const auto pending = [this]
    {
        for (const auto& handle : _currSpawnActorConstructures)
        {
            if (IsLoading(*handle))
                return true;
        }
        return false;
    };
    // All spawns are requested before this single wait, so the monsters can load side by side, and
    // the group starts together once the last has finished.
    co_await engine::WaitWhile{pending};

    // A loop stage has no victory of its own, so its quest progress is counted here, once per
    // group sent and before the group is beaten.
    if (row.StageType == eStageType::Loop)
        TriggerAnyStageClear();
    for (const auto& handle : _currSpawnActorConstructures)
    {
        Monster* monster = handle->GetInstance();
        if (!monster)
            continue;
        AddSpawnedActor(*monster);
        monster->StatComponent().MonsterStatusScaler = row.MonsterStatusScaler;
        monster->Restart();
    }
}

engine::Routine NormalStageFramework::IEMoveTo(std::int64_t nextIndex, float exitTime)
{
    // The save moves before the event and the exit delay, so a listener that reads it already
    // finds the new index.
    Player::Data().SetCurrentStageIndex(nextIndex);
    if (const StageTable* table = DataManager::Find<StageTable>())
    {
        if (const ::Data::StageData* next = table->Item(nextIndex))
            OnUpdateStage().Raise(*next);
    }
    // The index is captured by value, so the callback needs nothing from the stage it replaces.
    const std::function<void()> next = [nextIndex]
    { StageManager::Instance().SetupStage(eContentsType::Normal, nextIndex); };
    co_await ExitStage(next, exitTime);
}

void NormalStageFramework::TriggerAnyStageClear()
{
    if (Player::SnapshotDataProperty().HasModules())
        Player::SnapshotDataProperty().DailyQuest().TriggerQuestProgress(eDailyQuestType::AnyStageClear);
}
