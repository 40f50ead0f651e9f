#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{

using testing_support::GameProcess;

// "stage S with G gold (saved DATE)" after a prefix; the date alone compares in time order.
struct Saved
{
    std::string text;
    std::string date;
};

std::optional<Saved> After(const std::string& line, const std::string& prefix)
{
    if (line.rfind(prefix, 0) != 0)
        return std::nullopt;
    Saved saved{line.substr(prefix.size()), {}};
    const auto at = saved.text.find("(saved ");
    if (at == std::string::npos)
        return std::nullopt;
    saved.date = saved.text.substr(at + 7);
    return saved;
}

// The game is killed at random moments, over and over: every restart loads the player, and what
// the database acknowledged before a kill is there after it.
TEST(KillTest, EveryRestartLoadsAndNoAcknowledgedSaveIsLost)
{
    testing_support::TempDir data;
    // The time check asks this machine's closed daytime port: every start is then as quick as the
    // restarts need, whatever the network's name lookups do.
    const auto config =
        data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
    const std::vector<std::string> args = {
        "--headless", "--minutes",           "600",      "--data-dir",   (data.Path() / "game").string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--config", config.string()};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::optional<Saved> acknowledged;
    int resumes = 0;
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round)
    {
        GameProcess game(args);
        const auto first = game.FirstAfterBoot();
        ASSERT_TRUE(first) << "round " << round << ": the game did not start\n" << game.Said();
        if (const auto resumed = After(*first, "resumed the saved player at "))
        {
            ++resumes;
            if (acknowledged)
            {
                ASSERT_GE(resumed->date, acknowledged->date)
                    << "round " << round << ": older than what was acknowledged: " << acknowledged->text;
                if (resumed->date == acknowledged->date)
                {
                    EXPECT_EQ(resumed->text, acknowledged->text) << "round " << round;
                }
            }
        }
        else
        {
            ASSERT_EQ(*first, "new player") << "round " << round;
            ASSERT_FALSE(acknowledged) << "round " << round << ": a saved player was lost";
        }
        // Kill after a random number of acknowledged saves, at a random moment after the last.
        const int saves = std::uniform_int_distribution<int>(0, 4)(random);
        for (int seen = 0; seen < saves;)
        {
            const auto line = game.Line(20000);
            ASSERT_TRUE(line) << "round " << round << ": the output stopped";
            if (const auto saved = After(*line, "saved at "))
            {
                acknowledged = saved;
                ++seen;
            }
        }
        const int wait = std::uniform_int_distribution<int>(0, 30)(random);
        while (const auto line = game.Line(wait))
            if (const auto saved = After(*line, "saved at "))
                acknowledged = saved;
        game.Kill();
        // What was printed before the kill but not read yet is acknowledged too.
        while (const auto line = game.Line(0))
            if (const auto saved = After(*line, "saved at "))
                acknowledged = saved;
    }
    EXPECT_GE(resumes, kRounds / 2) << "most restarts resume a saved player";
}

} // namespace

namespace
{

// A won dungeon's reward is the player's from the victory on: killed while its panel would still
// show, the game resumes with it.
TEST(KillTest, ADungeonRewardSurvivesAKillWhileItsPanelShows)
{
    testing_support::TempDir data;
    // The time check asks this machine's closed daytime port: every start is then as quick as the
    // restarts need, whatever the network's name lookups do.
    const auto config =
        data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
    const std::vector<std::string> args = {
        "--headless", "--minutes",           "600",      "--data-dir",    (data.Path() / "game").string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--config", config.string(), "--result",
        "dungeon"};
    {
        GameProcess game(args);
        bool produced = false;
        bool savedAfter = false;
        while (!savedAfter)
        {
            const auto line = game.Line(20000);
            ASSERT_TRUE(line) << "the output stopped before the reward was saved";
            if (*line == "result produced: dungeon")
                produced = true;
            else if (produced && After(*line, "saved at "))
                savedAfter = true;
        }
        game.Kill();
    }
    GameProcess again(args);
    const auto first = again.FirstAfterBoot();
    ASSERT_TRUE(first);
    const auto resumed = After(*first, "resumed the saved player at ");
    ASSERT_TRUE(resumed) << *first;
    const auto with = resumed->text.find(" with ");
    ASSERT_NE(with, std::string::npos) << resumed->text;
    EXPECT_GE(std::stod(resumed->text.substr(with + 6)), 1e9) << resumed->text;
}

} // namespace

