/*
 * Gives result-screen tests an open game UI with a known player behind it. Two recorders take the
 * player's network and coin-effect calls and keep their arguments in vectors for a test to read.
 * The fixture puts the recorders' addresses in the player context, starts the player on fresh data
 * and only then opens the UI, after which tests reach the overlay through its helpers.
 */
#pragma once

#include "engine/PlayerPrefs.h"
#include "player/CoinEffectLink.h"
#include "player/NetworkLink.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/results/UResultUI.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support
{

// Records the commits the screens schedule.
class CommitRecorder final : public NetworkLink
{
public:
    void ForceCommitData(std::function<void(bool written)> onCompleted) override
    {
        // Answers inside the same call and reports success, so code that waits for the write goes
        // on without a frame passing.
        if (onCompleted)
            onCompleted(true);
    }
    void RequestPublicMessage() override {}
    engine::Event<>& OnUpdatePlayerEvent() override { return updates; }
    void CommitPlayerData(float waitTime) override { commits.push_back(waitTime); }
    eSceneState SceneState() const override { return eSceneState::Game; }

    std::vector<float> commits;
    engine::Event<> updates;
};

// Records the flying icons asked for.
class CoinRecorder final : public CoinEffectLink
{
public:
    void SpawnAsset(eAssetType type, std::int64_t count, float, float) override
    {
        spawned.push_back({type, count});
    }
    void SpawnAsset(eAssetType type, std::int64_t count, float, float, engine::Vector3) override
    {
        spawned.push_back({type, count});
    }
    // Both overloads append here in call order; their unnamed arguments are not kept.
    std::vector<std::pair<eAssetType, std::int64_t>> spawned;
};

// The game's canvas with the HUD open and its result overlay at hand; a new player whose commits
// are recorded, and empty device preferences.
class ResultFixture : public GameUIFixture
{
protected:
    ResultFixture()
    {
        // Preferences are reached through static calls, so they are cleared here and again in the
        // destructor to keep one test's keys from the next.
        engine::PlayerPrefs::Reset();
        PlayerContext context;
        context.Network = &network;
        context.CoinEffect = &coins;
        // The context goes in before Initialize hands over the data, so the recorders are in place
        // when the player starts.
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        Player::Initialize(std::move(data));
        Open();
    }
    ~ResultFixture() override { engine::PlayerPrefs::Reset(); }

    UResultUI& Result() const
    {
        return *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    }
    static std::string Panel(const std::string& path) { return Safe("UResultUI/" + path); }
    bool OverlayShown() const { return Result().gameObject().activeSelf(); }
    bool ScreenShown(GameUI::Row row) const
    {
        return UIManager::Instance().GameUIRoot()->Screen(row)->gameObject().activeSelf();
    }
    // Frames of 1/60 s for `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    CommitRecorder network;
    CoinRecorder coins;
};

} // namespace testing_support
