#include "FlowWorld.h"
#include "data/LocalizingManager.h"
#include "player/PlayerCoupon.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotDocument.h"

#include <optional>

namespace
{

using flow_test::FlowRun;
using Json = services::DocumentStore::Json;

double StoredGold(const Json& document)
{
    return document.is_object() && document.contains("Gold") ? document["Gold"].get<double>() : -1.0;
}

// A guest playing, about to link to the game-services account.
class AccountLinkTest : public ::testing::Test
{
protected:
    void Start(services::ServiceConfig config = {})
    {
        run = std::make_unique<FlowRun>(dir.empty() ? folder.Path() : dir, config);
        run->NewGuest();
        guest = run->Network().UserID();
        Player::Data().SetGold(300.0);
        // The guest's last commit holds the 300.
        run->Network().ForceCommitData(nullptr);
        run->Frames(2);
    }
    // The account's own user from an earlier device, made through the account's sign-in, with a
    // save holding `gold` or none.
    void GiveTheAccountAUser(std::optional<double> gold)
    {
        bool done = false;
        run->games->SignIn([&](bool) { done = true; });
        run->Frames(1);
        const std::string token = run->games->IdToken();
        run->games->SignOut();
        run->auth->SignInWithGameServicesToken(token,
                                               [&](services::AuthService::Status, const std::string&) {});
        run->Frames(1);
        account = run->auth->CurrentUser()->Uid;
        std::string error;
        if (gold)
            run->store->AdminSet("User", account, {{"Gold", *gold}}, error);
        run->auth->SwitchTo({guest, {}});
        ASSERT_TRUE(done);
    }
    // Starts the link; answers the choice with `choice` when it is asked.
    void Link(std::optional<eLinkChoice> choice, bool expectAsked)
    {
        bool asked = false;
        ASSERT_TRUE(run->Network().StartLink([&] { asked = true; }));
        run->FramesUntil([&] { return asked || !run->Network().IsLinking(); });
        EXPECT_EQ(asked, expectAsked);
        if (asked && choice)
            run->Network().ChooseLink(*choice);
        ASSERT_TRUE(run->FramesUntil([&] { return !run->Network().IsLinking(); }));
        run->Frames(2);
    }
    // The gold of an upload made after the link: where it lands tells who is committing.
    void UploadGold(double gold)
    {
        Player::Data().SetGold(gold);
        run->Network().UploadDatabase();
        run->Frames(2);
    }

