/*
 * Runs the network manager against local services on a real database file and checks what ends up
 * in the stored save. A test usually makes a guest, changes the player's data, asks for an upload
 * and steps frames until the answer has arrived; failures and delays are injected into the
 * services by configuration. A restart is a second run on the same folder, begun after the first
 * has been destroyed, because the manager and the player are shared by the whole process. Times
 * are counted in frames of a sixtieth of a second.
 */
#include "FlowWorld.h"
#include "data/LocalizingManager.h"
#include "player/CloudMessage.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerDailyReward.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotDocument.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <sqlite3.h>

namespace
{

using flow_test::FlowRun;
using Fail = services::ServiceConfig::Injection::Fail;
using Json = services::DocumentStore::Json;

class NetworkManagerTest : public ::testing::Test
{
protected:
    // A guest with its save, made by a run before the test's own; its user id.
    std::string SavedGuest()
    {
        // The run ends with this function, so its services are closed before the test opens its
        // own on the same folder. The id is copied into the result before that happens.
        FlowRun run(folder.Path());
        run.NewGuest();
        return run.Network().UserID();
    }

    testing_support::TempDir folder;
};

// Answers -1 for a missing document or a missing field, a value the tests do not store, so absence
// cannot pass for a real amount.
double StoredGold(const Json& document)
{
    return document.is_object() && document.contains("Gold") ? document["Gold"].get<double>() : -1.0;
}

TEST_F(NetworkManagerTest, ANewGuestIsSavedAndTheNextRunReadsItsGoldBack)
{
    std::string uid;
    {
        FlowRun run(folder.Path());
        run.Network().GenerateAnnoymously();
        // LogIn is seen first, when the user exists, and Connect later, when the first save has
        // been written.
        EXPECT_TRUE(run.FramesUntil([&] { return run.Network().ConnectState == eLoginState::LogIn; }));
        ASSERT_TRUE(run.FramesUntil([&] { return run.Network().ConnectState == eLoginState::Connect; }));
        uid = run.Network().UserID();
        ASSERT_TRUE(run.Stored(uid).is_object()) << "the first whole write";

        Player::Data().SetGold(1234.0);
        run.Network().CommitPlayerData(1.0f);
        // The wait of 1 s is 60 frames. After 59 the upload is still to come; three more cover the
        // deadline and the store's answer.
        run.Frames(59);
        EXPECT_NE(StoredGold(run.Stored(uid)), 1234.0) << "not before its countdown";
        run.Frames(3);
        EXPECT_EQ(StoredGold(run.Stored(uid)), 1234.0);
    }
    // Declared after the first run's block has closed, so it starts from what the files hold and
    // not from memory.
    FlowRun next(folder.Path());
    ASSERT_TRUE(next.Network().IsExistUser());
    EXPECT_EQ(next.Network().UserID(), uid);
    next.Load();
    ASSERT_TRUE(next.Network().IsLoad);
    EXPECT_EQ(Player::Data().Gold(), 1234.0);
}

// Only the earliest deadline counts; a later request never postpones a pending upload.
TEST_F(NetworkManagerTest, CommitRequestsShareOneUploadAtTheEarliestDeadline)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    int uploads = 0;
    // Counts field uploads and leaves out whole writes, which are announced with the flag set.
    auto counting =
        run.Network().OnCommitted.Connect([&](bool whole, const Json&) { uploads += whole ? 0 : 1; });
    Player::Data().SetGold(1.0);
    run.Network().CommitPlayerData(1.5f);
    run.Frames(12); // 0.2 s
    Player::Data().SetGold(2.0);
    run.Network().CommitPlayerData(1.0f);
    // The first request is due at frame 90, the second at 12 + 60 = 72. This reaches frame 70,
    // just before the earlier deadline, and the next four frames pass it.
    run.Frames(58); // 1.17 s after the first call
    EXPECT_EQ(uploads, 0);
    run.Frames(4);
    EXPECT_EQ(uploads, 1);
    // Runs well past frame 90, where the first request would have fired had it kept a deadline of
    // its own.
    run.Frames(120);
    EXPECT_EQ(uploads, 1) << "nothing changed, nothing sent";
    EXPECT_EQ(StoredGold(run.Stored(run.Network().UserID())), 2.0);
}

