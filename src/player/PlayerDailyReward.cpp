/*
 * Runs the floating reward box: a random wait, a box of random kind, its payment and the timed
 * buff it can give. Two clocks, _countingDown and _buffRunning, are advanced by OnConnectedUpdate.
 * The countdown ends in OnSpawnReward, and taking or removing the box leads back to CooltimeStart,
 * which starts the next wait. A running buff holds that wait back until it ends, and a used-up
 * daily count stops it. Initialize has to start one of the clocks first.
 */
#include "player/PlayerDailyReward.h"

#include "data/IdleRewardTable.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/CoinEffectLink.h"
#include "player/NetworkLink.h"
#include "player/PlayerContext.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotData.h"

PlayerDailyReward::PlayerDailyReward(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- set-up ---------------------------------------------------------------------------------------

void PlayerDailyReward::Initialize()
{
    // The rest of a buff is kept in the save, so it resumes after a restart and the first box
    // waits for its end.
    if (Data().DailyBuffTime() > 0.0f)
        _buffRunning = true;
    else
        CooltimeStart();
}

// ---- countdown and box ----------------------------------------------------------------------------

void PlayerDailyReward::CooltimeStart()
{
    // A box already on its way when the last one was taken must not start another countdown.
    if (Data().DailyRewardCount() <= 0)
    {
        _countingDown = false;
        return;
    }
    // The buff's end starts the countdown, so a claimed buff delays the next box by its 600 s.
    if (_buffRunning)
        return;
    _elapsedTime = CountdownStart;
    // Each round draws its own target, so the wait differs from box to box.
    _targetCooltime = static_cast<float>(_random.Range(TargetMin, TargetEnd));
    _countingDown = true;
}

void PlayerDailyReward::OnUpdateRewardCooltime(float engineDeltaTime)
{
    if (!_countingDown)
        return;
    _elapsedTime += engineDeltaTime;
    if (_elapsedTime > _targetCooltime)
    {
        _countingDown = false;
        OnSpawnReward();
    }
}

void PlayerDailyReward::OnSpawnReward()
{
    // Without the online layer the model runs as in the game scene.
    const NetworkLink* network = Context().Network;
    // Outside the game scene the box is dropped at no cost to the daily count, and a new wait
    // begins.
    if (network != nullptr && network->SceneState() != eSceneState::Game)
    {
        OnRemoveReward.Raise();
        CooltimeStart();
        return;
    }
    // End is the upper limit of the draw and not a kind of box; OnClickDaily stores it to say that
    // no box is current.
    const auto kind = static_cast<eDailyBuff>(_random.Range(0, static_cast<int>(eDailyBuff::End)));
    _currentDailiyBuffType = kind;
    OnSpawnedReward.Raise(kind);
}

void PlayerDailyReward::Remove()
{
    OnRemoveReward.Raise();
    CooltimeStart();
}

bool PlayerDailyReward::OnClickDaily(eDailyBuff type)
{
    SnapshotData& data = Data();
    // The switch below pays gold in its default branch, so an unknown kind has to be stopped here.
    if (type != eDailyBuff::Coin && type != eDailyBuff::Gem && type != eDailyBuff::CooltimeBuff)
    {
        engine::Log::Warning("floating reward of kind {} refused: there is no such box",
                             static_cast<int>(type));
        return false;
    }
    // Two boxes can be open at once; the day's allowance still holds.
    if (data.DailyRewardCount() <= 0)
    {
        engine::Log::Warning("floating reward refused: no box is left for today");
        return false;
    }
    // The gold is priced before anything changes, so a refusal leaves the daily count as it was.
    // For the other kinds the price is not looked up.
    std::optional<double> gold;
    if (type == eDailyBuff::Coin && !(gold = CoinReward()))
    {
        engine::Log::Warning("gold box refused: stage {} of the save has no idle reward row; the box is kept",
                             data.CurrentStageIndex());
        return false;
    }

    // Lowered before the switch because CooltimeStart reads it: taking the last box turns 1 into
    // 0, and no further countdown starts.
    data.SetDailyRewardCount(data.DailyRewardCount() - 1);
    CoinEffectLink* coins = Context().CoinEffect;
    switch (type)
    {
    case eDailyBuff::CooltimeBuff:
        // The time is set, not added: a buff taken with 100 s left runs 600 s, not 700.
        // CooltimeStart is not called here, as OnUpdateCooltimeBuff does that when the buff ends.
        data.SetDailyBuffTime(BuffDuration);
        _buffRunning = true;
        _countingDown = false;
        break;
    case eDailyBuff::Gem:
        data.SetGem(data.Gem() + GemAmount);
        if (coins != nullptr)
            coins->SpawnAsset(eAssetType::Gem, 30, 300.0f, 150.0f);
        CooltimeStart();
        break;
    default:
        data.SetGold(data.Gold() + *gold);
        if (coins != nullptr)
            coins->SpawnAsset(eAssetType::Coin, 30, 300.0f, 150.0f);
        CooltimeStart();
        break;
    }
    OnRemoveReward.Raise();
    _currentDailiyBuffType = eDailyBuff::End;
    return true;
}

bool PlayerDailyReward::ClaimDaily(eDailyBuff type)
{
    // The gold is priced before the take, at the stage the box was won on.
    const double gold = CoinAmount();
    // A refused box is neither saved nor shown.
    if (!OnClickDaily(type))
        return false;
    CommitPlayerData(CommitDelay);
    if (ResultViewLink* view = Context().ResultView)
    {
        // The 0 that CoinAmount gives for a missing row is not shown for a gold box, since
        // OnClickDaily has refused that box by then.
        const double shown = type == eDailyBuff::Coin  ? gold
                             : type == eDailyBuff::Gem ? static_cast<double>(GemAmount)
                                                       : static_cast<double>(BuffDuration);
        view->ViewRewardCommonResult(type, shown);
    }
    return true;
}

// ---- buff -----------------------------------------------------------------------------------------

void PlayerDailyReward::OnUpdateCooltimeBuff(float engineDeltaTime)
{
    if (!_buffRunning)
        return;
    SnapshotData& data = Data();
    // The last step may overshoot: 0.3 s left and a frame of 0.5 s give -0.2, which is stored as
    // 0.
    const float left = data.DailyBuffTime() - engineDeltaTime;
    // At 0 the buff no longer speeds cooldowns up, so it ends there.
    if (left > 0.0f)
    {
        data.SetDailyBuffTime(left);
        return;
    }
    data.SetDailyBuffTime(0.0f);
    // Cleared before CooltimeStart, which returns without a countdown while the flag is set.
    _buffRunning = false;
    CooltimeStart();
}

// ---- clock ----------------------------------------------------------------------------------------

void PlayerDailyReward::OnConnectedUpdate(float engineDeltaTime)
{
    // A clock started during this frame first runs in the next one.
    const bool countdown = _countingDown;
    // Read before the countdown runs, as that may raise box events: a buff begun by one of their
    // handlers keeps its full time this frame.
    const bool buff = _buffRunning;
    if (countdown)
        OnUpdateRewardCooltime(engineDeltaTime);
    if (buff)
        OnUpdateCooltimeBuff(engineDeltaTime);
}

// ---- state ----------------------------------------------------------------------------------------

double PlayerDailyReward::CoinAmount() const
{
    // Gives 0 when the stage has no price; OnClickDaily uses CoinReward instead, to tell that case
    // from a real amount.
    return CoinReward().value_or(0.0);
}

std::optional<double> PlayerDailyReward::CoinReward() const
{
    const Data::StageData* stage = DataManager::Get<StageTable>().Item(Data().CurrentStageIndex());
    const IdleRewardTable& idle = DataManager::Get<IdleRewardTable>();
    // The null check comes first because the key is read from the stage row, and Contains guards
    // the Item call below.
    if (stage == nullptr || !idle.Contains(stage->IdleRewardKey))
        return std::nullopt;
    return idle.Item(stage->IdleRewardKey).GoldReward * CoinRewardUnits;
}
