#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <array>
#include <cstdint>

// The three blessings, gold gain, attack damage and skill cooldown. Each is started by a watched ad,
// runs for 30 minutes of connected play and climbs one step along its table with every start, so
// a blessing used often grows stronger. Owners of the auto-blessing have them renewed for ever.
class PlayerBless : public PlayerData
{
public:
    // Seconds one start lasts.
    static constexpr double BlessDuration = 1800.0;

    explicit PlayerBless(SnapshotDataProperty& owner);

    // ---- set-up ----
    // Resumes the blessings the save left running and, with the auto-blessing, starts the others.
    // The owner runs it once every module exists, since a start counts an ad.
    void Initialize();

    // ---- starts ----
    // Each start levels the blessing up, counts a watched ad and runs it for 1800 s. The bless
    // screen offers a start only while the blessing is not running.
    void StartGoldObtainBless();
    void StartAttackDamageBless();
    void StartCooltimeReduceBless();
    // A start the player paid for with a rewarded ad that the ad gate already counted: the same
    // start without a second count, so one watched ad counts once.
    void StartByWatchedAd(eBlessType type);
    // The auto-blessing was bought: starts every blessing that is not running.
    void OnPurChaseAutoBless();

    // ---- clock ----
    // One frame of connected play: ticks every running blessing by the engine's frame time.
    void OnConnectedUpdate(float engineDeltaTime);
    // The ticks of one blessing; nothing while it is not running.
    void OnUpdateGoldObatinBless(float engineDeltaTime);
    void OnUpdateAttackDamageBless(float engineDeltaTime);
    void OnUpdateCooltimeReduceBless(float engineDeltaTime);

    // A blessing's clock runs.
    bool IsTicking(eBlessType type) const;

    // ---- what the save holds ----
    // The saved level (0-based) and experience of one blessing.
    struct Progress
    {
        std::int64_t level;
        std::int64_t exp;
    };
    static Progress ProgressOf(const SnapshotData& data, eBlessType type);
    // The seconds a blessing has left; 0 once it ended.
    static double TimeLeft(const SnapshotData& data, eBlessType type);

    // True when the blessing started, false when it ran out and was not renewed.
    engine::Event<bool> OnChangedGoldBlessState;
    engine::Event<bool> OnChangedAttackDamageBlessState;
    engine::Event<bool> OnChangedCooltimeBlessState;

private:
    static constexpr std::array<eBlessType, 3> Order = {eBlessType::GoldObtain, eBlessType::AttackDamage,
                                                        eBlessType::Cooltime};

    void Start(eBlessType type, bool countAd);
    void LevelUp(eBlessType type);
    void Tick(eBlessType type, float engineDeltaTime);
    void SetTimeLeft(eBlessType type, double seconds);
    engine::Event<bool>& StateEvent(eBlessType type);

    // Whose clock runs, by eBlessType.
    std::array<bool, 3> _ticking{};
};
