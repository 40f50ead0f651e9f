// idlerpg-admin posts only what the game can take: numbers in range, rewards a mail can pay, into
// a database that is there.
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;
namespace fs = std::filesystem;

// Each test gets a temporary folder with a new database in it, so the highest posted index starts
// from nothing and no test depends on another.
class AdminTest : public ::testing::Test
{
protected:
    // The tool refuses a folder without a database, so one has to be there before the first Mail.
    // The handle Open returns is a temporary that ends with its statement, before the tool runs as
    // a process of its own.
    AdminTest()
    {
        std::string error;
        EXPECT_TRUE(services::SqliteDatabase::Open(folder / "cloud.db", error)) << error;
    }

    // The data folder goes before the word "mail" and the mail's own options after it, in the
    // order given; that order is what pairs an amount with its reward.
    testing_support::ProcessResult Mail(std::vector<std::string> options) const
    {
        std::vector<std::string> args = {"--data-dir", folder.string(), "mail"};
        args.insert(args.end(), options.begin(), options.end());
        return RunProcess(IDLERPG_ADMIN_PATH, args);
    }
    // Reads the stored document directly instead of asking the tool, so a message that says
    // "posted" is checked against the database itself. Each call opens the file again and hands
    // the connection over to a short-lived store.
    services::DocumentStore::Read Posted(const std::string& index) const
    {
        std::string error;
        auto db = services::SqliteDatabase::Open(folder / "cloud.db", error);
        EXPECT_TRUE(db) << error;
        return services::SqliteDocumentStore(std::move(db), {}).AdminGet("PublicMessage", index);
    }

    // Has to stay above folder: members are initialised in the order of their declaration, and
    // folder takes its path from this one.
    testing_support::TempDir data;
    fs::path folder = data.Path();
};

TEST_F(AdminTest, AMailPostsItsNumbersAndRewardsAsGiven)
{
    // Several values sit on their upper limit: the title, the 3650 days, 10000000 for reward 1 and
    // 200 for reward 20. The three pairs are matched by position: 1 with 10000000, 17 with 1, 20
    // with 200.
    const auto r =
        Mail({"--index",      "1005", "--title",  "2147483647", "--message", "0",        "--type",   "1",
              "--valid-days", "3650", "--reward", "1",          "--amount",  "10000000", "--reward", "17",
              "--amount",     "1",    "--reward", "20",         "--amount",  "200"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "public mail 1005 posted\n");
    const auto posted = Posted("1005");
    ASSERT_EQ(posted.status, services::DocumentStore::Status::Ok);
    EXPECT_EQ(posted.body["Title"], 2147483647);
    EXPECT_EQ(posted.body["Type"], 1);
    // Types and amounts are stored as two parallel arrays, so the same position in both has to
    // describe the same reward.
    EXPECT_EQ(posted.body["RewardIndex"], (nlohmann::json{1, 17, 20}));
    EXPECT_EQ(posted.body["RewardAmount"], (nlohmann::json{10000000, 1, 200}));
    // The date depends on the clock at the time of the run, so just the first two digits of the
    // year are compared.
    EXPECT_EQ(posted.body["ValidDate"].get<std::string>().substr(0, 2), "20") << posted.body.dump();
}

// Every mail reaches every player once: the game's own indexes are refused, a posted mail is never
// replaced, and each new one rises above the highest, by a step that leaves numbers for the next.
TEST_F(AdminTest, AnIndexReachesEveryPlayerOrIsRefused)
{
    const auto post = [this](const std::string& index) { return Mail({"--index", index, "--title", "1"}); };
    // The two ends of the reserved range, so a limit moved by one at either side shows up.
    for (const char* reserved : {"1", "5"})
    {
        const auto r = post(reserved);
        EXPECT_EQ(r.exitCode, 2) << reserved;
        EXPECT_NE(r.err.find("--index " + std::string(reserved) +
                             " belongs to the game's own mails (1 to 5); public mail starts at 6"),
                  std::string::npos)
            << r.err;
    }
    // With nothing posted the next free number is 6, and 1006 - 6 = 1000 is already too wide a
    // step.
    EXPECT_NE(post("1006").err.find("--index 1006 skips 1000 numbers after the next free one (6)"),
              std::string::npos);
    // These two set the state for the table below: 100 becomes the highest index and 101 the next
    // free one. Without them the expected messages would not apply, hence ASSERT.
    ASSERT_EQ(post("6").exitCode, 0);
    ASSERT_EQ(post("100").exitCode, 0);
    // One entry per reason: the highest index again, an older one again, a free number below the
    // highest, a step of 1101 - 101 = 1000, and the largest index the option accepts, which would
    // leave nothing above it.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"100",
         "public mail 100 is posted already; a posted mail is never replaced, post the new one as 101"},
        {"6", "public mail 6 is posted already; a posted mail is never replaced"},
        {"50",
         "public mail 100 is posted already: players who fetched it never fetch mail 50; post it as 101"},
        {"1101", "--index 1101 skips 1000 numbers after the next free one (101)"},
        {"9007199254740992", "numbers after the next free one (101): every later mail would need a number "
                             "above it; post it as 101"},
    };
    for (const auto& [index, message] : refused)
    {
        const auto r = post(index);
        // These indexes are valid as options and fail against what is already posted, which gives
        // 1; an option that is wrong by itself gives 2.
        EXPECT_EQ(r.exitCode, 1) << index;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing posted"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_EQ(Posted("50").status, services::DocumentStore::Status::NotFound);
    EXPECT_EQ(Posted("100").body["Title"], 1);
    // The widest step that passes: 1100 - 101 = 999. It also shows that the refused posts did not
    // move the next free number.
    EXPECT_EQ(post("1100").exitCode, 0);
}

