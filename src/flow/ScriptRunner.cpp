/*
 * Steps through a script's list in a coroutine on the host. Function starts a step and hands the
 * overlay or timer a `finish` callback that raises the step's IsInvokeEvent; the sequence waits on
 * that flag only for steps marked Await. SetLocked ties the stage lock and game time together,
 * taken before the coroutine starts and released at its end.
 */
#include "flow/ScriptRunner.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "data/DialogueTable.h"
#include "data/JsonFunction.h"
#include "data/UIMaskTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "flow/ScriptOverlayLink.h"

#include <exception>
#include <utility>

engine::Coroutine ScriptRunner::StartExtensionFunction(JsonFunction& script,
                                                       std::function<void()> afterAction,
                                                       engine::Behaviour& host)
{
    // Locked before the coroutine is started, so the stage and game time are already held whenever
    // its first step runs.
    SetLocked(true);
    // A skip left from an earlier run would make each dialogue step of this one finish without
    // showing.
    if (_overlay)
        _overlay->ClearDialogSkip();
    return host.StartCoroutine(IEExtensionFunctionSequence(script, std::move(afterAction)), "script");
}

engine::Routine ScriptRunner::IEExtensionFunctionSequence(JsonFunction& script,
                                                          std::function<void()> afterAction)
{
    auto& steps = script.JsonFunctionProperties;
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        JsonFunctionProperty& step = steps[i];
        // Breaks instead of returning, so the after-action and the unlock below still run. Steps
        // are numbered from 1 for the log.
        if (!Function(step, i + 1))
            break;
        // A step without Await does not hold up the next one: a highlight followed by a dialogue
        // line can be on screen together with it.
        if (step.SequenceConfigure == eSequenceConfigure::Await && !step.IsInvokeEvent)
            co_await engine::WaitUntil{[&step] { return step.IsInvokeEvent; }};
    }
    if (afterAction)
        afterAction();
    // Releases the lock whatever an ActiveTimeFlow step last set.
    SetLocked(false);
}

bool ScriptRunner::Function(JsonFunctionProperty& step, std::size_t number)
{
    // The script object is kept between runs, so a flag still true from the last one would let an
    // Await step pass at once. It must be cleared before the step starts, since `finish` may run
    // during the call.
    step.IsInvokeEvent = false;
    auto finish = [&step] { step.IsInvokeEvent = true; };
    try
    {
        switch (step.MethodConfigure)
        {
        case eMethodConfigure::SetGuideMask:
        {
            const int32_t row = step.IntVariable();
            const auto* masks = DataManager::Find<UIMaskTable>();
            const Data::UIMaskData* mask = masks ? masks->Item(row) : nullptr;
            if (!mask)
            {
                engine::Log::Error("script step {}: UIMaskTable has no row {}; the script ends here", number,
                                   row);
                return false;
            }
            if (_overlay)
                _overlay->SetMask(*mask, finish);
            else
                finish();
            // Returns past the shared finish() at the end, which would mark the step done before
            // the player has pressed.
            return true;
        }
        case eMethodConfigure::Dialogue:
        {
            const int32_t row = step.IntVariable();
            const auto* dialogues = DataManager::Find<DialogueTable>();
            if (!dialogues || !dialogues->Contains(row))
            {
                engine::Log::Error("script step {}: DialogueTable has no row {}; the script ends here",
                                   number, row);
                return false;
            }
            if (_overlay && !_overlay->DialogSkip())
                _overlay->ShowDialogue(row, finish);
            else
                finish();
            return true;
        }
        case eMethodConfigure::Wait:
            // On the engine's frame time: game time is stopped while the script runs.
            Timer::SetTimer(static_cast<float>(step.SecondsVariable()), finish, false);
            return true;
        case eMethodConfigure::CloseUIMask:
            if (_overlay)
                _overlay->CloseMask();
            break;
        case eMethodConfigure::CloseDialogue:
            if (_overlay)
                _overlay->CloseDialogue();
            break;
        case eMethodConfigure::SetPosition:
            if (_overlay)
                _overlay->SetPosition(step.PositionVariable());
            break;
        case eMethodConfigure::ActiveTimeFlow:
            // Inverted on purpose of meaning: true lets time flow and so unlocks the stage, false
            // locks both again in mid-script.
            SetLocked(!step.BoolVariable());
            break;
        case eMethodConfigure::ClosePopupUI:
            if (_overlay)
                _overlay->ClosePopup();
            break;
        }
    }
    catch (const std::exception& e)
    {
        // An exception, such as one from reading a step's variable, ends the script the same way
        // as a missing row, so it does not escape into the coroutine and skip the unlock.
        engine::Log::Error("script step {}: {}; the script ends here", number, e.what());
        return false;
    }
    finish();
    return true;
}

void ScriptRunner::SetLocked(bool locked)
{
    // The stage manager may not exist, in which case only game time is switched. The two flags are
    // opposites: locked means LockStage true and IsActiveTimeFlow false.
    if (StageManager::HasInstance())
        StageManager::Instance().LockStage = locked;
    TimeManager::Instance().IsActiveTimeFlow = !locked;
}