    testing_support::TempDir folder;
    // The data folder of the run (the test's folder unless a case sets its own).
    std::filesystem::path dir;
    std::unique_ptr<FlowRun> run;
    std::string guest;
    std::string account;
};

TEST_F(AccountLinkTest, AnAccountNewToTheGameIsTiedToTheGuestWhoseUidAndSaveStay)
{
    Start();
    Link(std::nullopt, false);
    EXPECT_EQ(run->Network().UserID(), guest);
    EXPECT_TRUE(run->Network().HasProvider(eSignProvider::Google));
    EXPECT_EQ(run->toasts.shown,
              std::vector<std::string>{LocalizingManager::GetLocalizing(NetworkManager::kLinkedKey)});
    EXPECT_FALSE(run->Network().IgnoreCommit);
    UploadGold(400.0);
    EXPECT_EQ(StoredGold(run->Stored(guest)), 400.0);
    // The next start is the same user, now tied: the link survives a restart.
    run.reset();
    FlowRun again(folder.Path());
    EXPECT_EQ(again.auth->CurrentUser()->Uid, guest);
    EXPECT_EQ(again.auth->CurrentUser()->Providers, std::vector<std::string>{"google.com"});
}

// The account belongs to another user: what its save's read gives and what the player chooses
// decide which document is written, whether the app quits, and who the later uploads go to.
TEST_F(AccountLinkTest, ReadResultAndChoiceDecideWhatIsWrittenAndUploadsAlwaysResume)
{
    using Fail = services::ServiceConfig::Injection::Fail;
    enum class Read
    {
        Found,
        Missing,
        Faulted,
        Canceled,
    };
    enum class Who
    {
        Guest,
        Account,
        Nobody,
    };
    struct Case
    {
        Read read;
        std::optional<eLinkChoice> choice;
        bool asked;
        // The account's stored gold after the link (-1: no save).
        double accountGold;
        int quits;
        Who current;
        // Whose document an upload after the link reaches.
        Who uploadsTo;
    };
    const Case cases[] = {
        {Read::Found, eLinkChoice::KeepCurrent, true, 300.0, 0, Who::Account, Who::Account},
        {Read::Found, eLinkChoice::LoadOther, true, 5.0, 1, Who::Account, Who::Nobody},
        {Read::Found, eLinkChoice::Cancel, true, 5.0, 0, Who::Guest, Who::Guest},
        {Read::Missing, std::nullopt, false, 300.0, 0, Who::Account, Who::Account},
        {Read::Faulted, std::nullopt, false, 5.0, 0, Who::Guest, Who::Guest},
        {Read::Canceled, std::nullopt, false, 5.0, 0, Who::Guest, Who::Guest},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "read " << static_cast<int>(c.read) << ", choice "
                                          << (c.choice ? static_cast<int>(*c.choice) : -1));
        run.reset();
        dir = folder.Path() / std::to_string(n++);
        std::filesystem::create_directories(dir);
        Start();
        GiveTheAccountAUser(c.read == Read::Missing ? std::nullopt : std::optional<double>(5.0));
        services::ServiceConfig::Store injections;
        injections.get.fail = c.read == Read::Faulted    ? Fail::Faulted
                              : c.read == Read::Canceled ? Fail::Canceled
                                                         : Fail::None;
        run->SetStoreInjections(injections);
        Link(c.choice, c.asked);
        run->SetStoreInjections({});
        EXPECT_EQ(StoredGold(run->Stored(account)), c.accountGold);
        EXPECT_EQ(StoredGold(run->Stored(guest)), 300.0) << "the guest's save is never written over";
        EXPECT_EQ(run->quits, c.quits);
        EXPECT_FALSE(run->Network().IgnoreCommit);
        EXPECT_EQ(run->Network().UserID(), c.current == Who::Guest ? guest : account);
        UploadGold(777.0);
        EXPECT_EQ(StoredGold(run->Stored(guest)) == 777.0, c.uploadsTo == Who::Guest);
        EXPECT_EQ(StoredGold(run->Stored(account)) == 777.0, c.uploadsTo == Who::Account);
    }
}

TEST_F(AccountLinkTest, AWriteOverTheAccountsSaveThatFailsChangesNothing)
{
    Start();
    GiveTheAccountAUser(5.0);
    services::ServiceConfig::Store injections;
    injections.set.fail = services::ServiceConfig::Injection::Fail::Faulted;
    injections.set.failCalls = 1;
    run->SetStoreInjections(injections);
    Link(eLinkChoice::KeepCurrent, true);
    EXPECT_EQ(run->Network().UserID(), guest);
    EXPECT_EQ(StoredGold(run->Stored(account)), 5.0);
    EXPECT_FALSE(run->Network().HasProvider(eSignProvider::Google));
    EXPECT_EQ(run->toasts.shown,
              std::vector<std::string>{LocalizingManager::GetLocalizing(NetworkManager::kLinkFailedKey)});
    UploadGold(500.0);
    EXPECT_EQ(StoredGold(run->Stored(guest)), 500.0);
}

// The game ends while the choice is open: the next start is the guest with its last commit.
TEST_F(AccountLinkTest, AKillDuringTheChoiceLosesNothingTheLastCommitHeld)
{
    Start();
    GiveTheAccountAUser(5.0);
    bool asked = false;
    ASSERT_TRUE(run->Network().StartLink([&] { asked = true; }));
    ASSERT_TRUE(run->FramesUntil([&] { return asked; }));
    Player::Data().SetGold(900.0);
    run->Network().UploadDatabase();
    run->Frames(2);
    run.reset();

    FlowRun again(folder.Path());
    again.Load();
    EXPECT_EQ(again.Network().UserID(), guest);
    EXPECT_EQ(Player::Data().Gold(), 300.0);
    EXPECT_EQ(StoredGold(again.Stored(account)), 5.0);
}

TEST_F(AccountLinkTest, OneLinkAtATimeAndATiedAccountLinksNoMore)
{
    Start();
    ASSERT_TRUE(run->Network().StartLink(nullptr));
    EXPECT_FALSE(run->Network().StartLink(nullptr)) << "a second tap while it runs";
    ASSERT_TRUE(run->FramesUntil([&] { return !run->Network().IsLinking(); }));
    EXPECT_FALSE(run->Network().StartLink(nullptr)) << "already tied";
}

