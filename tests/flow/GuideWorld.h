/*
 * Builds the world the guide tests run in: an engine on a manual clock, loaded tables, a fresh
 * player and link objects that write down what they are asked to do. Game code calls the links,
 * which append text or numbers to lists and keep the callbacks; the test then runs those callbacks
 * in place of the player. The script runner and guide manager hold plain pointers to the overlay,
 * so the fixture plugs it in after the player exists and unplugs it before anything is torn down.
 */
#pragma once

#include "core/TimeManager.h"
#include "data/QuestData.h"
#include "data/QuestTable.h"
#include "data/UIMaskData.h"
#include "data/loader/DataManager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "flow/GuideButtonLink.h"
#include "flow/GuideManager.h"
#include "flow/QuestManager.h"
#include "flow/QuestViewLink.h"
#include "flow/ScriptOverlayLink.h"
#include "flow/ScriptRunner.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SoundLink.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flow_test
{

// Keeps every overlay call, and the callbacks a press or a finished line would run.
class RecordingOverlay final : public ScriptOverlayLink, public GuideButtonLink
{
public:
    // The press callback is held, not run, so a script stays at its mask until the test presses
    // it. A new mask replaces the callback of the one before.
    void SetMask(const Data::UIMaskData& mask, std::function<void()> onPressed) override
    {
        calls.push_back("mask " + std::to_string(mask.Index));
        pressMask = std::move(onPressed);
    }
    void CloseMask() override { calls.push_back("close mask"); }
    bool DialogSkip() const override { return skip; }
    void ClearDialogSkip() override { skip = false; }
    // The line counts as finished when the test runs the kept callback; no time passes by itself
    // here.
    void ShowDialogue(std::int32_t row, std::function<void()> onFinished) override
    {
        calls.push_back("dialogue " + std::to_string(row));
        finishLine = std::move(onFinished);
    }
    void CloseDialogue() override { calls.push_back("close dialogue"); }
    void SetPosition(const SetAnchorPositionStructure& target) override
    {
        calls.push_back("move " + target.TargetPath);
    }
    void ClosePopup() override { calls.push_back("close popups"); }

    Locked LockButton(const std::string& path, std::function<void()> onPressedDown) override
    {
        // A path containing "Missing" stands for a button that is not in the scene: it gets an
        // empty result, and no call is recorded.
        if (path.find("Missing") != std::string::npos)
            return {};
        calls.push_back("lock " + path);
        // Kept by path, so locking the same button again replaces its callback.
        pressLocked[path] = std::move(onPressedDown);
        // A button object per path, with its hook.
        engine::GameObject& button = engine::GameObject::Create(path);
        // Two components on one new object, the button and its hook, so that both pointers in the
        // result are set and differ.
        return {&button.AddComponent<engine::ui::Button>(), &button.AddComponent<engine::ui::Button>()};
    }
    void UnlockButton(const std::string& path) override { calls.push_back("unlock " + path); }
    void RestoreButton(const std::string& path) override { calls.push_back("restore " + path); }
    bool CanShowNotice() const override { return noticeFree; }
    void ShowNotice(const std::string& text) override { calls.push_back("notice " + text); }

    // Runs and forgets a pending callback, as the overlay would once.
    static void Run(std::function<void()>& callback)
    {
        // The callback is moved out and its slot emptied before the run, because running it may
        // store the next callback in the same slot. Clearing afterwards would wipe that one out.
        // An empty slot fails the test and runs nothing.
        auto run = std::move(callback);
        callback = {};
        ASSERT_TRUE(run);
        run();
    }

    std::vector<std::string> calls;
    std::function<void()> pressMask;
    std::function<void()> finishLine;
    std::map<std::string, std::function<void()>> pressLocked;
    bool skip = false;
    bool noticeFree = true;
};

class RecordingNetwork final : public NetworkLink
{
public:
    // The completion is dropped without being called, so code waiting for a forced commit gets no
    // answer in these tests.
    void ForceCommitData(std::function<void(bool)>) override {}
    void RequestPublicMessage() override {}
    engine::Event<>& OnUpdatePlayerEvent() override { return updates; }
    // Keeps the requested wait in seconds and uploads nothing, so a test can check both how often
    // and how urgently a save was asked for.
    void CommitPlayerData(float waitTime) override { commits.push_back(waitTime); }
    eSceneState SceneState() const override { return eSceneState::Game; }

    engine::Event<> updates;
    std::vector<float> commits;
};

class RecordingSound final : public SoundLink
{
public:
    void PlaySFXMusic(std::int32_t soundIndex) override { played.push_back(soundIndex); }
    std::vector<std::int32_t> played;
};

class RecordingQuestView final : public QuestViewLink
{
public:
    // Quests are recorded by their order number, for example "show 1".
    void ShowQuest(const Data::QuestData& quest) override
    {
        calls.push_back("show " + std::to_string(quest.Order));
    }
    void HideQuest() override { calls.push_back("hide"); }
    void SetClearable(const Data::QuestData& quest) override
    {
        calls.push_back("clearable " + std::to_string(quest.Order));
    }
    void QuestGuide(eQuestType type, bool clearable) override
    {
        calls.push_back(fmt::format("guide {} {}", static_cast<int>(type), clearable));
    }
    void RefreshProgress() override { calls.push_back("progress"); }
    std::vector<std::string> calls;
};

// The shipped tables, a new player on a manual clock with recording links, and the recording
// overlay plugged into the script runner and the tutorial.
class GuideWorld : public ::testing::Test
{
protected:
    // The order matters: the engine comes before the tables, and the player's context needs the
    // clock and links. The overlay is plugged in last, when the player's data is ready.
    GuideWorld()
    {
        auto clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        // The raw pointer is taken before the engine becomes the clock's owner; it is valid as
        // long as the engine lives.
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        const DataLoadReport report = DataManager::LoadTables();
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        PlayerContext context;
        context.Clock = clock_;
        context.Network = &network;
        context.Sound = &sound;
        context.ClientVersion = "1.0.0";
        Player::Reset(std::move(context));
        Player::Initialize();
        TimeManager::Instance();
        ScriptRunner::SetOverlay(&overlay);
        GuideManager::SetButtons(&overlay);
    }
    // The fixture's links are still alive while this body runs. The static pointers to the overlay
    // are cleared first, then the player goes before the tables and the engine, and queued
    // main-thread work is dropped so that it cannot run in the next test.
    ~GuideWorld() override
    {
        ScriptRunner::SetOverlay(nullptr);
        GuideManager::SetButtons(nullptr);
        Player::Reset();
        DataManager::UnloadTables();
        engine::MainThreadDispatcher::Shared().Clear();
        engine_.reset();
    }

    // One frame is a sixtieth of a second on the manual clock, so 60 frames are one second.
    void Frames(std::int64_t n) { engine_->RunFrames(n); }
    SnapshotData& Data() { return Player::Data(); }
    // The quest line as the game scene runs it.
    QuestManager& Quests()
    {
        QuestManager& quests = QuestManager::Instance();
        quests.SetView(&questView);
        // The ready check always agrees, so quests do not wait for a scene that the tests do not
        // have.
        quests.SetReadyCheck([] { return true; });
        return quests;
    }

    RecordingOverlay overlay;
    RecordingNetwork network;
    RecordingSound sound;
    RecordingQuestView questView;

private:
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace flow_test
