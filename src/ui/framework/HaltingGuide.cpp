/*
 * Ties a guide mask to a pause of the game. Start arms the mask first and only then shows the
 * guide and halts stage changes and time; Stop undoes this in one place, whether the holder calls
 * it or a tap does. The held guide reference doubles as the running state.
 */
#include "ui/framework/HaltingGuide.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UGuideUI.h"

bool HaltingGuide::Start(std::int64_t maskRow, std::function<void()> onDone)
{
    UGuideUI* guide = UIManager::HasInstance() ? UIManager::Instance().Guide() : nullptr;
    const bool armed = guide && guide->SetMask(maskRow,
                                               [this, onDone = std::move(onDone)]
                                               {
                                                   // A tap that comes after a stop is not this guide's.
                                                   if (!Running())
                                                       return;
                                                   // Stopping first means onDone runs with the game
                                                   // already released and Running false.
                                                   Stop();
                                                   if (onDone)
                                                       onDone();
                                               });
    if (!armed)
        return false;
    _guide = guide;
    guide->Enable();
    Halt(true);
    return true;
}

void HaltingGuide::Stop()
{
    if (!Running())
        return;
    UGuideUI* guide = _guide.Get();
    // Cleared before Disable, so a callback raised while the guide closes finds Running false and
    // returns.
    _guide = nullptr;
    guide->Disable();
    Halt(false);
}

void HaltingGuide::Halt(bool on)
{
    if (StageManager::HasInstance())
        StageManager::Instance().LockStage = on;
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = !on;
}

bool HaltingGuide::Running() const
{
    return _guide.Get() != nullptr;
}
