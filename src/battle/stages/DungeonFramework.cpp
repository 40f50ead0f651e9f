/*
 * Holds what content modes with a dungeon row share: finding the row, starting and timing a run,
 * spawning scaled monsters, settling a victory and going back to the normal stage. The mode's type
 * selects the saved levels, keys and quests through the switches below. OnVictory pays the reward
 * at once and remembers the amount; CleanStage later shows it and drops it. A run calls BeginRun
 * first, and OnVictory once at most, since each call takes a key.
 */
#include "battle/stages/DungeonFramework.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/SoundManager.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"
#include "core/TimeManager.h"
#include "data/DungeonTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/AttentionLink.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerRelic.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

namespace
{
constexpr int kDefeatSound = 20024;

// The save's levels of a mode: (select, challenge).
struct Levels
{
    std::int64_t select;
    std::int64_t challenge;
};

// Select is the level whose row Data looks up, and OnVictory compares it with challenge to decide
// on a raise. Modes without saved levels read as (1, 1).
Levels LevelsOf(const SnapshotData& data, eContentsType type)
{
    switch (type)
    {
    case eContentsType::BossRush:
        return {data.BossRushSelectLevel(), data.BossRushChallengeLevel()};
    case eContentsType::GoldDungeon:
        return {data.GoldDungeonSelectLevel(), data.GoldDungeonChallengeLevel()};
    case eContentsType::TownOffense:
        return {data.TownOffenseSelectLevel(), data.TownOffenseChallengeLevel()};
    default:
        return {1, 1};
    }
}

// Both levels go up by one, so equal levels stay equal: (3, 3) becomes (4, 4). The table's maximum
// is not tested here; the caller has to do that first.
void RaiseLevels(SnapshotData& data, eContentsType type)
{
    switch (type)
    {
    case eContentsType::BossRush:
        data.SetBossRushSelectLevel(data.BossRushSelectLevel() + 1);
        data.SetBossRushChallengeLevel(data.BossRushChallengeLevel() + 1);
        break;
    case eContentsType::GoldDungeon:
        data.SetGoldDungeonSelectLevel(data.GoldDungeonSelectLevel() + 1);
        data.SetGoldDungeonChallengeLevel(data.GoldDungeonChallengeLevel() + 1);
        break;
    case eContentsType::TownOffense:
        data.SetTownOffenseSelectLevel(data.TownOffenseSelectLevel() + 1);
        data.SetTownOffenseChallengeLevel(data.TownOffenseChallengeLevel() + 1);
        break;
    default:
        break;
    }
}

// Called from OnVictory, so this key is taken for a win and not at the start of a run. Other modes
// have no key and pass through unchanged.
void UseKey(SnapshotData& data, eContentsType type)
{
    switch (type)
    {
    case eContentsType::BossRush:
        data.SetBossRushKeyCount(data.BossRushKeyCount() - 1);
        break;
    case eContentsType::GoldDungeon:
        data.SetGoldDungeonKeyCount(data.GoldDungeonKeyCount() - 1);
        break;
    case eContentsType::TownOffense:
        data.SetTownOffenseKeyCount(data.TownOffenseKeyCount() - 1);
        break;
    default:
        break;
    }
}

// Town offense counts for the season pass alone; the other two modes also advance their own daily
// quest and the one for clearing any stage.
void ReportClear(eContentsType type)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasModules())
        return;
    switch (type)
    {
    case eContentsType::BossRush:
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::BossRushClearCount);
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::AnyStageClear);
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::BossRushClear, 1);
        break;
    case eContentsType::GoldDungeon:
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::GoldDungeonClearCount);
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::AnyStageClear);
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::GoldRushClear, 1);
        break;
    case eContentsType::TownOffense:
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::TownOffenseClear, 1);
        break;
    default:
        break;
    }
}
} // namespace

engine::Routine DungeonFramework::CleanStage()
{
    const StageLinks links = StageManager::Links();
    if (links.Screen)
        links.Screen->SetMenusActive(true);
    if (_rewardPending && links.Result)
        links.Result->ViewDungeonClear(_rewardAsset, _pendingReward);
    // Dropped even when there was no link to show it, so a later cleanup does not announce the
    // same reward again.
    _rewardPending = false;
    co_await StageFramework::CleanStage();
}

const ::Data::DungeonData* DungeonFramework::Data() const
{
    const DungeonTable* table = DataManager::Find<DungeonTable>();
    // The save is read below, so the data check has to come first. Callers must handle null, which
    // here means no table or no player data.
    if (!table || !Player::SnapshotDataProperty().HasData())
        return nullptr;
    return table->Item(_type, LevelsOf(Player::Data(), _type).select);
}

void DungeonFramework::OnEndAnimationEvent()
{
    TimeManager::Instance().IsActiveTimeFlow = true;
}

