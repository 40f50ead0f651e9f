/*
 * Runs short JSON scripts through ScriptRunner against a recording overlay, and checks the order
 * of the overlay's calls, how often the after-action ran and whether game time stands still. Each
 * test starts a script on a host component, then plays the player's part by running the callbacks
 * the overlay holds and stepping frames so the runner can go on. The overlay's calls pile up over
 * a test, so an expectation lists the history since its start, not just the latest step.
 */
#include "GuideWorld.h"
#include "data/JsonFunction.h"
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

namespace
{

using flow_test::GuideWorld;
using flow_test::RecordingOverlay;

// A host for the routine, as a scene component would be.
class Host final : public engine::Behaviour
{
};

class ScriptRunnerTest : public GuideWorld
{
protected:
    ScriptRunnerTest() : host(engine::GameObject::Create("host").AddComponent<Host>()) {}

    // Starts a script of the given steps; `ended` counts the after-action's runs.
    void Start(const char* steps)
    {
        // The steps are the text of a JSON array, wrapped here into the object FromJson reads.
        // Malformed text makes the parse throw, which fails the test.
        script = JsonFunction::FromJson(
            nlohmann::json::parse(std::string(R"({"JsonFunctionProperties":)") + steps + "}"));
        // The after-action captures the fixture and can run before this call returns, as the empty
        // script shows.
        ScriptRunner::StartExtensionFunction(
            script, [this] { ++ended; }, host);
    }
    bool Frozen() const { return !TimeManager::Instance().IsActiveTimeFlow; }

    Host& host;
    JsonFunction script;
    // Start does not reset this, so a test that starts several scripts must clear it or expect the
    // sum.
    int ended = 0;
};

TEST_F(ScriptRunnerTest, AnEmptyScriptEndsWithinTheStartCall)
{
    Start("[]");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Frozen());
}

TEST_F(ScriptRunnerTest, AwaitHoldsTheNextStepUntilTheOverlayReportsAndSteps)
{
    // Set before the start on purpose: were the flag to survive it, dialogue 103 would not be
    // shown.
    overlay.skip = true;
    // The steps mix the accepted forms: a sequence by name or as the number 1, and a position
    // given as JSON inside a string.
    Start(R"([{"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 103},
              {"SequenceConfigure": 1, "MethodConfigure": "SetGuideMask", "Variable": 2},
              {"SequenceConfigure": "Await", "MethodConfigure": "CloseUIMask"},
              {"SequenceConfigure": "Await", "MethodConfigure": "SetPosition",
               "Variable": "{\"TargetPath\": \"USafeArea/Panel\", \"Position\": {\"X\": 1, \"Y\": 2}}"},
              {"SequenceConfigure": "Async", "MethodConfigure": "Dialogue", "Variable": 104}])");
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"dialogue 103"}))
        << "the skip flag is cleared at the start";
    EXPECT_TRUE(Frozen());
    RecordingOverlay::Run(overlay.finishLine);
    Frames(1);
    EXPECT_EQ(overlay.calls.back(), "mask 2");
    // The remaining steps need a single frame, so three frames without an end show that the mask
    // step itself holds.
    Frames(3);
    EXPECT_EQ(ended, 0) << "the highlight waits for its press";
    RecordingOverlay::Run(overlay.pressMask);
    Frames(1);
    // Steps that are done at once run in one frame; the Async line does not hold the end.
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"dialogue 103", "mask 2", "close mask",
                                                       "move USafeArea/Panel", "dialogue 104"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Frozen());
}

TEST_F(ScriptRunnerTest, SkippedDialoguesShowNothingUntilTheNextScript)
{
    Start(R"([{"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 103},
              {"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 104}])");
    overlay.skip = true; // the player pressed skip on the first line
    RecordingOverlay::Run(overlay.finishLine);
    Frames(1);
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"dialogue 103"}));
    EXPECT_EQ(ended, 1);
    Start(R"([{"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 104}])");
    EXPECT_EQ(overlay.calls.back(), "dialogue 104");
}

TEST_F(ScriptRunnerTest, AwaitedWaitsCountFrameTimeWhileGameTimeStandsStill)
{
    // The Async wait of 5 s outlasts the whole test, so the end at about 1.5 s shows it holds
    // neither the next step nor the end.
    Start(R"([{"SequenceConfigure": "Async", "MethodConfigure": "Wait", "Variable": 5},
              {"SequenceConfigure": "Await", "MethodConfigure": "Wait", "Variable": "1.5"},
              {"SequenceConfigure": "Await", "MethodConfigure": "ClosePopupUI"}])");
    Frames(80); // 1.33 s
    EXPECT_TRUE(overlay.calls.empty()) << "the Async wait did not hold, the Await one does";
    EXPECT_TRUE(Frozen());
    // 92 frames in all, at 60 a second, make 1.53 s, just past the 1.5 s wait.
    Frames(12);
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"close popups"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(ScriptRunnerTest, TimeFlowStepsLetTheBattleRunBetweenThem)
{
    Start(R"([{"SequenceConfigure": "Await", "MethodConfigure": "ActiveTimeFlow", "Variable": "TRUE"},
              {"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 103},
              {"SequenceConfigure": "Await", "MethodConfigure": "ActiveTimeFlow", "Variable": false},
              {"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 104}])");
    // No frame has been stepped yet: the first step already took effect within the start call.
    EXPECT_FALSE(Frozen());
    RecordingOverlay::Run(overlay.finishLine);
    Frames(1);
    EXPECT_TRUE(Frozen());
    RecordingOverlay::Run(overlay.finishLine);
    Frames(1);
    // The script's last time step froze the game, so it is the end of the script that lets time
    // flow again.
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(ended, 1);
}

TEST_F(ScriptRunnerTest, AMissingRowEndsTheScriptAndReleasesTheGame)
{
    for (const char* steps :
         {R"([{"SequenceConfigure": "Await", "MethodConfigure": "SetGuideMask", "Variable": 99999},
                                   {"SequenceConfigure": "Await", "MethodConfigure": "CloseUIMask"}])",
          R"([{"SequenceConfigure": "Await", "MethodConfigure": "Dialogue", "Variable": 99999},
                                   {"SequenceConfigure": "Await", "MethodConfigure": "CloseUIMask"}])"})
    {
        ended = 0;
        Start(steps);
        EXPECT_EQ(ended, 1) << steps;
        EXPECT_FALSE(Frozen()) << steps;
        EXPECT_TRUE(overlay.calls.empty()) << "the steps after the failed one do not run: " << steps;
    }
}

} // namespace