// Nothing is clamped, rounded or taken as it comes: the option is named with its range.
TEST_F(AdminTest, NumbersOutOfRangeAndRewardsNoMailCanPayAreRefused)
{
    const std::string index = "--index must be a whole number from 6 to 9007199254740992";
    // One minute is 1/1440 of a day, about 0.000694, so the 0.0006 below falls just short of it.
    const std::string days =
        "--valid-days must be a number of days above one minute (0.000694) and at most 3650";
    const std::string amount = "--amount must be a whole number from 1 to 1000000 for --reward 0";
    const std::string reward = "--reward must be a whole number from 0 to 26";
    // Each entry holds the options and a part of the message they must cause. 9007199254740993 is
    // one above the limit and has no exact double: read as one, it would round to 9007199254740992
    // and pass. Index 3 gets the message about the game's own mails, while 0 and -3 get the range.
    // The last entry has a reward without its amount.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--index", "99999999999999999999999", "--title", "1"}, index},
        {{"--index", "9007199254740993", "--title", "1"}, index},
        {{"--index", "0", "--title", "1"}, index},
        {{"--index", "-3", "--title", "1"}, index},
        {{"--index", "1.5", "--title", "1"}, index},
        {{"--index", "3", "--title", "1"}, "--index 3 belongs to the game's own mails"},
        {{"--index", "6", "--title", "0"}, "--title must be a whole number from 1 to 2147483647"},
        {{"--index", "6", "--title", "2147483648"}, "--title must be a whole number from 1 to 2147483647"},
        {{"--index", "6", "--title", "1", "--message", "-1"}, "--message must be a whole number from 0 to"},
        {{"--index", "6", "--title", "1", "--type", "2"}, "--type must be a whole number from 0 to 1"},
        {{"--index", "6", "--title", "1", "--valid-days", "nan"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "1e300"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "inf"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "0"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "-7"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "1e-300"}, days},
        {{"--index", "6", "--title", "1", "--valid-days", "0.0006"}, days},
        // Each kind of reward to what it drives: keys are spent one by one, a reward box opens one
        // box, a character's amount is its index.
        {{"--index", "6", "--title", "1", "--reward", "12", "--amount", "10001"},
         "--amount must be a whole number from 1 to 10000 for --reward 12"},
        {{"--index", "6", "--title", "1", "--reward", "8", "--amount", "100000000"},
         "--amount must be a whole number from 1 to 10000 for --reward 8"},
        {{"--index", "6", "--title", "1", "--reward", "1", "--amount", "9007199254740992"},
         "--amount must be a whole number from 1 to 10000000 for --reward 1"},
        {{"--index", "6", "--title", "1", "--reward", "18", "--amount", "2"},
         "--amount must be a whole number from 1 to 1 for --reward 18"},
        {{"--index", "6", "--title", "1", "--reward", "20", "--amount", "201"},
         "--amount must be a whole number from 1 to 200 for --reward 20"},
        {{"--index", "6", "--title", "1", "--reward", "0", "--amount", "-5"}, amount},
        {{"--index", "6", "--title", "1", "--reward", "0", "--amount", "0"}, amount},
        {{"--index", "6", "--title", "1", "--reward", "0", "--amount", "9223372036854775807"}, amount},
        {{"--index", "6", "--title", "1", "--reward", "27", "--amount", "1"}, reward},
        {{"--index", "6", "--title", "1", "--reward", "-1", "--amount", "1"}, reward},
        {{"--index", "6", "--title", "1", "--reward", "21", "--amount", "1"},
         "--reward 21 cannot be paid by a mail; the types a mail pays are 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
         "11, "
         "12, 13, 14, 15, 17, 18, 19, 20"},
        {{"--index", "6", "--title", "1", "--reward", "16", "--amount", "1"}, "--reward 16 cannot be paid"},
        {{"--index", "6", "--title", "1", "--reward", "1"}, "give one --amount for each --reward"},
    };
    for (const auto& [options, message] : cases)
    {
        const auto r = Mail(options);
        EXPECT_EQ(r.exitCode, 2) << options[1];
        EXPECT_NE(r.err.find(message), std::string::npos) << options[1] << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // Most cases use 6, a valid index in itself, so a mail stored under it would reveal a case
    // that was refused in words but posted all the same.
    EXPECT_EQ(Posted("1").status, services::DocumentStore::Status::NotFound);
    EXPECT_EQ(Posted("6").status, services::DocumentStore::Status::NotFound);
}