void DungeonFramework::BeginRun()
{
    _currentContentsResultState = eContentResultState::InProgress;
    // Clears what an earlier run may have left, so that a lost run does not end with that run's
    // reward on show.
    _rewardPending = false;
    if (StageScreenLink* screen = StageManager::Links().Screen)
        screen->SetContentUI(_type);
    const ::Data::DungeonData* row = Data();
    // The player's bonus is added to the row's limit: 60 seconds and a bonus of 5 give 65.
    StartTimer((row ? row->TimeLimit : 0.0f) + Player::GetBossTimeCoefficient());
    if (!row)
    {
        // A saved level the table does not have: the run ends at once, without reward.
        engine::Log::Error("Content mode {}: no dungeon row at the saved level", static_cast<int>(_type));
        _currentContentsResultState = eContentResultState::Defeat;
    }
}

// Writes its result through a reference after waiting, so the caller's pointer has to outlive the
// routine. It stays null when the spawn fails, and the caller must check it.
engine::Routine DungeonFramework::SpawnRunMonster(std::int64_t index, engine::Vector3 offset,
                                                  Monster*& spawned)
{
    spawned = nullptr;
    const auto handle = ActorManager::Instance().SpawnMonster<Monster>(index, offset);
    co_await engine::WaitWhile{[&handle] { return IsLoading(*handle); }};
    Monster* monster = handle->GetInstance();
    if (!monster)
    {
        engine::Log::Error("Content mode {}: monster {} could not be spawned", static_cast<int>(_type),
                           index);
        co_return;
    }
    AddSpawnedActor(*monster);
    // Set before Restart, so the monster restarts with the scaler already in place. The mode has
    // to fill _statusScaler before it spawns.
    monster->StatComponent().MonsterStatusScaler = _statusScaler;
    monster->Restart();
    spawned = monster;
}

void DungeonFramework::OnVictory()
{
    if (StageResultLink* result = StageManager::Links().Result)
        result->ViewVictory();
    SnapshotData& data = Player::Data();
    UseKey(data, _type);
    ReportClear(_type);
    // Read before the levels are raised, because Data follows the select level: after a raise from
    // 4 to 5 it would find the reward of level 5 for a win at level 4.
    const ::Data::DungeonData* cleared = Data();
    _rewardPending = cleared != nullptr;
    _pendingReward = cleared ? cleared->Reward : 0.0;
    if (_rewardPending)
        GrantVictoryReward(_rewardAsset, _pendingReward);
    const Levels levels = LevelsOf(data, _type);
    const DungeonTable* table = DataManager::Find<DungeonTable>();
    // A raise needs the played level to be the challenge level and below the table's maximum. With
    // a maximum of 10, a win at (4, 4) leads to (5, 5), while (3, 4) and (10, 10) stay as they
    // are.
    if (table && levels.challenge == levels.select && levels.select < table->GetContentMaxLevel(_type))
        RaiseLevels(data, _type);
}

void DungeonFramework::GrantVictoryReward(eAssetType type, double value)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // Written as a negated comparison so that NaN is turned away too; value <= 0.0 would let it
    // through to the save.
    if (!owner.HasData() || !(value > 0.0))
        return;
    SnapshotData& data = owner.Data();
    switch (type)
    {
    case eAssetType::Coin:
        data.SetGold(data.Gold() + value);
        break;
    case eAssetType::Gem:
        // Gems are whole numbers, so the fraction is cut off: 12.9 adds 12.
        data.SetGem(data.Gem() + static_cast<std::int64_t>(value));
        break;
    case eAssetType::TraitPoint:
        data.SetTraitPoint(data.TraitPoint() + value);
        break;
    case eAssetType::SchoolCredit:
        data.SetSchoolCredit(data.SchoolCredit() + value);
        // Comes after the credit is stored, so the new amount is in the save when the relic module
        // is asked what is affordable.
        if (owner.HasModules() && owner.Context().Attention)
            owner.Context().Attention->RaiseAttention(eAttentionType::Relic,
                                                      owner.Relic().IsAffordableToDrawRelic());
        break;
    default:
        // Returns instead of breaking, so a type that changed nothing does not request a commit.
        return;
    }
    if (NetworkLink* network = owner.Context().Network)
        network->CommitPlayerData(0.0f);
}

void DungeonFramework::PlayDefeatSound()
{
    SoundManager::Instance().PlaySFXMusic(kDefeatSound);
}

engine::Routine DungeonFramework::IEReturnToNormal()
{
    // The stage index is read when this function runs, not when it is built, so the hero returns
    // to the stage saved at that moment.
    const std::function<void()> back = []
    { StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex()); };
    co_await ExitStage(back, 1.0f);
}
