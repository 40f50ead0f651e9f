#include "ui/screens/content/mail/UPostUI.h"

#include "engine/PicturePath.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "player/PlayerCloudMessage.h"
#include "player/SnapshotDataProperty.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UCoinEffectUI.h"
#include "ui/screens/content/ContentFixture.h"
#include "ui/screens/content/mail/UPostElement.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// The mail tab opened from the menu bar over a mailbox the test fills.
class UPostUITest : public testing_support::ContentFixture
{
protected:
    static constexpr std::int64_t kGem = static_cast<std::int64_t>(eAssetType::Gem);
    static std::string Tab(const std::string& path) { return Safe("UMainUI/PostRect/" + path); }
    static PlayerCloudMessage& Mailbox() { return Player::SnapshotDataProperty().CloudMessage(); }

    void SetUp() override
    {
        Open();
        // Only the test's mails.
        std::vector<std::int64_t> all;
        for (const auto& [index, mail] : Mailbox().GetMessageDictionary())
            all.push_back(index);
        for (const std::int64_t index : all)
            Mailbox().RemoveMessage(index);
    }
    // A mail registered an hour ago, valid for a day.
    CloudMessage Mail(std::int64_t index, bool ad, bool body, bool rewards, bool received = false)
    {
        CloudMessage mail;
        mail.Index = index;
        mail.RegistDate = Player::SnapshotDataProperty().UtcNow() - 1h;
        mail.ValidDate = mail.RegistDate + 25h;
        mail.Title = 128;
        mail.Message = body ? 9916 : 0;
        mail.RequireAdvertisement = ad;
        if (rewards)
        {
            mail.RewardIndex = std::vector<std::int64_t>{kGem};
            mail.RewardAmount = std::vector<std::int64_t>{100 * index};
        }
        mail.IsReceived = received;
        Mailbox().AddCloudMessage(mail);
        return mail;
    }
    void OpenTab()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_Post")));
        Frames(20);
    }
    // The row showing mail `index`, by the mailbox's order.
    std::string Row(std::int64_t index, const std::string& path = "")
    {
        int at = 0;
        for (const auto& [i, mail] : Mailbox().GetMessageDictionary())
        {
            if (i == index)
                break;
            ++at;
        }
        return Tab(fmt::format("Scroll View/Viewport/Content/PostElement{}", at) +
                   (path.empty() ? "" : "/" + path));
    }
    // The action button shown (rows below the fold included).
    std::string Action(std::int64_t index)
    {
        for (const char* button : {"Btn_Default", "Btn_Read", "Btn_Advertisement"})
            if (driver.Find(Row(index, button))->activeInHierarchy())
                return button;
        return "none";
    }
};

// Each row offers the one action the table gives for its lock, body, rewards and receipt.
TEST_F(UPostUITest, RowsFollowTheActionTable)
{
    struct Case
    {
        bool ad, body, rewards, received;
        const char* action;
    };
    const Case cases[] = {
        {true, false, true, false, "Btn_Advertisement"}, {true, true, true, true, "Btn_Read"},
        {true, false, false, false, "Btn_Read"},         {false, true, true, false, "Btn_Read"},
        {false, true, false, false, "Btn_Read"},         {false, false, true, false, "Btn_Default"},
        {false, false, true, true, "Btn_Read"},          {false, false, false, false, "Btn_Read"},
    };
    std::int64_t index = 10;
    for (const Case& c : cases)
        Mail(index++, c.ad, c.body, c.rewards, c.received);
    OpenTab();
    index = 10;
    for (const Case& c : cases)
    {
        EXPECT_EQ(Action(index), c.action) << index;
        ++index;
    }
    EXPECT_EQ(driver.Text(Row(10, "Text_RemainingDate")), "24 h left");
    EXPECT_EQ(driver.Text(Row(11, "Text_RemainingDate")), "Received");
}

// The type icon is a mail, waiting or received, whatever the reward inside (a gem reward shows no gem).
TEST_F(UPostUITest, TheTypeIconTellsAWaitingMailFromAReceivedOne)
{
    Mail(10, false, false, true);
    Mail(11, false, false, true, true);
    OpenTab();
    const auto icon = [this](std::int64_t index)
    { return driver.Find(Row(index, "Img_Type"))->GetComponent<engine::ui::Image>()->sprite(); };
    EXPECT_EQ(icon(10), "Sprite/UI/Mail");
    EXPECT_EQ(icon(11), "Sprite/UI/Mail_Received");
    for (const std::int64_t index : {10, 11})
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::Root() /
                                                     engine::PicturePath::File(icon(index))))
            << icon(index);
    // A taken reward is ticked on its dimmed plate; a waiting one is not.
    EXPECT_FALSE(driver.IsVisible(Row(10, "Btn_Asset/Img_ReceivedMask2/Tick")));
    EXPECT_TRUE(driver.IsVisible(Row(11, "Btn_Asset/Img_ReceivedMask2/Tick")));
}

// Receiving a mail without body pays it and hides its row; an ad-locked mail opens after its ad.
TEST_F(UPostUITest, ReceiveOneAndUnlockByTheAd)
{
    StartAds();
    Mail(10, false, false, true);
    Mail(11, true, false, true);
    OpenTab();
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(Row(10, "Btn_Default")));
    EXPECT_EQ(Save().Gem(), gems + 1000);
    EXPECT_EQ(sounds.played.back(), 10004);
    EXPECT_FALSE(driver.IsVisible(Tab("Scroll View/Viewport/Content/PostElement0")));
    ASSERT_TRUE(driver.Click(Tab("Scroll View/Viewport/Content/PostElement1/Btn_Advertisement")));
    Frames(5);
    EXPECT_FALSE(Mailbox().GetMessage(11)->RequireAdvertisement);
    EXPECT_TRUE(driver.IsVisible(Tab("Scroll View/Viewport/Content/PostElement1/Btn_Default")));
}

