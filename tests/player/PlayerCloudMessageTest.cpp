/*
 * Takes the mailbox through day changes, expiry, claims, ads and a load. A mail exists twice, as
 * an object in the mailbox and as text in the save's PrivateMessageDic under its index, so the
 * tests compare the two after a change. The day change fills indexes 1 to 3 anew, a claim pays the
 * rewards and removes or marks the mail, and an expired mail leaves both places.
 * OnChangedMessageEvent names the index of a changed mail. All dates are measured against the
 * world's clock, so it is set before the step that depends on it.
 */
#include "player/PlayerCloudMessage.h"

#include "PlayerWorld.h"
#include "SnapshotSamples.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::HubWorld;
using snapshot_samples::Utc;

// Mails hold their reward types as plain integers, so the enum value is converted once here.
constexpr std::int64_t Gem = static_cast<std::int64_t>(eAssetType::Gem);

// A player whose mailbox starts with the day's game mails, on a Tuesday morning.
class Mailbox : public ::testing::Test
{
protected:
    // The clock comes first because making the player runs the day change, which dates the mails.
    // The handler comes last, so the three mails of the set-up are not in the list of changes.
    Mailbox()
    {
        world.SetNow(Utc(2024, 3, 5, 9));
        world.NewPlayer();
        Mail().OnChangedMessageEvent.Add([this](std::int64_t index) { changed.push_back(index); });
    }
    PlayerCloudMessage& Mail() { return Player::SnapshotDataProperty().CloudMessage(); }
    SnapshotData& Data() { return world.Data(); }
    // Builds a mail that is within its dates on the fixture's Tuesday. Types and amounts belong
    // together by position, and their lengths are taken as given, so a test can also build a mail
    // whose lists do not match.
    static CloudMessage PublicMail(std::int64_t index, std::int64_t body, std::vector<std::int64_t> types,
                                   std::vector<std::int64_t> amounts)
    {
        CloudMessage mail;
        mail.Index = index;
        mail.RegistDate = Utc(2024, 3, 1);
        mail.ValidDate = Utc(2024, 3, 20);
        mail.Title = 900;
        mail.Message = body;
        mail.RewardIndex = std::move(types);
        mail.RewardAmount = std::move(amounts);
        return mail;
    }

    HubWorld world;
    std::vector<std::int64_t> changed;
};

TEST_F(Mailbox, TheDayChangeBringsTheThreeDailyMails)
{
    const auto& box = Mail().GetMessageDictionary();
    ASSERT_EQ(box.size(), 3u);
    const CloudMessage& gems = *Mail().GetMessage(1);
    EXPECT_EQ(gems.Title, 136);
    EXPECT_EQ(*gems.RewardIndex, std::vector<std::int64_t>{Gem});
    EXPECT_EQ(*gems.RewardAmount, std::vector<std::int64_t>{3500});
    // Although the clock stands at nine, the mail is dated from midnight to midnight.
    EXPECT_EQ(gems.RegistDate, Utc(2024, 3, 5));
    EXPECT_EQ(gems.ValidDate, Utc(2024, 3, 6));
    EXPECT_FALSE(gems.RequireAdvertisement);

    const CloudMessage& adGems = *Mail().GetMessage(2);
    EXPECT_EQ(adGems.Title, 544);
    EXPECT_EQ(*adGems.RewardAmount, std::vector<std::int64_t>{2000});
    EXPECT_TRUE(adGems.RequireAdvertisement);

    // Tuesday's key is the boss rush's, and only until noon.
    const CloudMessage& keys = *Mail().GetMessage(3);
    EXPECT_EQ(keys.Title, 543);
    EXPECT_EQ(*keys.RewardIndex,
              std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::BossRushKey)});
    EXPECT_EQ(*keys.RewardAmount, std::vector<std::int64_t>{2});
    EXPECT_EQ(keys.ValidDate, Utc(2024, 3, 5, 12));

    // Each is saved in its string form under its index.
    for (const auto& [index, mail] : box)
        EXPECT_EQ(Data().PrivateMessageDic().at(std::to_string(index)), mail.ParseString());
}

TEST_F(Mailbox, WeekendGemsAndTheKeyOfEachWeekday)
{
    // The index is the weekday counted from Sunday as 0, so entry 2 is Tuesday's boss rush key and
    // entry 6 Saturday's.
    const eAssetType keys[] = {
        eAssetType::GoldDungeonKey, eAssetType::GoldDungeonKey, eAssetType::BossRushKey, eAssetType::SBDKey,
        eAssetType::TownOffenseKey, eAssetType::GoldDungeonKey, eAssetType::SBDKey};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(PlayerCloudMessage::GetRewardIndex(day), keys[day]) << day;
    // A day outside 0 to 6 falls back to gems, with one warning for each such call.
    EXPECT_EQ(PlayerCloudMessage::GetRewardIndex(7), eAssetType::Gem);
    EXPECT_EQ(PlayerCloudMessage::GetRewardIndex(-1), eAssetType::Gem);
    EXPECT_EQ(world.warnings.size(), 2u);

    world.SetNow(Utc(2024, 3, 9, 1)); // Saturday
    Mail().DailyChanged();
    // A weekend day has its own title and 6000 gems in place of the 3500 of a weekday.
    EXPECT_EQ(Mail().GetMessage(1)->Title, 140);
    EXPECT_EQ(*Mail().GetMessage(1)->RewardAmount, std::vector<std::int64_t>{6000});
    EXPECT_EQ(*Mail().GetMessage(3)->RewardIndex,
              std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::SBDKey)});
}