// The three outcomes of a read: a failed one stops every write, so the good save stays as it was.
TEST_F(NetworkManagerTest, ASaveThatCouldNotBeReadIsNeverWrittenOver)
{
    std::string uid;
    {
        FlowRun run(folder.Path());
        run.NewGuest();
        uid = run.Network().UserID();
        Player::Data().SetGold(500.0);
        run.Network().UploadDatabase();
        // One frame is enough: it waits for the store's thread before it runs, so the write has
        // been answered when the block ends.
        run.Frames(1);
    }
    for (const Fail fail : {Fail::Canceled, Fail::Faulted})
    {
        services::ServiceConfig config;
        // Reads made by the game fail, while the test's own look at the document goes through the
        // admin call and still sees the stored gold.
        config.store.get.fail = fail;
        FlowRun run(folder.Path(), config);
        run.Load();
        EXPECT_EQ(run.Network().ConnectState, eLoginState::Failed);
        EXPECT_FALSE(run.Network().IsLoad);
        EXPECT_TRUE(run.Network().IsCommitStopped());
        Player::Initialize(); // whatever the game does next, it must not reach the document
        Player::Data().SetGold(1.0);
        // Both ways of writing are tried, the whole record and the changed fields, since each must
        // respect the stop.
        run.Network().ForceCommitData(nullptr);
        run.Network().UploadDatabase();
        run.Frames(5);
        EXPECT_EQ(StoredGold(run.Stored(uid)), 500.0);
    }
}

