#pragma once

#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace testing_support
{

// The game canvas with a player whose results reach the overlay and whose commits are recorded, on
// a clock that starts at a known date; the hub is reached from the menu as a player reaches it.
class ExtensionFixture : public GameUIFixture
{
protected:
    static constexpr engine::Clock::TimePoint kStart =
        std::chrono::sys_days{std::chrono::year{2026} / 7 / 1} + std::chrono::hours{12};

    // `prepare` writes the save before the interface binds to it.
    explicit ExtensionFixture(const std::function<void(SnapshotData&)>& prepare = {})
    {
        clock().SetUtcNow(kStart);
        PlayerContext context;
        context.Network = &network;
        context.ResultView = &bridge;
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(ToDateTime(kStart));
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        if (prepare)
            prepare(*data);
        Player::Initialize(std::move(data));
        Open();
    }

    static std::string Hub(const std::string& path) { return Safe("UMainUI/ExtensionContentsRect/" + path); }
    static std::string ResultPanel(const std::string& path) { return Safe("UResultUI/" + path); }
    UExtensionContentsUI& HubScreen() const
    {
        return *driver.Find(Safe("UMainUI/ExtensionContentsRect"))->GetComponent<UExtensionContentsUI>();
    }
    // The menu's button, and the hub's slide in.
    ::testing::AssertionResult OpenHub()
    {
        auto opened = driver.Click(Menu("Btn_ExtensionContents"));
        Frames(UExtensionContentsUI::kSlideFrames);
        return opened;
    }
    static SnapshotData& Data() { return Player::Data(); }
    static PlayerResearch& Research() { return Player::SnapshotDataProperty().Research(); }
    static TimeSpan Seconds(double seconds)
    {
        return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
    }
    DateTime Now() { return ToDateTime(clock().UtcNow()); }
    bool Played(std::int32_t sound) const
    {
        return std::find(sounds.played.begin(), sounds.played.end(), sound) != sounds.played.end();
    }

    CommitRecorder network;
    ResultOverlayLink bridge;
};

} // namespace testing_support
