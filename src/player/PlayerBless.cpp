/*
 * Runs three timed blessings whose level, experience and remaining seconds live in the save, while
 * _ticking holds which clocks run in this session. Every start goes through Start, which levels
 * up, optionally counts an ad, refills the time and raises the state event. Each frame
 * OnConnectedUpdate passes the elapsed time to Tick, which either stores the rest, ends the
 * blessing or starts it anew. Initialize has to run once after loading, since a saved time does
 * not count down until its _ticking flag is set.
 */
#include "player/PlayerBless.h"

#include "data/BlessTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

namespace
{

std::size_t Slot(eBlessType type)
{
    return static_cast<std::size_t>(type);
}

// The write side of ProgressOf; a new blessing kind needs a case in both, and in TimeLeft,
// SetTimeLeft and StateEvent.
void SetProgress(SnapshotData& data, eBlessType type, PlayerBless::Progress progress)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
        data.SetGoldObtainBlessLevel(progress.level);
        data.SetGoldObtainBlessExp(progress.exp);
        break;
    case eBlessType::AttackDamage:
        data.SetAttackDamageBlessLevel(progress.level);
        data.SetAttackDamageBlessExp(progress.exp);
        break;
    case eBlessType::Cooltime:
        data.SetCooltimeReduceBlessLevel(progress.level);
        data.SetCooltimeReduceBlessExp(progress.exp);
        break;
    }
}

} // namespace

PlayerBless::PlayerBless(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- set-up ---------------------------------------------------------------------------------------

void PlayerBless::Initialize()
{
    for (const eBlessType type : Order)
    {
        // A resumed blessing only gets its clock back: no level step, no counted ad and no event,
        // because its start was already paid for.
        if (TimeLeft(Data(), type) > 0.0)
            _ticking[Slot(type)] = true;
        else if (Data().AutoBless())
            Start(type, true);
    }
}

// ---- starts ---------------------------------------------------------------------------------------

void PlayerBless::StartGoldObtainBless()
{
    Start(eBlessType::GoldObtain, true);
}

void PlayerBless::StartAttackDamageBless()
{
    Start(eBlessType::AttackDamage, true);
}

void PlayerBless::StartCooltimeReduceBless()
{
    Start(eBlessType::Cooltime, true);
}

void PlayerBless::OnPurChaseAutoBless()
{
    for (const eBlessType type : Order)
    {
        // Running blessings keep their time and are renewed by Tick when they end, so none gains
        // an extra level step here.
        if (TimeLeft(Data(), type) <= 0.0)
            Start(type, true);
    }
}

void PlayerBless::StartByWatchedAd(eBlessType type)
{
    Start(type, false);
}

void PlayerBless::Start(eBlessType type, bool countAd)
{
    // Levelled before the event and the combat power update, so both see the new level.
    LevelUp(type);
    if (countAd)
        Owner().Advertisement().WatchedAdvertisement();
    // The time is set, not added: a start with 600 s left gives 1800 s, not 2400 s.
    SetTimeLeft(type, BlessDuration);
    // One clock per blessing, however often it is started.
    _ticking[Slot(type)] = true;
    StateEvent(type).Raise(true);
    if (type == eBlessType::AttackDamage)
        Player::UpdateCombatPower();
}

void PlayerBless::LevelUp(eBlessType type)
{
    SnapshotData& data = Data();
    Progress progress = ProgressOf(data, type);
    const auto top = static_cast<std::int64_t>(BlessTable::LevelCount) - 1;
    // At the top level experience no longer grows, and the start still runs the blessing for its
    // full time.
    if (progress.level >= top)
        return;
    // The row of the current level holds the number of starts needed to leave it. Without a row
    // only the progress is skipped; Start goes on.
    const Data::BlessData* row = DataManager::Get<BlessTable>().Item(type, progress.level);
    if (row == nullptr)
    {
        engine::Log::Warning("blessing {} stays at level {}: the bless table has no row for it",
                             static_cast<int>(type), progress.level);
        return;
    }
    progress.exp += 1;
    // With Exp 3, the first two starts leave experience 1 and 2, and the third raises the level
    // and resets it to 0.
    if (progress.exp >= row->Exp)
    {
        progress.level += 1;
        progress.exp = 0;
    }
    SetProgress(data, type, progress);
}

// ---- clock ----------------------------------------------------------------------------------------

void PlayerBless::OnConnectedUpdate(float engineDeltaTime)
{
    // A clock started during this frame first runs in the next one.
    const std::array<bool, 3> running = _ticking;
    for (const eBlessType type : Order)
    {
        if (running[Slot(type)])
            Tick(type, engineDeltaTime);
    }
}

void PlayerBless::OnUpdateGoldObatinBless(float engineDeltaTime)
{
    Tick(eBlessType::GoldObtain, engineDeltaTime);
}

void PlayerBless::OnUpdateAttackDamageBless(float engineDeltaTime)
{
    Tick(eBlessType::AttackDamage, engineDeltaTime);
}

void PlayerBless::OnUpdateCooltimeReduceBless(float engineDeltaTime)
{
    Tick(eBlessType::Cooltime, engineDeltaTime);
}

bool PlayerBless::IsTicking(eBlessType type) const
{
    return Slot(type) < _ticking.size() && _ticking[Slot(type)];
}

// ---- what the save holds --------------------------------------------------------------------------

PlayerBless::Progress PlayerBless::ProgressOf(const SnapshotData& data, eBlessType type)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
        return {data.GoldObtainBlessLevel(), data.GoldObtainBlessExp()};
    case eBlessType::AttackDamage:
        return {data.AttackDamageBlessLevel(), data.AttackDamageBlessExp()};
    case eBlessType::Cooltime:
        return {data.CooltimeReduceBlessLevel(), data.CooltimeReduceBlessExp()};
    }
    return {0, 0};
}