// A read that failed stops the writes; the same save read on a retry lets them go out again.
TEST_F(NetworkManagerTest, ASaveReadOnARetryIsWrittenAgain)
{
    const std::string uid = SavedGuest();
    struct Case
    {
        const char* name;
        services::ServiceConfig::Injection get;
    };
    // The second number is the delay in seconds. The last case does not fail by itself: its answer
    // takes 20 s, and the manager has to give up on it.
    const Case cases[] = {{"faulted", {Fail::Faulted, 0.0}},
                          {"canceled", {Fail::Canceled, 0.0}},
                          {"too late", {Fail::None, 20.0}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        services::ServiceConfig config;
        config.store.get = c.get;
        FlowRun run(folder.Path(), config);
        run.Network().RequestAuthority();
        // 1200 frames are 20 s of game time; the default limit of 600 would end the wait after 10
        // s.
        ASSERT_TRUE(run.FramesUntil([&] { return run.Network().ConnectState == eLoginState::Failed; }, 1200));
        ASSERT_TRUE(run.Network().IsCommitStopped());
        // From here the store answers normally, and the same run tries again without a restart.
        run.SetStoreInjections({});
        run.Load();
        ASSERT_TRUE(run.Network().IsLoad);
        EXPECT_FALSE(run.Network().IsCommitStopped());
        // Built on the loaded gold, so each case expects a value that the case before has not
        // already stored.
        const double gold = Player::Data().Gold() + 7.0;
        Player::Data().SetGold(gold);
        run.Network().UploadDatabase();
        run.Frames(2);
        EXPECT_EQ(StoredGold(run.Stored(uid)), gold);
    }
}

// After a sign-out stopped the writes, a new user's sign-in, guest or game services, makes and
// writes its own save.
TEST_F(NetworkManagerTest, ASignInAfterAStopWritesTheNewUsersSave)
{
    for (const bool gameServices : {false, true})
    {
        SCOPED_TRACE(gameServices ? "game services" : "guest");
        // A folder of its own for each round, so the second sign-in does not meet the users of the
        // first.
        testing_support::TempDir fresh;
        FlowRun run(fresh.Path());
        run.NewGuest();
        // Kept for comparison: the manager may go on reporting the old id for some frames after
        // the sign-out.
        const std::string guest = run.Network().UserID();
        run.Network().SignOut();
        ASSERT_TRUE(run.Network().IsCommitStopped());
        run.Network().ConnectState = eLoginState::Standby;
        if (gameServices)
            run.Network().StartCoroutine(run.Network().PlatformLogIn());
        else
            run.Network().GenerateAnnoymously();
        EXPECT_TRUE(run.FramesUntil(
            [&]
            {
                // The id is compared first, because the old guest's document exists already and
                // would satisfy the second condition at once.
                return run.Network().UserID() != guest && run.Stored(run.Network().UserID()).is_object() &&
                       run.Network().ConnectState == eLoginState::Connect;
            }))
            << "the new save's first write";
        EXPECT_FALSE(run.Network().IsCommitStopped());
    }
}

// A stored save with an unknown key nested 200,000 deep, or one too large to read, takes the path of a
// damaged save at every start: refused with the load notice, never written over, and no start crashes.
TEST_F(NetworkManagerTest, ASaveTooDeepOrTooLargeIsRefusedAtEveryStartAndKeptAsItWas)
{
    // Starts with a comma because it is spliced in behind the last field of a finished document.
    const std::string deep = ",\"Junk\":" + std::string(200'000, '[') + std::string(200'000, ']');
    // The filler alone is as long as the limit, so the document around it is certainly over it.
    const std::string large =
        ",\"Junk\":\"" + std::string(services::DocumentStore::kMaxDocumentBytes, 'x') + "\"";
    for (const std::string* extra : {&deep, &large})
    {
        testing_support::TempDir data;
        std::string uid;
        std::string stored;
        {
            FlowRun run(data.Path());
            run.NewGuest();
            uid = run.Network().UserID();
            stored = run.Stored(uid).dump();
            // The position before the last character is just inside the closing brace: {"A":1}
            // would become {"A":1,"Junk":...}.
            stored.insert(stored.size() - 1, *extra);
            // Written with SQL because the store's admin call takes a parsed document, and this
            // text is meant to be one that cannot be read.
            auto put =
                run.db->Prepare("UPDATE documents SET body = ?1 WHERE collection = 'User' AND id = ?2");
            put.Bind(1, stored).Bind(2, uid);
            put.Step();
        }
        // The second start shows that the first refusal changed nothing that would let the save
        // through or replace it.
        for (int start = 0; start < 2; ++start)
        {
            FlowRun run(data.Path());
            run.Load();
            EXPECT_EQ(run.Network().ConnectState, eLoginState::Failed);
            EXPECT_EQ(run.Network().CurrentExceptionCode(), eNetworkExceptionCode::Faulted);
            EXPECT_TRUE(run.Network().IsCommitStopped());
            Player::Initialize();
            Player::Data().SetGold(1.0);
            run.Network().UploadDatabase();
            run.Frames(5);
            // Read as plain text from the table, since the store itself refuses this body.
            auto read = run.db->Prepare("SELECT body FROM documents WHERE collection = 'User' AND id = ?1");
            read.Bind(1, uid);
            ASSERT_TRUE(read.Step());
            // Compared inside a truth check, so that a failure does not print two texts of this
            // size.
            EXPECT_TRUE(read.Text(0) == stored) << "start " << start << ": the save was written over";
        }
    }
}

// A save with numbers out of range loads repaired, and the first upload writes the repaired values
// over the stored ones, so the next start reads a sound save without a warning.
TEST_F(NetworkManagerTest, TheFirstUploadWritesTheRepairsOfASaveOverIt)
{
    std::string uid;
    {
        FlowRun run(folder.Path());
        run.NewGuest();
        uid = run.Network().UserID();
        Json damaged = run.Stored(uid);
        // Three kinds of damage: a negative amount is repaired to 0, an unknown character to 1,
        // and a negative level inside a dictionary to 1.
        damaged["Gem"] = -5;
        damaged["MainCharacter"] = 99999;
        damaged["CharacterLevelDictionary"] = {{"1", -100}};
        std::string error;
        ASSERT_EQ(run.store->AdminSet("User", uid, damaged, error), services::DocumentStore::Status::Ok)
            << error;
    }
    FlowRun next(folder.Path());
    next.Load();
    ASSERT_TRUE(next.Network().IsLoad);
    EXPECT_EQ(Player::Data().Gem(), 0);
    EXPECT_EQ(Player::Data().MainCharacter(), 1);
    // The test changes no field after the load, so what this upload carries are the repairs
    // themselves.
    next.Network().CommitPlayerData(0.0f);
    next.Frames(3);
    const Json stored = next.Stored(uid);
    EXPECT_EQ(stored["Gem"], 0);
    EXPECT_EQ(stored["MainCharacter"], 1);
    EXPECT_EQ(stored["CharacterLevelDictionary"]["1"], 1);
    // Reads the stored document back with the loader's own function; an empty warning list means
    // that nothing was left to repair.
    const auto again = SnapshotDocument::Read(stored, Player::SnapshotDataProperty().UtcNow());
    ASSERT_TRUE(again.Ok()) << again.ErrorText();
    EXPECT_TRUE(again.Warnings.empty()) << again.Warnings.front();
}

TEST_F(NetworkManagerTest, AFailedFieldUploadGoesBackIntoTheChangeSetAndIsRetried)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    const std::string uid = run.Network().UserID();
    // Set after the guest was made, so the first save succeeds and the next field upload is the
    // one that fails.
    services::ServiceConfig::Store failing;
    failing.update.fail = Fail::Faulted;
    run.SetStoreInjections(failing);
    Player::Data().SetGold(77.0);
    run.Network().UploadDatabase();
    run.Frames(1);
    EXPECT_NE(StoredGold(run.Stored(uid)), 77.0);
    // The failed change must not be lost: it counts as pending work and is named in the text of
    // unsaved fields.
    EXPECT_TRUE(run.Network().HasPendingWork());
    EXPECT_THAT(run.Network().UnsavedText(), ::testing::HasSubstr("Gold"));
    run.SetStoreInjections({});
    run.Frames(70); // the first retry comes after 1 s
    EXPECT_EQ(StoredGold(run.Stored(uid)), 77.0);
    EXPECT_FALSE(run.Network().HasPendingWork());
    EXPECT_EQ(run.Network().UnsavedText(), "") << "the retry carried it";
}

TEST_F(NetworkManagerTest, AFailedWholeWriteIsAFailureAndItsCompletionWaitsForTheRetry)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    services::ServiceConfig::Store failing;
    failing.set.fail = Fail::Canceled;
    run.SetStoreInjections(failing);
    // Keeps each report in order, so a false one, or a second one for the same write, would show
    // up in the final comparison.
    std::vector<bool> completions;
    Player::Data().SetGold(9.0);
    run.Network().ForceCommitData([&](bool written) { completions.push_back(written); });
    // Half a second: the failure has been answered by now, but the retry has not gone out.
    run.Frames(30);
    EXPECT_TRUE(completions.empty()) << "not reported as written";
    run.SetStoreInjections({});
    // Brings the total to 90 frames or 1.5 s, enough for the retry to be sent and answered. The
    // completion then runs once, with true.
    run.Frames(60);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(StoredGold(run.Stored(run.Network().UserID())), 9.0);
}

