#include "FlowWorld.h"
#include "player/SnapshotDocument.h"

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
        run = std::make_unique<FlowRun>(folder.Path(), config);
        run->NewGuest();
        guest = run->Network().UserID();
        Player::Data().SetGold(300.0);
    }
    // The account's own save from an earlier device, made through the account's sign-in.
    void GiveTheAccountASave(double gold)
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
        run->store->AdminSet("User", account, {{"Gold", gold}}, error);
        run->auth->SwitchTo({guest, {}});
        ASSERT_TRUE(done);
    }
    void Link(std::optional<eLinkChoice> choice)
    {
        bool asked = false;
        run->Network().StartCoroutine(run->Network().LinkAccount([&] { asked = true; }));
        run->FramesUntil([&] { return asked || !run->Network().IsLinking(); });
        EXPECT_EQ(asked, choice.has_value());
        if (choice)
            run->Network().ChooseLink(*choice);
        ASSERT_TRUE(run->FramesUntil([&] { return !run->Network().IsLinking(); }));
        run->Frames(2);
    }

    testing_support::TempDir folder;
    std::unique_ptr<FlowRun> run;
    std::string guest;
    std::string account;
};

TEST_F(AccountLinkTest, AnAccountWithoutASaveTakesTheCurrentOneAndTheGuestSaveStays)
{
    Start();
    const Json guestSave = run->Stored(guest);
    Link(std::nullopt);
    EXPECT_NE(run->Network().UserID(), guest);
    EXPECT_TRUE(run->Network().HasProvider(eSignProvider::Google));
    EXPECT_EQ(StoredGold(run->Stored(run->Network().UserID())), 300.0);
    EXPECT_EQ(run->Stored(guest), guestSave);
    EXPECT_EQ(run->toasts.shown, std::vector<std::string>{"계정 연결 성공!"});
    EXPECT_FALSE(run->Network().IgnoreCommit);
}

TEST_F(AccountLinkTest, KeepingTheCurrentSaveOverwritesTheAccountsSave)
{
    Start();
    GiveTheAccountASave(5.0);
    Link(eLinkChoice::KeepCurrent);
    EXPECT_EQ(run->Network().UserID(), account);
    EXPECT_EQ(StoredGold(run->Stored(account)), 300.0);
    EXPECT_EQ(run->quits, 0);
}

TEST_F(AccountLinkTest, LoadingTheOtherSaveQuitsWithoutWritingAnything)
{
    Start();
    GiveTheAccountASave(5.0);
    const Json guestSave = run->Stored(guest);
    Link(eLinkChoice::LoadOther);
    EXPECT_EQ(run->quits, 1);
    EXPECT_EQ(StoredGold(run->Stored(account)), 5.0);
    EXPECT_EQ(run->Stored(guest), guestSave);
    run->Network().UploadDatabase();
    run->Frames(2);
    EXPECT_EQ(StoredGold(run->Stored(account)), 5.0);
}

TEST_F(AccountLinkTest, CancellingRestoresTheGuestAndItsCommits)
{
    Start();
    GiveTheAccountASave(5.0);
    Link(eLinkChoice::Cancel);
    EXPECT_EQ(run->Network().UserID(), guest);
    EXPECT_EQ(run->auth->CurrentUser()->Uid, guest);
    EXPECT_FALSE(run->Network().IgnoreCommit);
    run->Network().UploadDatabase();
    run->Frames(2);
    EXPECT_EQ(StoredGold(run->Stored(guest)), 300.0);
    EXPECT_EQ(StoredGold(run->Stored(account)), 5.0);
}

TEST_F(AccountLinkTest, AFailedOrSilentSignInLeavesTheGuestPlayingWithCommits)
{
    using Outcome = services::ServiceConfig::GameServices::Outcome;
    for (const Outcome outcome : {Outcome::Failure, Outcome::NoAnswer})
    {
        services::ServiceConfig config;
        config.gameServices.outcome = outcome;
        run.reset();
        Start(config);
        Link(std::nullopt);
        EXPECT_EQ(run->quits, 0);
        EXPECT_EQ(run->Network().UserID(), guest);
        EXPECT_FALSE(run->Network().IgnoreCommit);
        run->Network().UploadDatabase();
        run->Frames(2);
        EXPECT_EQ(StoredGold(run->Stored(guest)), 300.0);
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
    Link(std::nullopt);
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