TEST_F(Mailbox, TheKeyMailIsGoneAtNoon)
{
    // The end date itself no longer counts: at 11:59:59 the mail is still there, and at exactly
    // 12:00 it is gone.
    world.SetNow(Utc(2024, 3, 5, 11, 59, 59));
    EXPECT_NE(Mail().GetMessage(3), nullptr);
    EXPECT_EQ(Mail().GetMessageDictionary().size(), 3u);

    world.SetNow(Utc(2024, 3, 5, 12));
    EXPECT_EQ(Mail().GetMessageDictionary().size(), 2u);
    EXPECT_EQ(Mail().GetMessage(3), nullptr);
    // Expiry has to clear the saved text too, since a load builds the mailbox from it. The change
    // is reported once, even though the mailbox is read several times.
    EXPECT_FALSE(Data().PrivateMessageDic().contains("3"));
    EXPECT_EQ(changed, std::vector<std::int64_t>{3});
}

TEST_F(Mailbox, AMailWithoutBodyGoesWhenTakenOneWithABodyStaysReceived)
{
    const std::int64_t gems = Data().Gem();
    Mail().ReceiveMessageReward(1);
    EXPECT_EQ(Data().Gem(), gems + 3500);
    EXPECT_EQ(Mail().GetMessage(1), nullptr);
    EXPECT_FALSE(Data().PrivateMessageDic().contains("1"));
    // The mail is gone by now, so a second claim finds nothing and pays nothing.
    Mail().ReceiveMessageReward(1);
    EXPECT_EQ(Data().Gem(), gems + 3500);

    // This brings mail 4, which has a body and 3000 gems; with the 3500 from before that makes the
    // 6500 below.
    Mail().UpdateChanged();
    ASSERT_NE(Mail().GetMessage(4), nullptr);
    EXPECT_EQ(Mail().GetMessage(4)->Message, 9916);
    changed.clear();
    Mail().ReceiveMessageReward(4);
    EXPECT_EQ(Data().Gem(), gems + 6500);
    ASSERT_NE(Mail().GetMessage(4), nullptr);
    EXPECT_TRUE(Mail().GetMessage(4)->IsReceived);
    // The saved text must be rewritten with the claim, because the next load rebuilds the mail
    // from that text.
    EXPECT_EQ(Data().PrivateMessageDic().at("4"), Mail().GetMessage(4)->ParseString());
    EXPECT_EQ(changed, std::vector<std::int64_t>{4});

    // Taken twice grants once.
    Mail().ReceiveMessageReward(4);
    EXPECT_EQ(Data().Gem(), gems + 6500);

    // Deleting read mail takes the received one and the mails without rewards.
    Mail().AddCloudMessage(PublicMail(100, 5, {}, {}));
    Mail().AddCloudMessage(PublicMail(101, 5, {Gem}, {10}));
    // Mail 101 still holds its reward and mail 2 still waits for its ad, so neither counts as read
    // and both must stay.
    Mail().RemoveReadedMessage();
    EXPECT_EQ(Mail().GetMessage(4), nullptr);
    EXPECT_EQ(Mail().GetMessage(100), nullptr);
    EXPECT_NE(Mail().GetMessage(101), nullptr);
    EXPECT_NE(Mail().GetMessage(2), nullptr);
}

TEST_F(Mailbox, ASecondDayChangeReplacesTheUntakenDailyMails)
{
    world.SetNow(Utc(2024, 3, 6, 8));
    changed.clear();
    // The day change goes through the owner here and must reach the mailbox from there.
    Player::SnapshotDataProperty().OnDayChanged();
    // One event per index shows that each mail is replaced in place, not reported once as removed
    // and again as added.
    EXPECT_EQ(changed, (std::vector<std::int64_t>{1, 2, 3}));
    ASSERT_EQ(Mail().GetMessageDictionary().size(), 3u);
    EXPECT_EQ(Mail().GetMessage(1)->ValidDate, Utc(2024, 3, 7));
    EXPECT_EQ(*Mail().GetMessage(3)->RewardIndex,
              std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::SBDKey)});
    EXPECT_EQ(Data().PrivateMessageDic().size(), 3u);
}

