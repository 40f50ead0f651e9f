#include "core/CoroutineUtility.h"

#include "core/TimeManager.h"
#include "engine/Time.h"

engine::Routine CoroutineUtility::Wait(float targetTime, bool usePreferenceDeltaTime)
{
    float elapsed = 0.0f;
    while (elapsed < targetTime)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += usePreferenceDeltaTime ? TimeManager::DeltaTime() : engine::Time::unscaledDeltaTime();
    }
}
