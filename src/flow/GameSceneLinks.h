#pragma once

#include "battle/stages/StageLinks.h"

#include <functional>

class GuideButtonLink;
class InputFieldLink;
class QuestViewLink;
class SceneUiLink;
class ScriptOverlayLink;

// Everything the game scene registers for the battle and the flow, filled in one place by the app.
// A null link stays unset (the battle then runs without that view).
struct GameSceneLinks
{
    // The stage frameworks' screens, results, flow and party.
    StageLinks Stage;
    // The battle's touches.
    InputFieldLink* InputField = nullptr;
    // The quest panel, the tutorial's buttons and its overlays (the game UI may set the last two).
    QuestViewLink* QuestView = nullptr;
    GuideButtonLink* GuideButtons = nullptr;
    ScriptOverlayLink* ScriptOverlay = nullptr;
    // The game UI.
    SceneUiLink* Ui = nullptr;
    // No skill quick slots to tap: the slot skills fire by themselves.
    bool AutoSkill = true;
    // Runs last, once the stage has been asked for (the app's own hooks: progress lines, commits).
    std::function<void()> AfterSetup;
};
