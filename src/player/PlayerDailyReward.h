#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <optional>

// The reward box that now and then floats across the battle screen, and the cooldown buff it may
// hold. While boxes are left for the day, a countdown of four to six minutes of connected play
// spawns one holding gold, gems or ten minutes of faster skill cooldowns; the player taps it,
// watches an ad and takes the content. The box and its popup are screens; this decides when a box
// comes, what it holds and what taking it gives.
class PlayerDailyReward : public PlayerData
{
public:
    // Seconds the cooldown buff runs.
    static constexpr float BuffDuration = 600.0f;
    static constexpr std::int64_t GemAmount = 500;
    // A gold box holds this many idle rewards of the current stage.
    static constexpr double CoinRewardUnits = 120.0;
    // The wait before the upload of a taken box.
    static constexpr float CommitDelay = 1.0f;

    explicit PlayerDailyReward(SnapshotDataProperty& owner);

    // ---- set-up ----
    // Resumes the saved buff, else starts the countdown. The owner runs it once the day's boxes are
    // counted, so a new day's first start already has them.
    void Initialize();

    // ---- countdown and box ----
    // (Re)starts the one countdown while boxes are left; with none left it stops. While the buff
    // runs it waits for the buff's end instead.
    void CooltimeStart();
    // One frame of connected play of the countdown; nothing while none runs.
    void OnUpdateRewardCooltime(float engineDeltaTime);
    // Draws the box's content and shows it; outside the game scene the countdown starts over.
    void OnSpawnReward();
    // The box left the screen or was tapped: it goes, and the countdown starts again.
    void Remove();
    // Takes the content of a box after its ad: one of the day's boxes is used. False when refused.
    bool OnClickDaily(eDailyBuff type);
    // The box's result after its ad: the content is taken and its upload scheduled first, then the
    // result panel shows what was taken (closing it grants nothing more). False when refused.
    bool ClaimDaily(eDailyBuff type);

    // ---- buff ----
    // One frame of connected play of the buff; nothing while it does not run.
    void OnUpdateCooltimeBuff(float engineDeltaTime);

    // ---- clock ----
    // One frame of connected play: the countdown and the buff, by the engine's frame time.
    void OnConnectedUpdate(float engineDeltaTime);

    // ---- state ----
    // The gold of a gold box: 120 idle rewards of the current stage; 0 when the stage has none.
    double CoinAmount() const;
    // The content of the box on screen; End when none is.
    eDailyBuff CurrentDailiyBuffType() const { return _currentDailiyBuffType; }
    bool IsCountingDown() const { return _countingDown; }
    bool IsBuffRunning() const { return _buffRunning; }
    float ElapsedTime() const { return _elapsedTime; }
    float TargetCooltime() const { return _targetCooltime; }

    // A box holding this is to be shown.
    engine::Event<eDailyBuff> OnSpawnedReward;
    // The box is to go.
    engine::Event<> OnRemoveReward;

private:
    // Where every countdown starts, so a box comes 240 to 379 s after the start.
    static constexpr float CountdownStart = 40.0f;
    static constexpr int TargetMin = 280;
    static constexpr int TargetEnd = 420;

    // None when the save's stage has no idle reward row.
    std::optional<double> CoinReward() const;

    eDailyBuff _currentDailiyBuffType = eDailyBuff::End;
    float _elapsedTime = 0.0f;
    float _targetCooltime = 0.0f;
    bool _countingDown = false;
    bool _buffRunning = false;
};