TEST_F(NetworkManagerTest, ASaveDatedInTheFutureIsRefusedBeyondTheTolerance)
{
    const std::string uid = SavedGuest();
    struct Case
    {
        std::chrono::seconds ahead;
        bool loads;
    };
    // A minute ahead is accepted as ordinary clock difference, while two hours and 31 days are
    // refused.
    for (const Case c : {Case{std::chrono::hours(2), false}, Case{std::chrono::seconds(60), true},
                         Case{std::chrono::hours(24 * 31), false}})
    {
        FlowRun run(folder.Path());
        std::string error;
        // Changes the date in the stored document before this run loads it. The cases share one
        // save, so each sets the date anew from the same start time.
        run.store->AdminUpdate(
            "User", uid,
            {{"CommitDate", SnapshotDocument::WriteDate(ToDateTime(FlowRun::DefaultStart() + c.ahead))}},
            error);
        run.Load();
        EXPECT_EQ(run.Network().IsLoad, c.loads) << c.ahead.count();
        if (!c.loads)
        {
            EXPECT_EQ(run.Network().CurrentExceptionCode(), eNetworkExceptionCode::OverTime);
        }
    }
}

// An upload just after midnight, before the day check has run, keeps the record on its old day.
TEST_F(NetworkManagerTest, TheUploadStampNeverMakesTheDayRolloverSkipADay)
{
    // The default start is 09:00, so 15 hours later is midnight. The run begins one second before
    // it, which leaves the new guest fewer than 60 frames to be saved on the old day.
    FlowRun run(folder.Path(), {},
                FlowRun::DefaultStart() + std::chrono::hours(15) - std::chrono::seconds(1));
    run.NewGuest();
    const DateTime yesterday = Player::Data().CommitDate();
    // Jumps to five seconds past midnight without running a frame, so the day check has had no
    // chance to act.
    run.clock().SetUtcNow(FlowRun::DefaultStart() + std::chrono::hours(15) + std::chrono::seconds(5));
    Player::Data().SetGold(3.0);
    run.Network().UploadDatabase();
    // The upload writes a new stamp, but its date must stay on the old day: if it moved to today,
    // the day check would find nothing to roll over.
    EXPECT_EQ(DateOf(Player::Data().CommitDate()), DateOf(yesterday));
    run.Frames(1);
    EXPECT_EQ(DateOf(Player::Data().CommitDate()),
              ToDateTime(FlowRun::DefaultStart() + std::chrono::hours(15)))
        << "the day check rolled the record over to today";
}

