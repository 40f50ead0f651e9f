#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using testing_support::GameProcess;

// The user the data folder's session file remembers.
std::string Remembered(const std::filesystem::path& game)
{
    std::ifstream in(game / "session.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The purchases of a "... N purchases (saved ...)" line; -1 when it has none.
long long PurchasesOf(const std::string& line)
{
    const auto purchases = line.find(" purchases (saved ");
    const auto and_ = line.rfind(" and ", purchases);
    if (purchases == std::string::npos || and_ == std::string::npos)
        return -1;
    return std::stoll(line.substr(and_ + 5, purchases - and_ - 5));
}

// Plays until `count` lines starting with `prefix` came (after `after`, when given), then kills.
void PlayUntil(GameProcess& game, const std::string& prefix, int count = 1, const std::string& after = "")
{
    bool started = after.empty();
    for (int seen = 0; seen < count;)
    {
        const auto line = game.Line(20000);
        ASSERT_TRUE(line) << "the output stopped before \"" << prefix << "\"\n" << game.Said();
        started = started || line->rfind(after, 0) == 0;
        if (started && line->rfind(prefix, 0) == 0)
            ++seen;
    }
}

// A guest who bought the premium pass links, in the running game, to a game-services account that
// has a save of its own. Keeping this save, the run goes on as the account; loading the other, the
// run ends and the next start plays the account's save. Either way the next start is the account,
// and the pass the guest paid for is in the save it plays.
TEST(AccountLinkMoveTest, WhicheverSaveTheGuestKeepsItGoesOnAsTheAccountWithThePassItBought)
{
    for (const std::string answer : {"keep", "load"})
    {
        SCOPED_TRACE(answer);
        testing_support::TempDir data;
        const auto config =
            data.Write("config.json", R"({"report_saves": true, "time": {"hosts": ["127.0.0.1"]}})");
        const auto game = data.Path() / "game";
        const auto args = [&](std::vector<std::string> extra)
        {
            std::vector<std::string> all = {"--headless",          "--minutes",   "600",
                                            "--data-dir",          game.string(), "--assets",
                                            IDLERPG_SOURCE_ASSETS, "--config",    config.string()};
            all.insert(all.end(), extra.begin(), extra.end());
            return all;
        };
        {
            GameProcess account(args({"--sign-in", "game-services"}));
            PlayUntil(account, "saved at ");
        }
        const std::string accountSession = Remembered(game);
        std::filesystem::remove(game / "session.json");
        {
            GameProcess guest(args({"--result", "pass"}));
            PlayUntil(guest, "saved at ", 2, "result produced: pass");
        }
        ASSERT_NE(Remembered(game), accountSession) << "a guest of its own";
        {
            GameProcess linking(args({"--link-account", answer}));
            PlayUntil(linking, "account link: asked");
            if (answer == "keep")
            {
                PlayUntil(linking, "account link: ended: goes on as the account");
                PlayUntil(linking, "saved at ");
            }
            else
            {
                // The run ends by itself, at once.
                std::string last;
                while (const auto line = linking.Line(20000))
                    last = *line;
                EXPECT_NE(last.find("ended for the account change"), std::string::npos) << last;
            }
        }
        EXPECT_EQ(Remembered(game), accountSession);
        GameProcess again(args({}));
        const auto first = again.FirstAfterBoot();
        ASSERT_TRUE(first && first->rfind("resumed the saved player at ", 0) == 0) << again.Said();
        EXPECT_EQ(PurchasesOf(*first), 1) << *first;
    }
}

} // namespace