TEST_F(AccountLinkTest, AFailedOrSilentSignInLeavesTheGuestPlayingWithCommitsAndANotice)
{
    using Outcome = services::ServiceConfig::GameServices::Outcome;
    for (const Outcome outcome : {Outcome::Failure, Outcome::NoAnswer})
    {
        services::ServiceConfig config;
        config.gameServices.outcome = outcome;
        run.reset();
        Start(config);
        Link(std::nullopt, false);
        EXPECT_EQ(run->quits, 0);
        EXPECT_EQ(run->Network().UserID(), guest);
        EXPECT_FALSE(run->Network().IgnoreCommit);
        EXPECT_EQ(run->toasts.shown, std::vector<std::string>{LocalizingManager::GetLocalizing(
                                         NetworkManager::kLinkCancelledKey)});
        UploadGold(450.0);
        EXPECT_EQ(StoredGold(run->Stored(guest)), 450.0);
    }
}

} // namespace

namespace
{

// Tokens and e-mail addresses never reach the log, nor user ids outside debug builds.
TEST_F(AccountLinkTest, SigningInLogsNoTokenNoMailAndInReleaseNoUserId)
{
    std::vector<std::string> log;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view m) { log.emplace_back(m); });
    Start();
    Link(std::nullopt, false);
    engine::Log::SetSink(std::move(previous));
    ASSERT_FALSE(log.empty());
    run->games->SignIn([](bool) {});
    run->Frames(1);
    const std::string token = run->games->IdToken();
    const std::string payload = token.substr(0, token.find('.'));
    for (const std::string& line : log)
    {
        EXPECT_EQ(line.find(payload.substr(0, 16)), std::string::npos) << line;
        EXPECT_EQ(line.find("player@localhost"), std::string::npos) << line;
#ifdef NDEBUG
        EXPECT_EQ(line.find(guest), std::string::npos) << line;
        EXPECT_EQ(line.find(run->Network().UserID()), std::string::npos) << line;
#endif
    }
}

} // namespace

namespace
{

using flow_test::FlowRun;

std::int64_t Count(FlowRun& run, const std::string& sql)
{
    auto stmt = run.db->Prepare(sql);
    return stmt.Step() ? stmt.Int(0) : -1;
}

// A payment of `product` made and acknowledged by `uid` on another device.
void PaidEarlier(FlowRun& run, const std::string& uid, const std::string& product)
{
    std::string transaction;
    run.payments->Purchase(
        uid, product,
        [&](services::PaymentProvider::Status, const services::PaymentProvider::Transaction& t)
        { transaction = t.TransactionId; });
    run.Frames(1);
    ASSERT_TRUE(run.payments->Acknowledge(transaction));
}

// While the link waits on the choice, nothing can be bought or claimed: the purchase is answered
// as not paid, charges nobody and is not left under way. Once the choice is answered, a purchase
// belongs to the player whose save plays.
TEST_F(AccountLinkTest, NothingIsBoughtOrClaimedWhileTheChoiceWaits)
{
    Start();
    GiveTheAccountAUser(5.0);
    bool asked = false;
    ASSERT_TRUE(run->Network().StartLink([&] { asked = true; }));
    ASSERT_TRUE(run->FramesUntil([&] { return asked; }));
    PlayerPurchasing& purchasing = Player::SnapshotDataProperty().Purchasing();
    const std::int64_t gems = Player::Data().Gem();
    purchasing.Purchasing("gems_01");
    run->Frames(3);
    EXPECT_FALSE(purchasing.IsPurchasePending("gems_01"));
    EXPECT_EQ(Player::Data().Gem(), gems);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM payments"), 0) << "nobody was charged";
    EXPECT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
              eCouponResult::Unavailable);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM coupon_claims"), 0);
    std::optional<bool> deleted;
    run->Network().DeleteUser([&](bool ok) { deleted = ok; });
    EXPECT_EQ(deleted, std::optional<bool>(false)) << "no deletion while the account changes";
    EXPECT_FALSE(run->Network().StartLink(nullptr)) << "nor a second link";