// What the tool repeats of its input cannot drive the terminal.
TEST_F(AdminTest, WhatItEchoesHasItsControlCharactersEscaped)
{
    // The escape byte starts a terminal sequence. It arrives once in an option's value and once in
    // the name of an unknown option, as the tool quotes both.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--index", "1\x1b]0;owned\x07", "--title", "1"},
          std::vector<std::string>{"--index", "1", "--title", "1", "--colour\x1b[31m"}})
    {
        const auto r = Mail(options);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        // The byte has to appear as the four printable characters \x1B, not just vanish, so the
        // user can still see what was typed.
        EXPECT_NE(r.err.find("\\x1B"), std::string::npos) << r.err;
    }
    // A third way for input to be echoed: the path of a folder that does not exist. The mail
    // options are valid here, so the run gets as far as looking for the folder.
    const auto r = RunProcess(IDLERPG_ADMIN_PATH, {"--data-dir", (folder / "gone\x1b[2J").string(), "mail",
                                                   "--index", "6", "--title", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
}

// A mistyped folder gets neither a folder nor a database no game reads, and no "posted".
TEST_F(AdminTest, AFolderWithoutTheGamesDatabaseIsRefused)
{
    const fs::path missing = data.Path() / "no-such-folder";
    const auto none = RunProcess(IDLERPG_ADMIN_PATH,
                                 {"--data-dir", missing.string(), "mail", "--index", "6", "--title", "1"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("there is no data folder '" + missing.string() + "'"), std::string::npos)
        << none.err;
    EXPECT_TRUE(none.out.empty()) << none.out;
    // Looking for the folder must not create it as a side effect.
    EXPECT_FALSE(fs::exists(missing));

    const fs::path empty = data.Path() / "empty";
    fs::create_directory(empty);
    const auto noDatabase = RunProcess(
        IDLERPG_ADMIN_PATH, {"--data-dir", empty.string(), "mail", "--index", "6", "--title", "1"});
    EXPECT_EQ(noDatabase.exitCode, 1);
    EXPECT_NE(noDatabase.err.find("there is no game database at " + (empty / "cloud.db").string()),
              std::string::npos)
        << noDatabase.err;
    EXPECT_TRUE(noDatabase.out.empty()) << noDatabase.out;
    // SQLite by default creates a missing file when it opens one, so the folder has to be still
    // empty after the refusal.
    EXPECT_TRUE(fs::is_empty(empty));
}

} // namespace
