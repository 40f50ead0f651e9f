#include "core/TimeManager.h"

#include "core/EditorDebug.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{

using namespace std::chrono;

double TotalHours(TimeSpan span)
{
    return duration<double, std::ratio<3600>>(span).count();
}

double TotalDays(TimeSpan span)
{
    return duration<double, std::ratio<86400>>(span).count();
}

double TotalSeconds(TimeSpan span)
{
    return duration<double>(span).count();
}

} // namespace

float TimeManager::WorkOutDeltaTime()
{
    _deltaFrame = engine::Time::frameCount();
    _deltaTime = IsActiveTimeFlow
                     ? engine::Time::unscaledDeltaTime() * (AccelMode() ? 2.0f : 1.0f) * _effectiveTimeScale
                     : 0.0f;
    return _deltaTime;
}

void TimeManager::ReadFixedAccel()
{
    // Every actor and missile asks on every fixed step; the save is asked once a frame.
    _fixedAccelFrame = engine::Time::frameCount();
    _fixedAccel = AccelMode();
}

void TimeManager::SetElastedTimeScale(float scale)
{
    _elastedTimeScale = scale;
    UpdateTimeScale();
}

void TimeManager::HoldTimeScale(eTimeScaleHolder holder, float scale)
{
    _heldTimeScales[static_cast<std::size_t>(holder)] = scale;
    UpdateTimeScale();
}

void TimeManager::ReleaseTimeScale(eTimeScaleHolder holder)
{
    _heldTimeScales[static_cast<std::size_t>(holder)].reset();
    UpdateTimeScale();
}

void TimeManager::ReleaseAllTimeScales()
{
    _heldTimeScales.fill(std::nullopt);
    UpdateTimeScale();
}

bool TimeManager::IsHoldingTimeScale(eTimeScaleHolder holder) const
{
    return _heldTimeScales[static_cast<std::size_t>(holder)].has_value();
}

void TimeManager::UpdateTimeScale()
{
    _effectiveTimeScale = _elastedTimeScale;
    for (const std::optional<float>& held : _heldTimeScales)
        if (held && *held < _effectiveTimeScale)
            _effectiveTimeScale = *held;
}

void TimeManager::AddTimer(std::shared_ptr<Timer> timer)
{
    if (!timer || timer->_isListed)
        return;
    timer->_isListed = true;
    timer->_listedDuringWalk = _walking ? _walkNumber : 0;
    _timerList.push_back(std::move(timer));
}

void TimeManager::RemoveTimer(const Timer& timer)
{
    if (!timer._isListed)
        return;
    const auto found = std::find_if(_timerList.begin(), _timerList.end(),
                                    [&](const auto& listed) { return listed.get() == &timer; });
    if (found == _timerList.end())
        return;
    (*found)->_isListed = false;
    _timerList.erase(found);
}

DateTime TimeManager::DeviceUtcNow()
{
    if (engine::Engine::HasCurrent())
        return ToDateTime(engine::Engine::Current().clock().UtcNow());
    return ToDateTime(system_clock::now());
}

DateTime TimeManager::UtcNow()
{
    if (EditorDebug::IsDebugMode())
        return Instance()._debugUtcNow;
    return DeviceUtcNow();
}

void TimeManager::SetUtcNow(DateTime value)
{
    Instance()._debugUtcNow = value;
}

double TimeManager::IdleTime() const
{
    const ITimeSaveFields* save = _saveFields ? _saveFields() : nullptr;
    return save ? TotalSeconds(DeviceUtcNow() - save->IdleRewardDate()) : 0.0;
}

double TimeManager::IdleBonusTime() const
{
    const ITimeSaveFields* save = _saveFields ? _saveFields() : nullptr;
    return save ? TotalSeconds(DeviceUtcNow() - save->IdleBonusRewardDate()) : 0.0;
}

double TimeManager::GetHourOfTommorow()
{
    const DateTime now = DeviceUtcNow();
    return std::floor(TotalHours(DateOf(now) + days{1} - now));
}

TimeSpan TimeManager::SubWeek()
{
    const DateTime now = DeviceUtcNow();
    const DateTime today = DateOf(now);
    // The weekly rollover runs at Monday 00:00 UTC; on a Monday the next one is a week away.
    const unsigned isoDay = weekday{floor<days>(now)}.iso_encoding(); // Monday 1 to Sunday 7
    return today + days{8 - isoDay} - now;
}

double TimeManager::GetHourOfWeekend()
{
    return std::floor(TotalHours(SubWeek()));
}

double TimeManager::GetDayOfWeekend()
{
    return std::floor(TotalDays(SubWeek()));
}

double TimeManager::GetDaysOfPeriod(DateTime date)
{
    return TotalDays(date - DateOf(DeviceUtcNow()));
}

TimeManager::~TimeManager()
{
    // Timers outlive the clock in their holders; they are in no list any more.
    for (const auto& timer : _timerList)
        timer->_isListed = false;
}

void TimeManager::OnInitialize()
{
    _debugUtcNow = DeviceUtcNow();
}

void TimeManager::Update()
{
    TickTimers();
    if (TagTime > 0.0f)
        TagTime = std::max(0.0f, TagTime - DeltaTime());
}

bool TimeManager::AccelMode() const
{
    const ITimeSaveFields* save = _saveFields ? _saveFields() : nullptr;
    return save && save->AccelMode();
}

void TimeManager::TickTimers()
{
    // Walk a copy, last to first, so that actions may add, remove and restart timers: a timer
    // taken off by an earlier action is not ticked, one added or restarted during the walk
    // waits for the next frame, and a done timer is dropped only if its action did not restart
    // it.
    ++_walkNumber;
    _walking = true;
    _walk.assign(_timerList.rbegin(), _timerList.rend());
    for (const std::shared_ptr<Timer>& timer : _walk)
    {
        if (!timer->_isListed || timer->_listedDuringWalk == _walkNumber)
            continue;
        bool done = false;
        try
        {
            done = timer->NextFrame();
        }
        catch (const std::exception& error)
        {
            // A failing action must not fire again every frame, nor stop the other timers.
            engine::Log::Error("timer action failed: {}", error.what());
            done = true;
        }
        if (done && timer->_isListed && timer->_listedDuringWalk != _walkNumber)
            RemoveTimer(*timer);
    }
    _walk.clear();
    _walking = false;
}