namespace
{

// The purchases of a "... with G gold, N gems, K keys, S roulette spins and P purchases (saved ...)"
// line; -1 when it has none.
long long PurchasesOf(const std::string& line)
{
    const auto purchases = line.find(" purchases (saved ");
    const auto and_ = line.rfind(" and ", purchases);
    if (purchases == std::string::npos || and_ == std::string::npos)
        return -1;
    return std::stoll(line.substr(and_ + 5, purchases - and_ - 5));
}

// A paid store purchase is the player's: killed at any moment after the payment, before or after
// its grant was saved and acknowledged, the game resumes with the goods once, and a later start
// grants nothing more.
TEST(KillTest, AStorePurchaseIsGrantedOnceWhateverMomentTheGameIsKilled)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        testing_support::TempDir data;
        const auto config =
            data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
        std::vector<std::string> args = {
            "--headless", "--minutes",           "600",      "--data-dir",   (data.Path() / "game").string(),
            "--assets",   IDLERPG_SOURCE_ASSETS, "--config", config.string()};
        long long before = -1;
        {
            std::vector<std::string> buying = args;
            buying.insert(buying.end(), {"--result", "purchase"});
            GameProcess game(buying);
            for (;;)
            {
                const auto line = game.Line(20000);
                ASSERT_TRUE(line) << "the output stopped before the purchase";
                if (*line == "result produced: purchase")
                    break;
                if (After(*line, "saved at "))
                    before = PurchasesOf(*line);
            }
            ASSERT_GE(before, 0) << "a save before the purchase";
            // The payment is in the ledger now; its grant, save and acknowledgment follow.
            const int wait = std::uniform_int_distribution<int>(0, 40)(random);
            while (game.Line(wait))
            {
            }
            game.Kill();
        }
        // Counted once, whatever the headless player's moves earn and spend meanwhile.
        const long long expected = before + 1;
        for (int start = 0; start < 2; ++start)
        {
            GameProcess again(args);
            const auto first = again.FirstAfterBoot();
            ASSERT_TRUE(first) << again.Said();
            ASSERT_TRUE(After(*first, "resumed the saved player at ")) << *first;
            long long purchases = PurchasesOf(*first);
            EXPECT_TRUE(purchases == before || purchases == expected) << *first;
            for (int saves = 0; saves < 2;)
            {
                const auto line = again.Line(20000);
                ASSERT_TRUE(line) << "the output stopped";
                if (!After(*line, "saved at "))
                    continue;
                purchases = PurchasesOf(*line);
                ++saves;
            }
            EXPECT_EQ(purchases, expected) << "start " << start;
            again.Kill();
        }
    }
}

} // namespace

