/*
 * Steps through the opening table: NextOpeningProcess runs the current row's script, whose
 * after-action advances the row and plays the sequence, and the next call of NextOpeningProcess
 * goes on from there. A key of 0 or a missing row leads to EndOpening, which calls the scene
 * change given to Initialize.
 */
#include "flow/OpeningManager.h"

#include "battle/presentation/CameraManager.h"
#include "battle/presentation/eCameraFadeType.h"
#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/OpeningTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "flow/OpeningTimelineLink.h"
#include "flow/ScriptRunner.h"

#include <utility>

void OpeningManager::Initialize(std::function<void()> sceneChangeAction, OpeningTimelineLink* director)
{
    _sceneChangeAction = std::move(sceneChangeAction);
    _director = director;
}

void OpeningManager::NextOpeningProcess()
{
    if (_ended)
        return;
    auto* rows = DataManager::Find<OpeningTable>();
    if (!rows || !rows->Contains(_openingIndex))
    {
        engine::Log::Error("OpeningTable has no row {}; the opening ends here", _openingIndex);
        // Nothing may stay frozen behind the opening.
        if (StageManager::HasInstance())
            StageManager::Instance().LockStage = false;
        // The scripts that would have released the stage lock and the time flow will not run now,
        // so both are released before the scene changes.
        TimeManager::Instance().IsActiveTimeFlow = true;
        EndOpening();
        return;
    }
    // The key is copied by value because the after-action may run later, once the script is done.
    const std::int32_t next = rows->Item(_openingIndex).NextTimelineKey;
    ScriptRunner::StartExtensionFunction(
        rows->Item(_openingIndex).GuideFunction, [this, next] { ExecuteTimelineByIndex(next); }, *this);
}

void OpeningManager::ExecuteTimelineByIndex(std::int32_t timelineKey)
{
    if (timelineKey == 0)
    {
        EndOpening();
        return;
    }
    // The row advances before Play, so a NextOpeningProcess called from the sequence reads the
    // following row. Row 1 with key 3 makes the index 2 and plays sequence 2.
    ++_openingIndex;
    if (_director)
        _director->Play(timelineKey - 1);
}

void OpeningManager::EndOpening()
{
    // Set before the action runs, so a NextOpeningProcess call from inside it, or a late one from
    // a sequence, does nothing.
    _ended = true;
    if (_sceneChangeAction)
        _sceneChangeAction();
}

void OpeningManager::FadeEffectOn(float effectTime)
{
    CameraManager::Instance().FadeOn(true, eCameraFadeType::WhiteFade, effectTime, {});
}

void OpeningManager::FadeEffectOff(float effectTime)
{
    CameraManager::Instance().FadeOff(true, eCameraFadeType::WhiteFade, effectTime, {});
}
