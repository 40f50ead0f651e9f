// A save that the game cannot take as it is keeps the player out of nothing: what the tables do not
// know is repaired at load, and a save that cannot be read is tried again, ever more slowly.
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;
namespace fs = std::filesystem;

std::vector<std::string> Headless(const fs::path& folder, const char* frames)
{
    return {"--headless", "--frames",           frames, "--data-dir", folder.string(),
            "--assets",   IDLERPG_SOURCE_ASSETS};
}

// A played folder whose save then gets `sql` (UPDATEs of the stored body, the last one counted).
fs::path PlayedThenEdited(const testing_support::TempDir& data, const std::string& sql)
{
    const fs::path folder = data.Path() / "game";
    const auto made = RunProcess(IDLERPG_EXE_PATH, Headless(folder, "300"));
    EXPECT_EQ(made.exitCode, 0) << made.err;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((folder / "cloud.db").c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    EXPECT_EQ(sqlite3_changes(db), 1) << "the player's save was edited";
    sqlite3_close(db);
    return folder;
}

std::string StoredField(const fs::path& folder, const std::string& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((folder / "cloud.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    const std::string sql =
        "SELECT json_extract(body, '" + path + "') FROM documents WHERE collection = 'User'";
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    std::string value = "(none)";
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Keys no table has, in every keyed collection of the save, and a running research the table does
// not know: the game starts, plays, and the repaired save replaces the stored one.
TEST(SaveRepairApp, KeysAndAResearchTheTablesDoNotKnowAreRepairedAtLoad)
{
    testing_support::TempDir data;
    const std::vector<std::pair<const char*, const char*>> collections = {
        {"CharacterLevelDictionary", "1"},       {"CharacterExpDictionary", "0"},
        {"MasteryLevelDictionary", "0"},         {"ResearchLevelDictionary", "1"},
        {"EquipmentLevelDictionary", "1"},       {"EquipmentExpDictionary", "0"},
        {"SkillLevelDictionary", "1"},           {"SkillExpDictionary", "0"},
        {"PartnerLevelDictionary", "1"},         {"PartnerExpDictionary", "0"},
        {"RelicLevelDictionary", "1"},           {"TreasureLevelDictionary", "1"},
        {"EncyclopediaLevelDictionary", "1"},    {"DailyQuestsDictionary", "1"},
        {"PlunderBuildingLevelDictionary", "1"}, {"PlunderBuildingAccumulatedAssets", "1"},
        {"PlunderBuildingAccumulatedExp", "1"},  {"PlunderBuildingLastReceivedDate", "'3/7/2024 4:05:09 PM'"},
    };
    std::string edits;
    for (const auto& [field, value] : collections)
    {
        edits += "UPDATE documents SET body = json_set(body";
        for (const char* key : {"0", "999", "-5", "abc"})
            edits += std::string(", '$.") + field + ".\"" + key + "\"', " + value;
        edits += ") WHERE collection = 'User';";
    }
    edits += "UPDATE documents SET body = json_set(body, '$.ResearchingIndex', 13) WHERE collection = 'User'";
    const fs::path folder = PlayedThenEdited(data, edits);
    const auto run = RunProcess(IDLERPG_EXE_PATH, Headless(folder, "900"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("resumed the saved player at "), std::string::npos) << run.out;
    EXPECT_NE(
        run.err.find(R"(field "EquipmentLevelDictionary" key "0": is no index ("1" to "200"); the entry )"
                     "is dropped"),
        std::string::npos)
        << run.err;
    EXPECT_NE(
        run.err.find(R"(field "ResearchingIndex": 13 names no research of the research table; it became 0)"),
        std::string::npos)
        << run.err;
    for (const auto& [field, value] : collections)
        EXPECT_EQ(StoredField(folder, std::string("$.") + field + ".\"abc\""), "(none)") << field;
    // Cleared, or a research the headless player started since.
    EXPECT_NE(StoredField(folder, "$.ResearchingIndex"), "13");
}

// A save that cannot be read (here: a gold amount that is text) is kept, and read again after a
// pause that doubles each time up to half a minute, not every few frames: a couple of dozen tries
// in the ten game minutes the headless start-up waits, not thousands.
TEST(SaveRepairApp, ASaveThatCannotBeReadIsTriedAgainEverMoreSlowly)
{
    testing_support::TempDir data;
    const fs::path folder = PlayedThenEdited(
        data, "UPDATE documents SET body = json_set(body, '$.Gold', 'lots') WHERE collection = 'User'");
    const auto run = RunProcess(IDLERPG_EXE_PATH, Headless(folder, "60"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the start-up did not reach the game"), std::string::npos) << run.err;
    std::istringstream lines(run.out);
    int notices = 0;
    std::vector<std::string> pauses;
    const std::string before = "start-up: waiting ";
    const std::string after = " before reading the save again";
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("title: notice: ", 0) == 0)
            ++notices;
        if (line.rfind(before, 0) == 0 && line.ends_with(after))
            pauses.push_back(line.substr(before.size(), line.size() - before.size() - after.size()));
    }
    EXPECT_GE(notices, 10) << run.out;
    EXPECT_LE(notices, 30) << run.out;
    ASSERT_GE(pauses.size(), 6u) << run.out;
    EXPECT_EQ(std::vector<std::string>(pauses.begin(), pauses.begin() + 6),
              (std::vector<std::string>{"1 s", "2 s", "4 s", "8 s", "16 s", "30 s"}));
    EXPECT_EQ(pauses.back(), "30 s");
    EXPECT_EQ(StoredField(folder, "$.Gold"), "lots") << "the save is kept as it was";
}

} // namespace