TEST_F(Mailbox, AnAdLockedMailKeepsTheBadgeOffUntilItsAdIsWatched)
{
    EXPECT_FALSE(Mail().OnlyAdvertisementsExists()) << "mail 1 can be taken at once";
    // With 1 and 3 taken, only mail 2 behind its ad is left, which turns the answer to true.
    Mail().ReceiveMessageReward(1);
    Mail().ReceiveMessageReward(3);
    EXPECT_TRUE(Mail().OnlyAdvertisementsExists());
    // A mail behind an ad still counts as receivable here; the two queries answer different
    // questions.
    EXPECT_TRUE(Mail().IsThereReceivableItem());

    changed.clear();
    // Watching the ad only lifts the lock, in the mailbox and in the saved text. The reward still
    // needs its own claim.
    Mail().ReadAdvertisementMessage(2);
    EXPECT_FALSE(Mail().GetMessage(2)->RequireAdvertisement);
    EXPECT_EQ(Data().PrivateMessageDic().at("2"), Mail().GetMessage(2)->ParseString());
    EXPECT_EQ(changed, std::vector<std::int64_t>{2});
    EXPECT_FALSE(Mail().OnlyAdvertisementsExists());

    Mail().ReceiveMessageReward(2);
    // With no mail left, no mail without an ad is left either, so the answer is true. Only the
    // second query tells an empty mailbox from one full of ad mails.
    EXPECT_TRUE(Mail().OnlyAdvertisementsExists()) << "also true for an empty mailbox";
    EXPECT_FALSE(Mail().IsThereReceivableItem());
}

TEST_F(Mailbox, PublicMailIsAddedOnceAndAMismatchedOneIsNotPaidHalf)
{
    Mail().AddCloudMessage(PublicMail(100, 0, {Gem, static_cast<std::int64_t>(eAssetType::SBDKey)}, {50, 1}));
    CloudMessage again = PublicMail(100, 0, {Gem}, {99999});
    // Index 100 is already in the mailbox, so the copy with other amounts is dropped and the first
    // one stays as it was.
    Mail().AddCloudMessage(again);
    EXPECT_EQ(*Mail().GetMessage(100)->RewardAmount, (std::vector<std::int64_t>{50, 1}));

    const std::int64_t gems = Data().Gem();
    const std::int64_t keys = Data().SBDKeyCount();
    Mail().ReceiveMessageReward(100);
    EXPECT_EQ(Data().Gem(), gems + 50);
    EXPECT_EQ(Data().SBDKeyCount(), keys + 1);

    // Two types but one amount. The lists are compared before anything is paid, so not even the
    // first pair is granted; the mail stays and one warning is written.
    Mail().AddCloudMessage(PublicMail(102, 0, {Gem, Gem}, {50}));
    Mail().ReceiveMessageReward(102);
    EXPECT_EQ(Data().Gem(), gems + 50);
    EXPECT_NE(Mail().GetMessage(102), nullptr) << "kept for a corrected copy";
    EXPECT_EQ(world.warnings.size(), 1u);
}

TEST(MailboxLoad, TheSavedMailsComeBackAndYesterdaysDailyMailsAreReplaced)
{
    // The fixture would already have made a player with its daily mails, so this test builds its
    // own world and loads into it.
    HubWorld world;
    world.SetNow(Utc(2024, 3, 5, 9));
    CloudMessage kept;
    kept.Index = 100;
    kept.ValidDate = Utc(2024, 3, 30);
    kept.Title = 900;
    kept.RewardIndex = std::vector<std::int64_t>{Gem};
    kept.RewardAmount = std::vector<std::int64_t>{70};
    CloudMessage yesterday = kept;
    yesterday.Index = 1;
    // The end date is midnight of the current day, so this mail has already expired when the save
    // is loaded.
    yesterday.ValidDate = Utc(2024, 3, 5);
    world.LoadPlayer(
        [&](SnapshotData& data)
        {
            // The last commit lies a day before the clock, which makes the load run the day
            // change.
            data.SetCommitDate(Utc(2024, 3, 4));
            data.PrivateMessageDic().insert_or_assign("1", yesterday.ParseString());
            data.PrivateMessageDic().insert_or_assign("100", kept.ParseString());
            // The date field cannot be read, so this entry must fail without keeping the other
            // mails from loading.
            data.PrivateMessageDic().insert_or_assign("101", "101@@0@@not a date");
        });
    PlayerCloudMessage& mail = Player::SnapshotDataProperty().CloudMessage();
    SnapshotData& data = world.Data();

    ASSERT_NE(mail.GetMessage(100), nullptr);
    EXPECT_EQ(*mail.GetMessage(100)->RewardAmount, std::vector<std::int64_t>{70});
    // The damaged mail stays out of the mailbox but keeps its saved text.
    EXPECT_EQ(mail.GetMessage(101), nullptr);
    EXPECT_EQ(data.PrivateMessageDic().at("101"), "101@@0@@not a date");
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_NE(world.warnings[0].find("\"101\""), std::string::npos) << world.warnings[0];

    // The day change of the load made today's mail 1, in the mailbox and in the save alike.
    ASSERT_NE(mail.GetMessage(1), nullptr);
    // The end date tells the new mail from the saved one, which ended on the 5th. The saved text
    // must be that of the new mail too, so removing the expired one must not take the new one's
    // entry with it.
    EXPECT_EQ(mail.GetMessage(1)->ValidDate, Utc(2024, 3, 6));
    EXPECT_EQ(data.PrivateMessageDic().at("1"), mail.GetMessage(1)->ParseString());
}

} // namespace
