/*
 * Stands in for the stage code's surroundings in tests. StageRecorder implements the four link
 * interfaces and turns their calls into words in one shared list, so a test can check the order
 * across the links. RecordingFramework is a stage mode that notes its calls and otherwise leaves
 * set-up and cleaning to the base class. Its process waits for a flag, so a stage lasts as long as
 * the test wants.
 */
#pragma once

#include "battle/stages/StageFlowLink.h"
#include "battle/stages/StageFramework.h"
#include "battle/stages/StagePartyLink.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"

#include <string>
#include <vector>

namespace battle_test
{

// Every call the stages make outside the battle, in order, as short words ("defeat", "menus off").
class StageRecorder final : public StageScreenLink,
                            public StageResultLink,
                            public StageFlowLink,
                            public StagePartyLink
{
public:
    void SetStageUI(eStageType type) override { Note("stage ui " + std::to_string(static_cast<int>(type))); }
    void SetContentUI(eContentsType type) override
    {
        Note("content ui " + std::to_string(static_cast<int>(type)));
    }
    void SetMenusActive(bool active) override { Note(active ? "menus on" : "menus off"); }
    void SetTagPanelActive(bool active) override { Note(active ? "tag on" : "tag off"); }
    engine::Routine IEStartBossAppearAnimation() override
    {
        Note("boss banner");
        // The word is noted before the wait, so a test sees the banner begin; whoever awaits the
        // routine is held for bannerFrames frames.
        co_await engine::WaitForFrames{bannerFrames};
    }
    engine::Routine IEStartNewChapterAnimation() override
    {
        Note("chapter banner");
        co_await engine::WaitForFrames{bannerFrames};
    }

    void ViewVictory() override { Note("victory"); }
    void ViewDefeat() override { Note("defeat"); }
    void ViewDungeonClear(eAssetType type, double value) override
    {
        Note("dungeon clear " + std::to_string(static_cast<int>(type)));
        // The amount is kept apart from the word, so that tests can compare calls without
        // formatting a number.
        clearValues.push_back(value);
    }
    void ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                       double totalDamage) override
    {
        Note("sbd result");
        // A later result overwrites these three values, while the word is added to the list again.
        sbdItems = items;
        sbdReward = rewardPoint;
        sbdDamage = totalDamage;
    }
    void OpenReviewPopup() override { Note("review"); }
    void OpenLevelUpOffer(std::int64_t characterIndex) override
    {
        Note("offer " + std::to_string(characterIndex));
    }

    void SetGuideDone(bool done) override { Note(done ? "guide on" : "guide off"); }
    void WriteAllDataAndFlush() override { Note("analytics"); }

    void SpawnPartners() override { Note("partners"); }
    void RefreshAllSlotCondition() override { Note("slots"); }

    int Count(const std::string& call) const
    {
        // Whole words are compared: "offer 2" does not count "offer 20".
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    // Grows until a test clears it; counts cover everything since then.
    std::vector<std::string> calls;
    std::vector<double> clearValues;
    std::vector<ItemRewardStruct> sbdItems;
    double sbdReward = 0.0;
    double sbdDamage = 0.0;
    std::int64_t bannerFrames = 3;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// A mode that records its set-ups, cleans and processes; its process runs until told to end.
class RecordingFramework final : public StageFramework
{
public:
    bool IsPossibleStartStage() const override { return true; }
    engine::Routine SetupStage(std::int64_t stageIndex) override
    {
        // Noted before the base class does its own set-up, so the entry is there even while that
        // is still running.
        setups.push_back(stageIndex);
        co_await StageFramework::SetupStage(stageIndex);
    }
    engine::Routine CleanStage() override
    {
        ++cleans;
        co_await StageFramework::CleanStage();
    }
    engine::Routine IEStageProcess(std::int64_t stageIndex) override
    {
        processes.push_back(stageIndex);
        // The condition reads this object on later frames, so the framework must live as long as
        // its process. A flag left true ends the next process as well.
        co_await engine::WaitUntil{[this] { return finish; }};
    }

    using StageFramework::AddSpawnedActor;

    std::vector<std::int64_t> setups;
    std::vector<std::int64_t> processes;
    int cleans = 0;
    bool finish = false;
};

} // namespace battle_test