namespace
{

// The plunder bronze held and piled in the buildings of a "stage S (plunder B bronze, P piled)
// with ..." line; -1 when it has none.
double PlunderBronzeOf(const std::string& line)
{
    const auto at = line.find("(plunder ");
    const auto piled = line.find(" bronze, ", at);
    if (at == std::string::npos || piled == std::string::npos)
        return -1;
    return std::stod(line.substr(at + 9)) + std::stod(line.substr(piled + 9));
}

// A plunder collection is saved whole with its panel up: killed at any moment while the panel
// shows, the game resumes with the pile's bronze once, either in the treasure or still piled.
TEST(KillTest, APlunderCollectionIsPaidOnceWhenTheGameIsKilledWhileItsPanelShows)
{
    testing_support::TempDir data;
    const auto config =
        data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
    const std::vector<std::string> args = {
        "--headless", "--minutes",           "600",      "--data-dir",   (data.Path() / "game").string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--config", config.string()};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    {
        std::vector<std::string> collecting = args;
        collecting.insert(collecting.end(), {"--result", "plunder"});
        GameProcess game(collecting);
        bool produced = false;
        bool savedAfter = false;
        while (!savedAfter)
        {
            const auto line = game.Line(20000);
            ASSERT_TRUE(line) << "the output stopped before the collection was saved";
            if (*line == "result produced: plunder")
                produced = true;
            else if (produced && After(*line, "saved at "))
                savedAfter = true;
        }
        const int wait = std::uniform_int_distribution<int>(0, 30)(random);
        while (game.Line(wait))
        {
        }
        game.Kill();
    }
    GameProcess again(args);
    const auto first = again.FirstAfterBoot();
    ASSERT_TRUE(first);
    ASSERT_TRUE(After(*first, "resumed the saved player at ")) << *first;
    // The million collected once, less what the headless player spent on building upgrades since
    // (a small part of it), and at most the few hundred a building earns meanwhile.
    const double bronze = PlunderBronzeOf(*first);
    EXPECT_GE(bronze, 5e5) << *first;
    EXPECT_LT(bronze, 1e6 + 1e4) << *first;
}

} // namespace