TEST_F(NetworkManagerTest, PublicMailAboveTheSavedIndexArrivesOnce)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    const DateTime now = ToDateTime(run.clock().UtcNow());
    auto mail = [&](std::int64_t index, DateTime valid)
    {
        CloudMessage message;
        message.Index = index;
        // Keeps the registration at least an hour before the end of validity. For the expired
        // mail, which ended an hour ago, this gives two hours ago.
        message.RegistDate = std::min(now, valid - std::chrono::hours(1));
        message.ValidDate = valid;
        message.Title = 1;
        message.Message = 2;
        std::string error;
        ASSERT_EQ(run.store->AdminSet("PublicMessage", std::to_string(index), message.ToDocument(), error),
                  services::DocumentStore::Status::Ok)
            << error;
    };
    // A new guest already owns mail, so the test compares with this count instead of a fixed
    // number.
    const std::size_t before = Player::Data().PrivateMessageDic().size();
    mail(101, now + std::chrono::hours(48));
    // The expired mail has the highest index, so the saved index must move past it even though it
    // is not delivered.
    mail(102, now - std::chrono::hours(1));
    run.Network().RequestPublicMessage();
    run.Frames(1);
    // The second request would deliver mail 101 again if the saved index had not moved.
    run.Network().RequestPublicMessage();
    run.Frames(1);
    EXPECT_EQ(Player::Data().PrivateMessageDic().size(), before + 1) << "the valid one, once";
    EXPECT_TRUE(Player::Data().PrivateMessageDic().contains("101"));
    EXPECT_EQ(Player::Data().PublicMesssageIndex(), 102) << "the expired one is never fetched again";
}