// Receive all takes every unlocked mail, skips ad-locked ones and sounds once; delete then removes
// the received and reward-less mails and leaves the locked one.
TEST_F(UPostUITest, ReceiveAllSkipsAdLockedMailsAndDeleteRemovesReadOnes)
{
    Mail(10, false, false, true);
    Mail(11, false, true, true);
    Mail(12, true, false, true);
    Mail(13, false, true, false);
    OpenTab();
    const auto gems = Save().Gem();
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Tab("Btn_ReceiveAll")));
    EXPECT_EQ(Save().Gem(), gems + 1000 + 1100);
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 10004), 1);
    EXPECT_EQ(Mailbox().GetMessage(10), nullptr);
    EXPECT_TRUE(Mailbox().GetMessage(11)->IsReceived);
    EXPECT_FALSE(Mailbox().GetMessage(12)->IsReceived);
    ASSERT_TRUE(driver.Click(Tab("Btn_Delete")));
    EXPECT_EQ(Mailbox().GetMessage(11), nullptr);
    EXPECT_EQ(Mailbox().GetMessage(13), nullptr);
    ASSERT_NE(Mailbox().GetMessage(12), nullptr);
    EXPECT_TRUE(driver.IsVisible(Tab("Scroll View/Viewport/Content/PostElement2/Btn_Advertisement")));
    EXPECT_FALSE(driver.IsVisible(Tab("Scroll View/Viewport/Content/PostElement1")));
}

// A mail with a body is read in its layer, which shows every reward and takes them there.
TEST_F(UPostUITest, TheReadLayerShowsEveryRewardAndReceivesThem)
{
    CloudMessage mail = Mail(10, false, true, true);
    Mailbox().RemoveMessage(10);
    mail.RewardIndex = std::vector<std::int64_t>{kGem, kGem, kGem};
    mail.RewardAmount = std::vector<std::int64_t>{1, 2, 3};
    Mailbox().AddCloudMessage(mail);
    OpenTab();
    ASSERT_TRUE(driver.Click(Row(10, "Btn_Read")));
    const std::string layer = Tab("ReadLayer/Panel/");
    EXPECT_EQ(driver.Text(layer + "Text_Message"), "A gift to celebrate the update.");
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(driver.IsVisible(layer + fmt::format("AssetLayer/Btn_Asset{}", k)), k < 3) << k;
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(layer + "Btn_Receive"));
    EXPECT_EQ(Save().Gem(), gems + 6);
    EXPECT_EQ(driver.Text(layer + "Btn_Receive/Text"), "Done");
    EXPECT_FALSE(driver.IsInteractable(layer + "Btn_Receive"));
    EXPECT_TRUE(driver.IsVisible(layer + "AssetLayer/Btn_Asset0/Img_ReceivedMask"));
}

// A large reward sends a few icons flying, not one per unit: taking ten thousand keys (the most a
// mail may hold) keeps the frame short and the icons few.
class UPostUIIconsTest : public UPostUITest
{
protected:
    // The flying icons reached as the window reaches them.
    UPostUIIconsTest()
    {
        PlayerContext context;
        context.ResultView = &results;
        context.CoinEffect = &hud;
        NewPlayer(context);
    }
    HudLink hud;
};

TEST_F(UPostUIIconsTest, ALargeRewardSendsAFewIconsFlying)
{
    CloudMessage mail = Mail(10, false, false, true);
    Mailbox().RemoveMessage(10);
    mail.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::BossRushKey),
                                                 static_cast<std::int64_t>(eAssetType::Voidness)};
    mail.RewardAmount = std::vector<std::int64_t>{10000, 10000};
    Mailbox().AddCloudMessage(mail);
    OpenTab();
    const auto keys = Save().BossRushKeyCount();
    ASSERT_TRUE(driver.Click(Row(10, "Btn_Default")));
    EXPECT_EQ(Save().BossRushKeyCount(), keys + 10000);
    const UCoinEffectUI& coins = *HudLink::CoinEffect();
    EXPECT_EQ(coins.InFlight(eAssetType::BossRushKey),
              static_cast<std::size_t>(UCoinEffectUI::kMaxIconsPerGrant));
    EXPECT_EQ(coins.InFlight(eAssetType::Voidness),
              static_cast<std::size_t>(UCoinEffectUI::kMaxIconsPerGrant));
}

// A mail that went while its read layer was open (it expired) paid nothing: the layer closes
// rather than show it claimed.
TEST_F(UPostUITest, AMailGoneWhileItIsReadIsNotShownClaimed)
{
    Mail(10, false, true, true);
    OpenTab();
    ASSERT_TRUE(driver.Click(Row(10, "Btn_Read")));
    const std::string layer = Tab("ReadLayer/Panel/");
    ASSERT_TRUE(driver.IsVisible(layer + "Btn_Receive"));
    Later(25h);
    Mailbox().RemoveInvalidMessage();
    const auto gems = Save().Gem();
    ASSERT_TRUE(driver.Click(layer + "Btn_Receive"));
    EXPECT_EQ(Save().Gem(), gems);
    EXPECT_NE(driver.Text(layer + "Btn_Receive/Text"), "Done");
    EXPECT_FALSE(driver.IsVisible(layer + "Btn_Receive"));
}

} // namespace