double PlayerBless::TimeLeft(const SnapshotData& data, eBlessType type)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
        return data.GoldObtainBlessTime();
    case eBlessType::AttackDamage:
        return data.AttackDamageBlessTime();
    case eBlessType::Cooltime:
        return data.CooltimeReduceBlessTime();
    }
    return 0.0;
}

void PlayerBless::Tick(eBlessType type, float engineDeltaTime)
{
    if (!IsTicking(type))
        return;
    // The part of a frame past the end is dropped: 0.01 s left and a 0.03 s frame store 0, and a
    // renewal gets the full 1800 s.
    const double left = TimeLeft(Data(), type) - static_cast<double>(engineDeltaTime);
    // At 0 the blessing already counts as ended everywhere else, and the screen offers a new start.
    if (left > 0.0)
    {
        SetTimeLeft(type, left);
        return;
    }
    SetTimeLeft(type, 0.0);
    _ticking[Slot(type)] = false;
    // A renewal raises the event with true and no false before it, so listeners see no gap. It
    // also climbs a step and counts an ad, like any start.
    if (Data().AutoBless())
    {
        Start(type, true);
        return;
    }
    // The time is already 0 here, so the recompute sees the attack blessing as ended, and
    // listeners find the new value.
    if (type == eBlessType::AttackDamage)
        Player::UpdateCombatPower();
    StateEvent(type).Raise(false);
}

void PlayerBless::SetTimeLeft(eBlessType type, double seconds)
{
    SnapshotData& data = Data();
    switch (type)
    {
    case eBlessType::GoldObtain:
        data.SetGoldObtainBlessTime(seconds);
        break;
    case eBlessType::AttackDamage:
        data.SetAttackDamageBlessTime(seconds);
        break;
    case eBlessType::Cooltime:
        data.SetCooltimeReduceBlessTime(seconds);
        break;
    }
}

engine::Event<bool>& PlayerBless::StateEvent(eBlessType type)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
        return OnChangedGoldBlessState;
    case eBlessType::AttackDamage:
        return OnChangedAttackDamageBlessState;
    case eBlessType::Cooltime:
        break;
    }
    return OnChangedCooltimeBlessState;
}
