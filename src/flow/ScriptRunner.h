#pragma once

#include "engine/Behaviour.h"

#include <cstddef>
#include <functional>

class JsonFunction;
struct JsonFunctionProperty;
class ScriptOverlayLink;

// Runs a tutorial or opening script as one frame-stepped routine on a host component, with the
// stage locked and game time stopped until its last step has finished. A step that cannot run
// (its highlight or dialogue row is missing) ends the script there: the after-action still runs
// and the stage and game time are released, so bad content never leaves the game frozen.
class ScriptRunner
{
public:
    // The overlays the steps drive (not owned); without them highlight and dialogue steps finish
    // at once and the other overlay steps do nothing.
    static void SetOverlay(ScriptOverlayLink* overlay) { _overlay = overlay; }
    static ScriptOverlayLink* Overlay() { return _overlay; }

    // Locks the stage, stops game time, clears the dialogue skip and starts the steps on `host`.
    // `afterAction` runs once after the last step, before the stage is unlocked. The script object
    // must outlive the run (the tables keep theirs for the process).
    static engine::Coroutine StartExtensionFunction(JsonFunction& script, std::function<void()> afterAction,
                                                    engine::Behaviour& host);

    // Starts one step: clears its finished flag and sets it again before returning when the step
    // is done at once. False when the step cannot run.
    static bool Function(JsonFunctionProperty& step, std::size_t number);

private:
    static engine::Routine IEExtensionFunctionSequence(JsonFunction& script,
                                                       std::function<void()> afterAction);
    static void SetLocked(bool locked);

    static inline ScriptOverlayLink* _overlay = nullptr;
};
