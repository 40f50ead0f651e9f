#pragma once

#include "core/DateTime.h"
#include "core/ITimeSaveFields.h"
#include "core/TSingletonMono.h"
#include "core/Timer.h"
#include "engine/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The game clock. It turns the engine's frame time into the game-time step that actors,
// skills, buffs and timers advance by, with the game's two speed controls (double speed, saved
// in the record, and a global time scale that slows or freezes combat); it ticks the one-shot
// timers, counts down the hero-tag cooldown, and answers the calendar questions of daily and
// weekly resets in UTC.
class TimeManager : public TSingletonMono<TimeManager>
{
public:
    // The saved fields, or nullptr while no save is loaded (double speed then counts as off).
    using SaveFieldsSource = std::function<const ITimeSaveFields*()>;
    void SetSaveFields(SaveFieldsSource source) { _saveFields = std::move(source); }

    // ---- Game time ----
    // The game step of this frame, computed on its first read in the frame and the same for
    // every later reader of that frame: 0 while the time flow is off, else the unscaled frame
    // time, doubled in double speed, times the time scale.
    // Inline: every actor asks on every frame step, and after the first ask it is a load.
    static float DeltaTime()
    {
        TimeManager& self = Instance();
        return self._deltaFrame == engine::Time::frameCount() ? self._deltaTime : self.WorkOutDeltaTime();
    }
    // The fixed step, doubled in double speed, times the time scale; the time flow does not stop
    // it, so fixed-step code checks IsActiveTimeFlow itself. Double speed is read on its first
    // call in a frame: the fixed steps run before anything of the frame can switch it.
    static float FixedDeltaTime()
    {
        TimeManager& self = Instance();
        if (self._fixedAccelFrame != engine::Time::frameCount())
            self.ReadFixedAccel();
        return engine::Time::fixedDeltaTime() * (self._fixedAccel ? 2.0f : 1.0f) * self._effectiveTimeScale;
    }
    // The time scale combat runs at: the set scale, or the lowest one a holder keeps, if lower.
    float ElastedTimeScale() const { return _effectiveTimeScale; }
    void SetElastedTimeScale(float scale);
    // Whoever slows or freezes combat for a while holds its own scale and lets go of it when done,
    // so the end of one slow-down never cancels another that still runs (a freeze beats a
    // slow-down while both are held).
    enum class eTimeScaleHolder
    {
        BossKill,
        ChargeAttack,
        Count,
    };
    void HoldTimeScale(eTimeScaleHolder holder, float scale);
    void ReleaseTimeScale(eTimeScaleHolder holder);
    void ReleaseAllTimeScales();
    bool IsHoldingTimeScale(eTimeScaleHolder holder) const;

    // Game time runs; other parts switch it off and on.
    bool IsActiveTimeFlow = true;
    // The hero-tag cooldown in seconds, counted down by the game step, never below 0.
    float TagTime = 0.0f;

    // ---- Timers ----
    // Appends a timer to the list; a timer already in it stays where it is.
    void AddTimer(std::shared_ptr<Timer> timer);
    // Takes a timer off the list; nothing happens when it is not there.
    void RemoveTimer(const Timer& timer);
    bool HasTimer(const Timer& timer) const { return timer._isListed; }
    std::size_t TimerCount() const { return _timerList.size(); }

    // ---- Calendar (UTC) ----
    // The device's UTC time, from the engine's clock.
    static DateTime DeviceUtcNow();
    // The game's current UTC time: the device's, or the settable debug time in debug mode.
    static DateTime UtcNow();
    // Sets the debug time (seen only in debug mode).
    static void SetUtcNow(DateTime value);
    // Seconds since the last idle reward and since the idle-bonus start, by the device clock;
    // negative when the clock is behind the saved date, 0 without a save.
    double IdleTime() const;
    double IdleBonusTime() const;
    // Whole hours to the next 00:00 UTC (24 exactly at midnight).
    static double GetHourOfTommorow();
    // Time to the weekly reset: the coming Monday 00:00 UTC, when the week rolls over.
    static TimeSpan SubWeek();
    static double GetHourOfWeekend();
    static double GetDayOfWeekend();
    // Fractional days from today's 00:00 UTC to a date; negative for a date in the past.
    static double GetDaysOfPeriod(DateTime date);

    ~TimeManager() override;

    // The clock runs before everything else in a frame.
    int ExecutionOrder() const override { return -10000; }

protected:
    void OnInitialize() override;
    void Update() override;

private:
    bool AccelMode() const;
    // The first asks in a frame, out of line.
    float WorkOutDeltaTime();
    void ReadFixedAccel();
    void TickTimers();

    std::vector<std::shared_ptr<Timer>> _timerList;
    std::vector<std::shared_ptr<Timer>> _walk; // the list as it was when this frame's walk began
    std::uint64_t _walkNumber = 0;
    bool _walking = false;

    void UpdateTimeScale();

    float _elastedTimeScale = 1.0f;
    std::array<std::optional<float>, static_cast<std::size_t>(eTimeScaleHolder::Count)> _heldTimeScales{};
    float _effectiveTimeScale = 1.0f;
    std::int64_t _deltaFrame = -1; // the frame whose step _deltaTime holds
    float _deltaTime = 0.0f;
    std::int64_t _fixedAccelFrame = -1; // the frame whose double-speed mode _fixedAccel holds
    bool _fixedAccel = false;

    SaveFieldsSource _saveFields;
    DateTime _debugUtcNow{};
};