// Public mail never takes the game's own indexes: one posted at such an index (by an older tool,
// or by hand) is skipped with a warning and not fetched again, and the game's mail of that index
// stays. A damaged row is named too, not left out without a word.
TEST_F(NetworkManagerTest, PublicMailAtTheGamesOwnIndexesIsSkippedAndDamagedRowsAreNamed)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    std::vector<std::string> log;
    // The sink writes into a local list, so the previous one is put back before that list goes
    // away.
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view m) { log.emplace_back(m); });
    const DateTime now = ToDateTime(run.clock().UtcNow());
    const std::string dailyGems = Player::Data().PrivateMessageDic().at("1");
    // 1 and 5 lie in the range kept for the game, whose upper end is 5; 6 is the first index that
    // public mail may use.
    for (const std::int64_t index : {std::int64_t{1}, std::int64_t{5}, std::int64_t{6}})
    {
        CloudMessage message;
        message.Index = index;
        message.RegistDate = now;
        message.ValidDate = now + std::chrono::hours(48);
        message.Title = 1;
        message.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::Gem)};
        message.RewardAmount = std::vector<std::int64_t>{700};
        std::string error;
        ASSERT_EQ(run.store->AdminSet("PublicMessage", std::to_string(index), message.ToDocument(), error),
                  services::DocumentStore::Status::Ok)
            << error;
    }
    {
        // A separate connection puts in two rows the admin call would not produce: one that is not
        // valid JSON, and one that is valid but has text where the index should be a number.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder.Path() / "cloud.db").c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw,
                               "INSERT INTO documents VALUES ('PublicMessage', '7', '{\"Index\": 7, oops');"
                               "INSERT INTO documents VALUES ('PublicMessage', '8', '{\"Index\": \"8\"}')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    run.Network().RequestPublicMessage();
    run.Frames(1);
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(Player::Data().PrivateMessageDic().at("1"), dailyGems) << "the game's mail 1 stays as it was";
    EXPECT_FALSE(Player::Data().PrivateMessageDic().contains("5"));
    EXPECT_TRUE(Player::Data().PrivateMessageDic().contains("6"));
    // Index 6 is the highest readable mail. The damaged rows 7 and 8 do not raise the saved index.
    EXPECT_EQ(Player::Data().PublicMesssageIndex(), 6) << "the skipped ones are not fetched again";
    const auto logged = [&log](const std::string& text)
    {
        return std::ranges::any_of(log, [&](const std::string& line)
                                   { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("public mail 1 skipped: indexes up to 5 are the game's own mails"));
    EXPECT_TRUE(logged("public mail 5 skipped"));
    EXPECT_TRUE(logged("public mail skipped: PublicMessage/7: the stored body is damaged"));
    EXPECT_TRUE(logged("public mail skipped: PublicMessage/8: the stored body is damaged"));
}

// Every write carries a stamp above the one before it, a whole write just after a field upload
// too: one "(saved ...)" date never names two different saves.
TEST_F(NetworkManagerTest, EveryWriteCarriesAStampAboveTheOneBefore)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    // Collects the date text of each write as it is announced, field uploads and whole writes
    // alike.
    std::vector<std::string> stamps;
    const auto written = run.Network().OnCommitted.Connect(
        [&](bool, const Json& body) { stamps.push_back(body["CommitDate"].get<std::string>()); });
    // All in one frame, on one clock reading.
    Player::Data().SetGold(5.0);
    run.Network().UploadDatabase();
    Player::Data().SetGem(77);
    run.Network().ForceCommitData(nullptr);
    Player::Data().SetGold(6.0);
    run.Network().UploadDatabase();
    run.Network().ForceCommitData(nullptr);
    // Two field uploads and two whole writes make four stamps; waiting for the count avoids
    // relying on how many frames they take.
    ASSERT_TRUE(run.FramesUntil([&] { return stamps.size() == 4; }));
    // The dates are compared as text, which works because their written form sorts in time order.
    // Equal stamps fail too.
    for (std::size_t i = 1; i < stamps.size(); ++i)
        EXPECT_LT(stamps[i - 1], stamps[i]) << i;
}

TEST_F(NetworkManagerTest, SignOutStopsCommitsForTheRestOfTheRun)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    const std::string uid = run.Network().UserID();
    run.Network().SignOut();
    // The remembered user outlives the sign-out, although the auth service no longer has a current
    // user.
    EXPECT_TRUE(run.Network().IsExistUser());
    Player::Data().SetGold(42.0);
    // The old save must survive both kinds of write, since the player's data is still in memory
    // and can still be changed.
    run.Network().UploadDatabase();
    run.Network().ForceCommitData(nullptr);
    run.Frames(5);
    EXPECT_NE(StoredGold(run.Stored(uid)), 42.0);
    EXPECT_EQ(run.auth->CurrentUser(), nullptr);
}

