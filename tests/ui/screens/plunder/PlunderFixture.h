#pragma once

#include "core/Culture.h"
#include "core/DateTime.h"
#include "core/Utility.h"
#include "flow/GuideManager.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotDataProperty.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/plunder/UPlunderElementUI.h"
#include "ui/screens/content/plunder/UPlunderRectUI.h"

#include <chrono>
#include <string>
#include <vector>

namespace testing_support
{

// The game canvas with a player whose plunder tutorial is done (unless a test says otherwise),
// whose results reach the overlay and whose commits are recorded, on a clock that starts at a
// known date; the plunder screen is reached as a player reaches it, from the menu and the hub.
class PlunderFixture : public GameUIFixture
{
protected:
    static constexpr engine::Clock::TimePoint kStart =
        std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};

    explicit PlunderFixture(bool tutorialDone = true)
    {
        clock().SetUtcNow(kStart);
        PlayerContext context;
        context.Network = &network;
        context.ResultView = &bridge;
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(ToDateTime(kStart));
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        if (tutorialDone)
            GuideManager::SetCompletedGuide(*data, UPlunderRectUI::kTutorialGuide);
        Player::Initialize(std::move(data));
        Open();
        dots = UIManager::Instance()
                   .OnAttention(UIManager::eAttentionEvent::Plunder)
                   .Connect([this](eAttentionType, bool on) { raised.push_back(on); });
    }

    static std::string Hub(const std::string& path) { return Safe("UMainUI/ExtensionContentsRect/" + path); }
    static std::string Screen(const std::string& path) { return Hub("PlunderRect/" + path); }
    static std::string Row(int building, const std::string& path)
    {
        return Screen("ElementsItemsRect/Building" + std::to_string(building) + "/" + path);
    }
    static std::string Detail(const std::string& path) { return Screen("DetailRect/" + path); }

    // The menu's Explore button, then the hub's plunder entry.
    void OpenPlunder()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_ExtensionContents")));
        Frames(UExtensionContentsUI::kSlideFrames);
        ASSERT_TRUE(driver.Click(Hub("Plunder/Btn_RectOpen")));
        ASSERT_TRUE(Plunder().IsActive());
    }
    // The exit of the plunder screen, then the hub's own.
    void ClosePlunder()
    {
        ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
        ASSERT_TRUE(driver.Click(Hub("Btn_Exit")));
    }
    UPlunderRectUI& Plunder() const
    {
        return *driver.Find(Screen("").substr(0, Screen("").size() - 1))->GetComponent<UPlunderRectUI>();
    }
    PlayerPlunder& Model() const { return Player::SnapshotDataProperty().Plunder(); }
    SnapshotData& Data() const { return Player::Data(); }
    static std::string DateText(engine::Clock::TimePoint at)
    {
        return Culture::FormatDateTime(ToDateTime(at));
    }
    // A character at work in building `building` (1..8).
    void Assign(int building, std::int64_t character)
    {
        Data().PlunderCharacters()[static_cast<std::size_t>(building - 1)] = character;
        Model().OnDisposedCharacterToBuilding(building);
    }
    // A building built at `level` with empty piles dated now.
    void Build(int building, std::int64_t level)
    {
        for (std::int64_t i = 0; i < level; ++i)
            Model().PlunderBuildingLevelUp(building);
    }
    void Away(std::chrono::duration<double> time) { clock().Advance(time); }
    // Seconds from the building's saved last-received date to now.
    double SecondsSinceReceived(int building)
    {
        const auto date = Utility::TryMigrationParseDateTime(
            Data().PlunderBuildingLastReceivedDate().at(std::to_string(building)));
        return date ? std::chrono::duration<double>(ToDateTime(clock().UtcNow()) - *date).count() : -1e9;
    }
    // Closes whatever result shows, one panel after another.
    void CloseResults()
    {
        for (int i = 0; i < 40 && ResultShown(); ++i)
        {
            for (const char* exit : {"PlunderResult/ImageRect/Btn_Exit", "RewardBoxResult/Btn_Exit"})
                if (driver.CanClick(ResultPanel(exit)))
                {
                    ASSERT_TRUE(driver.Click(ResultPanel(exit)));
                    break;
                }
            Frames(3);
        }
    }

    UResultUI& Result() const
    {
        return *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    }
    bool ResultShown() const { return Result().gameObject().activeSelf(); }
    static std::string ResultPanel(const std::string& path) { return Safe("UResultUI/" + path); }

    CommitRecorder network;
    ResultOverlayLink bridge;
    std::vector<bool> raised;
    engine::Connection dots;
};

} // namespace testing_support