namespace
{

// The gems of a "... with G gold, N gems, ..." line; -1 when it has none.
long long GemsOf(const std::string& line)
{
    const auto gems = line.find(" gems, ");
    const auto gold = line.rfind(" gold, ", gems);
    if (gems == std::string::npos || gold == std::string::npos)
        return -1;
    return std::stoll(line.substr(gold + 7, gems - gold - 7));
}

// The premium pass bought, or the welcome coupon redeemed, in a run whose every save write fails,
// and the game killed: the next start has them, once (the pass counted once; the coupon's 300
// gems paid once), and a start after that has them still.
TEST(KillTest, APassOrACouponWhoseSaveNeverLandedIsTheirsOnceAfterAKill)
{
    for (const std::string result : {"pass", "coupon"})
    {
        SCOPED_TRACE(result);
        testing_support::TempDir data;
        const auto config =
            data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
        const auto failing = data.Write(
            "failing.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]},)"
                            R"( "store": {"set": {"fail": "faulted"}, "update": {"fail": "faulted"}}})");
        const auto args = [&](const std::filesystem::path& file)
        {
            return std::vector<std::string>{"--headless",
                                            "--minutes",
                                            "600",
                                            "--data-dir",
                                            (data.Path() / "game").string(),
                                            "--assets",
                                            IDLERPG_SOURCE_ASSETS,
                                            "--config",
                                            file.string()};
        };
        {
            GameProcess game(args(config));
            for (bool saved = false; !saved;)
            {
                const auto line = game.Line(20000);
                ASSERT_TRUE(line) << "the output stopped before the first save\n" << game.Said();
                saved = After(*line, "saved at ").has_value();
            }
            game.Kill();
        }
        long long gems = -1;
        long long purchases = -1;
        {
            auto withResult = args(failing);
            withResult.insert(withResult.end(), {"--result", result});
            GameProcess game(withResult);
            const auto first = game.FirstAfterBoot();
            ASSERT_TRUE(first && After(*first, "resumed the saved player at ")) << game.Said();
            gems = GemsOf(*first);
            purchases = PurchasesOf(*first);
            for (;;)
            {
                const auto line = game.Line(20000);
                ASSERT_TRUE(line) << "the output stopped before the result\n" << game.Said();
                if (*line == "result produced: " + result)
                    break;
            }
            // The payment's answer and grant come a frame or two later; no write lands meanwhile.
            // A few stage lines later they are in (a full-speed run never falls silent).
            for (int lines = 0; lines < 20 && game.Line(2000); ++lines)
            {
            }
            game.Kill();
        }
        for (int start = 0; start < 2; ++start)
        {
            SCOPED_TRACE(start == 0 ? "the next start" : "the start after");
            GameProcess again(args(config));
            const auto first = again.FirstAfterBoot();
            ASSERT_TRUE(first && After(*first, "resumed the saved player at ")) << again.Said();
            if (result == "pass")
            {
                EXPECT_EQ(PurchasesOf(*first), purchases + 1) << *first;
            }
            else if (start == 0)
            {
                EXPECT_EQ(GemsOf(*first), gems + 300) << *first;
            }
            // The start's own writes land before the next start.
            for (int saves = 0; saves < 2;)
            {
                const auto line = again.Line(20000);
                ASSERT_TRUE(line) << "the output stopped";
                if (After(*line, "saved at "))
                    ++saves;
            }
            again.Kill();
        }
    }
}

// What a "... with G gold, N gems, K keys, S roulette spins and ..." line holds of what the wheel pays.
struct WheelGoods
{
    long long gems = -1, keys = -1, spins = -1;
};

WheelGoods WheelGoodsOf(const std::string& line)
{
    WheelGoods goods;
    const auto gems = line.find(" gems, ");
    const auto keys = line.find(" keys, ", gems);
    const auto spins = line.find(" roulette spins", keys);
    if (gems == std::string::npos || keys == std::string::npos || spins == std::string::npos)
        return goods;
    goods.gems = std::stoll(line.substr(line.rfind(", ", gems - 1) + 2));
    goods.keys = std::stoll(line.substr(gems + 7));
    goods.spins = std::stoll(line.substr(keys + 7));
    return goods;
}

// A spin of the roulette is the player's with its prize from the moment it is spent: the run
// quits (through the exit popup) while the wheel still turns, and the next start has both.
TEST(KillTest, ARouletteSpinEndedWhileTheWheelTurnsKeepsItsPrize)
{
    testing_support::TempDir data;
    const auto config =
        data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
    const std::vector<std::string> args = {"--headless",
                                           "--frames",
                                           "660",
                                           "--data-dir",
                                           (data.Path() / "game").string(),
                                           "--assets",
                                           IDLERPG_SOURCE_ASSETS,
                                           "--config",
                                           config.string()};
    std::optional<WheelGoods> before;
    long long prize = 0;
    int kind = -1;
    {
        std::vector<std::string> spinning = args;
        spinning.insert(spinning.end(), {"--result", "roulette"});
        GameProcess game(spinning);
        WheelGoods saved;
        for (;;)
        {
            const auto line = game.Line(20000);
            ASSERT_TRUE(line) << "the output stopped before the spin\n" << game.Said();
            if (line->rfind("result produced: roulette, prize ", 0) == 0)
            {
                ASSERT_EQ(std::sscanf(line->c_str(), "result produced: roulette, prize %lld of kind %d",
                                      &prize, &kind),
                          2)
                    << *line;
                break;
            }
            if (After(*line, "saved at "))
                saved = WheelGoodsOf(*line);
        }
        ASSERT_GE(saved.spins, 1) << "a save before the spin";
        before = saved;
        while (game.Line(20000))
        {
        }
    }
    GameProcess again(args);
    const auto first = again.FirstAfterBoot();
    ASSERT_TRUE(first) << again.Said();
    ASSERT_TRUE(After(*first, "resumed the saved player at ")) << *first;
    const WheelGoods resumed = WheelGoodsOf(*first);
    EXPECT_EQ(resumed.spins, before->spins - 1) << *first;
    if (kind == 1)
        EXPECT_GE(resumed.gems, before->gems + prize) << *first;
    else
        EXPECT_GE(resumed.keys, before->keys + prize) << *first;
}

} // namespace