// The save's online timers run on the connected frames, and stand still while a load or a link runs.
TEST_F(NetworkManagerTest, TheOnlineTimersRunOnlyWhileConnected)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    PlayerDailyReward& box = Player::SnapshotDataProperty().DailyReward();
    box.CooltimeStart();
    run.Frames(2);
    // The starting value is taken after the timer has begun to run, so the checks measure the
    // difference and not the first frames.
    const float started = box.ElapsedTime();
    run.Frames(60);
    // 60 frames are one second; the tolerance of 0.05 s allows for three frames.
    EXPECT_NEAR(box.ElapsedTime() - started, 1.0f, 0.05f);
    // Progress is the state during a load or link. Another second of frames must leave the timer
    // where it was.
    run.Network().ConnectState = eLoginState::Progress;
    run.Frames(60);
    EXPECT_NEAR(box.ElapsedTime() - started, 1.0f, 0.05f);
}

TEST_F(NetworkManagerTest, TheQuitUploadIsFlushed)
{
    FlowRun run(folder.Path());
    run.NewGuest();
    Player::Data().SetGold(8.0);
    // The countdown of 1.5 s never gets a frame, so the data can reach the store only through the
    // quit.
    run.Network().CommitPlayerData(1.5f);
    run.engine().SendApplicationQuit();
    // Waits at most half a second of real time for the answers, and reports whether everything was
    // saved.
    EXPECT_TRUE(run.Network().FlushForQuit(std::chrono::milliseconds(500)));
    EXPECT_EQ(StoredGold(run.Stored(run.Network().UserID())), 8.0);
}

