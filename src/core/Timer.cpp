/*
 * Counts a delay up frame by frame and then runs an action once. Creating or restarting a timer
 * lists it with the game clock, whose walk calls NextFrame and drops the timer when that returns
 * true.
 */
#include "core/Timer.h"

#include "core/RecyclingAllocator.h"
#include "core/TimeManager.h"
#include "engine/Time.h"

Timer::Timer(float second, Action action, TimerCondition condition, UpdateAction onUpdate)
    : _action(std::move(action)), _targetTime(second), _condition(std::move(condition)),
      _onUpdate(std::move(onUpdate))
{
}

std::shared_ptr<Timer> Timer::SetTimer(float second, Action action, bool isFollowMainSpeed,
                                       TimerCondition condition, UpdateAction onUpdate)
{
    // Timers come and go with every death and stun; their storage is reused.
    auto timer = std::allocate_shared<Timer>(RecyclingAllocator<Timer>{}, second, std::move(action),
                                             std::move(condition), std::move(onUpdate));
    timer->_isFollowMainSpeed = isFollowMainSpeed;
    TimeManager::Instance().AddTimer(timer);
    return timer;
}

void Timer::StartTimer(float second)
{
    _targetTime = second;
    ResetTime();
    TimeManager& clock = TimeManager::Instance();
    // AddTimer ignores a timer that is already listed, so it is taken off first. Listing it anew
    // during a walk also marks it, which keeps the clock from dropping a timer that its own action
    // restarted.
    clock.RemoveTimer(*this);
    clock.AddTimer(shared_from_this());
}

bool Timer::NextFrame()
{
    _elapsedTime += _isFollowMainSpeed ? TimeManager::DeltaTime() : engine::Time::deltaTime();
    if (_onUpdate)
        _onUpdate(_targetTime - _elapsedTime);
    if (_elapsedTime < _targetTime)
        return false;
    if (_action && (!_condition || _condition()))
        _action();
    return true;
}