    run->Network().ChooseLink(eLinkChoice::Cancel);
    ASSERT_TRUE(run->FramesUntil([&] { return !run->Network().IsLinking(); }));
    purchasing.Purchasing("gems_01");
    ASSERT_TRUE(run->FramesUntil([&] { return Player::Data().Gem() > gems; }));
    run->Frames(3);
    EXPECT_EQ(run->payments->Owned(guest), std::vector<std::string>{"gems_01"});
    EXPECT_EQ(run->payments->Owned(account), std::vector<std::string>{});
    EXPECT_EQ(run->Stored(guest)["Gem"].get<std::int64_t>(), Player::Data().Gem());
    EXPECT_EQ(StoredGold(run->Stored(account)), 5.0) << "the account's save is untouched";
}

// What the guest bought for good goes with the player whichever save it keeps: the account the
// game goes on with owns it from then on, with what the account bought earlier, and the
// first-purchase gift can still be taken. A coupon the guest redeemed stays redeemed.
TEST_F(AccountLinkTest, OneTimePurchasesGoWithThePlayerWhicheverSaveItKeeps)
{
    int n = 0;
    for (const eLinkChoice choice : {eLinkChoice::KeepCurrent, eLinkChoice::LoadOther})
    {
        SCOPED_TRACE(choice == eLinkChoice::KeepCurrent ? "keep this save" : "load the other");
        run.reset();
        dir = folder.Path() / std::to_string(n++);
        std::filesystem::create_directories(dir);
        Start();
        GiveTheAccountAUser(5.0);
        PaidEarlier(*run, account, "autoblesspackage_01");
        Player::SnapshotDataProperty().Purchasing().Purchasing("adfreepass_01");
        ASSERT_TRUE(run->FramesUntil([] { return Player::Data().IsAdvertisementPass(); }));
        ASSERT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
                  eCouponResult::Possible);
        run->Frames(3);
        Link(choice, true);
        ASSERT_EQ(run->quits, choice == eLinkChoice::LoadOther ? 1 : 0);

        run.reset();
        FlowRun again(dir);
        again.Load();
        ASSERT_TRUE(again.Network().IsLoad);
        again.Frames(2);
        EXPECT_EQ(again.Network().UserID(), account);
        PlayerPurchasing& purchasing = Player::SnapshotDataProperty().Purchasing();
        for (const char* product : {"adfreepass_01", "autoblesspackage_01"})
        {
            EXPECT_EQ(Player::Data().PurchasingState()[product], 1) << product;
            EXPECT_FALSE(purchasing.IsPossiblePurchasing(product)) << product << " is not offered again";
        }
        EXPECT_TRUE(Player::Data().IsAdvertisementPass());
        EXPECT_TRUE(Player::Data().AutoBless());
        EXPECT_TRUE(purchasing.TakeFirstPurchasingGift(1)) << "the gift of a paid purchase";
        Player::Data().UsedCoupon().clear();
        EXPECT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
                  eCouponResult::Used);
    }
}

// Deleting the account after a "keep this save" link deletes every document, account and coupon
// claim of the player, the guest's among them; a paid purchase stays only as a record of the sale
// naming nobody.
TEST_F(AccountLinkTest, DeletingTheAccountAfterALinkLeavesNothingOfThePlayer)
{
    Start();
    GiveTheAccountAUser(5.0);
    ASSERT_EQ(Player::SnapshotDataProperty().PlayerCoupon().SubmitCouponCode("HELLOHERO"),
              eCouponResult::Possible);
    Player::SnapshotDataProperty().Purchasing().Purchasing("gems_01");
    run->Frames(3);
    ASSERT_EQ(run->payments->Owned(guest), std::vector<std::string>{"gems_01"});
    Link(eLinkChoice::KeepCurrent, true);
    ASSERT_EQ(run->Network().UserID(), account);
    ASSERT_EQ(run->payments->Owned(account), std::vector<std::string>{"gems_01"});
    bool deleted = false;
    run->Network().DeleteUser([&](bool ok) { deleted = ok; });
    ASSERT_TRUE(run->FramesUntil([&] { return deleted; }));
    run->store->Flush();
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM documents WHERE collection = 'User'"), 0);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM accounts"), 0);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM coupon_claims"), 0);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM account_moves"), 0);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM payments WHERE uid != ''"), 0);
    EXPECT_EQ(Count(*run, "SELECT count(*) FROM payments WHERE uid = '' AND product = 'gems_01'"), 1);
}

} // namespace