// Writes that keep failing are not played on as if saved: after a few in a row the player is told
// (once), and the quit says what is missing from the save instead of reporting success.
TEST_F(NetworkManagerTest, WritesThatKeepFailingAreToldToThePlayerAndAtTheQuit)
{
    // Each case pairs a way to break the store with the kind of write that meets it, and with the
    // text the quit must then show.
    struct Case
    {
        const char* what;
        std::function<void(FlowRun&)> fault;
        std::function<void(FlowRun&)> write;
        const char* unsaved;
    };
    // Takes a pointer to one of the store's injection settings and returns a step that makes just
    // that operation fail, so one helper serves both field uploads and whole writes.
    const auto failing = [](auto kind)
    {
        return [kind](FlowRun& run)
        {
            services::ServiceConfig::Store injections;
            (injections.*kind).fail = Fail::Faulted;
            run.SetStoreInjections(injections);
        };
    };
    const auto upload = [](FlowRun& run) { run.Network().UploadDatabase(); };
    const Case cases[] = {
        {"field uploads fail", failing(&services::ServiceConfig::Store::update), upload, "changed fields (C"},
        {"whole writes fail", failing(&services::ServiceConfig::Store::set),
         [](FlowRun& run) { run.Network().ForceCommitData(nullptr); }, "the whole record"},
        {"the database file is deleted",
         [this](FlowRun&) { std::filesystem::remove(folder.Path() / "cloud.db"); }, upload,
         "changed fields (C"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clears the database and the remembered session of the case before, so each case begins
        // with a new guest.
        std::filesystem::remove_all(folder.Path() / "cloud.db");
        std::filesystem::remove(folder.Path() / "session.json");
        FlowRun run(folder.Path());
        run.NewGuest();
        int committed = 0;
        auto counting = run.Network().OnCommitted.Connect([&](bool, const Json&) { ++committed; });
        // The fault comes after the guest's first save, so the run is connected and playing when
        // the writes begin to fail.
        c.fault(run);
        Player::Data().SetGold(31.0);
        c.write(run);
        // Two seconds cover the first failure and an early retry, which are not yet worth
        // troubling the player with.
        run.Frames(60 * 2);
        EXPECT_TRUE(run.toasts.shown.empty()) << "not at the first failures";
        // Another 30 s of failed retries: the notice appears, and further failures do not repeat
        // it.
        run.Frames(60 * 30);
        const std::string notice = LocalizingManager::GetLocalizing(NetworkManager::kNotSavedTextKey);
        EXPECT_EQ(run.toasts.shown, std::vector<std::string>{notice}) << "once";
        // A failed write must not be announced as committed, or listeners would take it for saved.
        EXPECT_EQ(committed, 0);
        run.engine().SendApplicationQuit();
        EXPECT_FALSE(run.Network().FlushForQuit(std::chrono::milliseconds(500)));
        EXPECT_THAT(run.Network().UnsavedText(), ::testing::HasSubstr(c.unsaved));
    }
}

// A whole write still on its way when the account is deleted would bring the save back after the
// deletion: the deletion waits for its answer.
TEST_F(NetworkManagerTest, DeletionWaitsForTheWritesOnTheirWay)
{
    services::ServiceConfig config;
    // Also delays the guest's own first write, which still fits into the 10 s that making a guest
    // may take.
    config.store.set.delaySeconds = 1.0;
    FlowRun run(folder.Path(), config);
    run.NewGuest();
    const std::string uid = run.Network().UserID();
    Player::Data().SetGold(5.0);
    // This write is on its way when the deletion is asked for in the same frame.
    run.Network().ForceCommitData(nullptr);
    run.Network().DeleteUser();
    // Half a second in, the write's answer is still half a second away.
    run.Frames(30);
    EXPECT_NE(run.auth->CurrentUser(), nullptr) << "not while the write is unanswered";
    // At 90 frames or 1.5 s the write has been answered and the deletion has run behind it. The
    // game quits once, and no document is left.
    run.Frames(60);
    EXPECT_EQ(run.quits, 1);
    EXPECT_EQ(run.auth->CurrentUser(), nullptr);
    EXPECT_TRUE(run.Stored(uid).is_null());
}

TEST_F(NetworkManagerTest, DeletionRemovesSaveAndUserOrShowsItsFailure)
{
    {
        services::ServiceConfig config;
        // The auth service refuses to remove the user, which is the failure the player has to hear
        // about.
        config.auth.remove.fail = Fail::Faulted;
        FlowRun run(folder.Path(), config);
        run.NewGuest();
        // Empty until the callback runs, so a callback that never came is told apart from one that
        // reported failure.
        std::optional<bool> deleted;
        run.Network().DeleteUser([&](bool ok) { deleted = ok; });
        EXPECT_TRUE(run.Network().IgnoreCommit) << "no upload while the deletion runs";
        run.Frames(2);
        EXPECT_EQ(deleted, false);
        // Uploads are allowed again after the failure, because the player goes on playing with the
        // same account.
        EXPECT_FALSE(run.Network().IgnoreCommit);
        EXPECT_EQ(run.toasts.shown, std::vector<std::string>{
                                        LocalizingManager::GetLocalizing(NetworkManager::kDeleteFailedKey)});
        EXPECT_EQ(run.quits, 0);
        EXPECT_FALSE(run.Network().IsCommitStopped()) << "the account is still there";
        // A failed deletion must not cost the player the save: the user is still there, and so is
        // the document.
        EXPECT_TRUE(run.Stored(run.Network().UserID()).is_object());
    }
    // The same folder without the fault: the user who could not be deleted is loaded as at a
    // normal start and deleted this time.
    FlowRun run(folder.Path());
    run.Load();
    const std::string uid = run.Network().UserID();
    run.Network().DeleteUser();
    run.Frames(2);
    EXPECT_EQ(run.quits, 1);
    // A null document means the store found none for this id, so the save went together with the
    // user.
    EXPECT_TRUE(run.Stored(uid).is_null());
    EXPECT_EQ(run.auth->CurrentUser(), nullptr);
}

} // namespace
