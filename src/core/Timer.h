#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A one-shot delayed call: after a number of seconds of game time (or engine time) it runs its
// action, when its condition, if any, still holds. The game clock ticks it once per frame and
// drops it when done. Timers live in shared pointers: the clock's list holds one, and so may the
// holder that wants to restart or cancel it.
class Timer : public std::enable_shared_from_this<Timer>
{
public:
    using Action = std::function<void()>;
    using TimerCondition = std::function<bool()>;
    using UpdateAction = std::function<void(float remaining)>;

    Timer(float second, Action action, TimerCondition condition = {}, UpdateAction onUpdate = {});
    virtual ~Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Creates a timer and registers it with the game clock. isFollowMainSpeed false counts the
    // engine's frame time, which ignores the game's time flow, speed-up and time scale.
    static std::shared_ptr<Timer> SetTimer(float second, Action action, bool isFollowMainSpeed = true,
                                           TimerCondition condition = {}, UpdateAction onUpdate = {});

    // Counts a new duration from zero, and puts the timer back in the clock's list (at its end).
    void StartTimer(float second);
    void ResetTime() { _elapsedTime = 0.0f; }
    // Time is left.
    bool IsValid() const { return _targetTime > _elapsedTime; }

    // One frame: adds the frame's delta, reports the time left, and when the time is up runs
    // the action (unless the condition says no). True when the timer is done.
    virtual bool NextFrame();

    float TargetTime() const { return _targetTime; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsFollowMainSpeed() const { return _isFollowMainSpeed; }

private:
    friend class TimeManager;

    Action _action;
    float _targetTime = 0.0f;
    float _elapsedTime = 0.0f;
    bool _isFollowMainSpeed = false;
    TimerCondition _condition;
    UpdateAction _onUpdate;

    // Kept by the clock: whether the timer is in its list, and the walk it was added during.
    bool _isListed = false;
    std::uint64_t _listedDuringWalk = 0;
};
