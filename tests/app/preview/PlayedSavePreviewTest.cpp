// A screen preview shows a played game: a new data folder's player is given the played save, which
// the run keeps; a folder's own player is shown as saved and its save is not written.
#include "app/preview/ScreenPreview.h"
#include "player/CloudMessage.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;
namespace fs = std::filesystem;

// Every player document of the folder's database.
std::vector<services::DocumentStore::Json> Players(const fs::path& folder)
{
    std::string error;
    auto db = services::SqliteDatabase::Open(folder / "cloud.db", error);
    EXPECT_TRUE(db) << error;
    if (!db)
        return {};
    // Every document has a stage above 0.
    auto query =
        services::SqliteDocumentStore(std::move(db), {}).AdminQueryGreater("User", "CurrentStageIndex", 0);
    EXPECT_EQ(query.status, services::DocumentStore::Status::Ok) << query.error;
    return query.documents;
}

testing_support::ProcessResult Preview(const fs::path& folder, const std::string& screen)
{
    return RunProcess(IDLERPG_EXE_PATH, {"--screenshot", (folder.parent_path() / (screen + ".png")).string(),
                                         "--frames", "3000", "--seed", "7", "--screen", screen, "--data-dir",
                                         folder.string(), "--assets", IDLERPG_SOURCE_ASSETS});
}

std::int64_t Level(const SnapshotData::LongMap& levels, const std::string& key)
{
    const auto found = levels.find(key);
    return found == levels.end() ? 0 : found->second;
}

TEST(PlayedSavePreview, ANewFoldersPreviewPlaysOnThePlayedSaveAndKeepsIt)
{
    testing_support::TempDir data;
    const fs::path folder = data.Path() / "game";
    const auto run = Preview(folder, "relics");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The stage line of the picture: the battle went on from the played stage.
    EXPECT_NE(run.out.find("main quest 38"), std::string::npos) << run.out;

    const auto players = Players(folder);
    ASSERT_EQ(players.size(), 1u);
    const auto record = SnapshotDocument::Read(
        players.front(), DateTime{std::chrono::sys_days{std::chrono::year{2026} / 1 / 2}});
    ASSERT_TRUE(record.Ok()) << record.ErrorText();
    const SnapshotData& saved = *record.Data;
    EXPECT_GE(saved.CurrentStageIndex(), 42);
    EXPECT_FALSE(saved.IsFirstLogin());
    // Relics, treasures, items, skills, partners and heroes at several levels.
    EXPECT_EQ(Level(saved.RelicLevelDictionary(), "1"), 12);
    EXPECT_EQ(Level(saved.RelicLevelDictionary(), "5"), 30);
    EXPECT_EQ(saved.SelectRelicArray()[1], 5);
    EXPECT_EQ(Level(saved.TreasureLevelDictionary(), "6"), 100);
    EXPECT_EQ(saved.SelectTreasureArray()[1], 6);
    EXPECT_GE(Level(saved.EquipmentLevelDictionary(), "1"), 14);
    EXPECT_GE(Level(saved.SkillLevelDictionary(), "1"), 15);
    EXPECT_GE(Level(saved.PartnerLevelDictionary(), "1"), 13);
    EXPECT_EQ(Level(saved.CharacterLevelDictionary(), "1"), 37);
    EXPECT_EQ(Level(saved.CharacterLevelDictionary(), "2"), 26);
    EXPECT_EQ(saved.AttackSpeed(), 300);
    EXPECT_EQ(Level(saved.MasteryLevelDictionary(), "1"), 10);
    // A research running, plunder buildings built and manned.
    EXPECT_EQ(saved.ResearchingIndex(), 4);
    EXPECT_EQ(Level(saved.ResearchLevelDictionary(), "2"), 10);
    EXPECT_EQ(saved.PlunderPlayerLevel(), 13);
    EXPECT_EQ(Level(saved.PlunderBuildingLevelDictionary(), "1"), 12);
    EXPECT_EQ(Level(saved.PlunderBuildingLevelDictionary(), "3"), 1);
    EXPECT_EQ(saved.PlunderCharacters()[0], 2);
    // Mail read and unread, and daily quests claimed, done and under way.
    ASSERT_TRUE(saved.PrivateMessageDic().contains("1001"));
    ASSERT_TRUE(saved.PrivateMessageDic().contains("1002"));
    EXPECT_TRUE(CloudMessage(saved.PrivateMessageDic().at("1001")).IsReceived);
    EXPECT_FALSE(CloudMessage(saved.PrivateMessageDic().at("1002")).IsReceived);
    EXPECT_EQ(saved.DailyQuestsReceivedList().size(), 1u);
    const auto& progress = saved.DailyQuestsDictionary();
    EXPECT_TRUE(std::ranges::any_of(progress, [](const auto& quest) { return quest.second == 7; }))
        << "the summon quest under way";
    EXPECT_TRUE(std::ranges::find(saved.SeasonQuestRewardStateDic(), true) !=
                saved.SeasonQuestRewardStateDic().end());
}

TEST(PlayedSavePreview, APreviewOfAFoldersPlayerShowsItAsSavedAndWritesNothing)
{
    testing_support::TempDir data;
    const fs::path folder = data.Path() / "game";
    const auto played =
        RunProcess(IDLERPG_EXE_PATH, {"--headless", "--frames", "3000", "--seed", "7", "--data-dir",
                                      folder.string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const auto before = Players(folder);
    ASSERT_EQ(before.size(), 1u);

    // The relic screen's tutorial is still ahead of this player: the preview plays through it, and
    // none of that reaches the save.
    const auto run = Preview(folder, "relics");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("main quest 38"), std::string::npos) << run.out;
    const auto after = Players(folder);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front(), before.front());
}

// Every name `--screen` takes is in the README's list of them.
TEST(PlayedSavePreview, TheReadmeNamesEveryScreen)
{
    std::ifstream in(fs::path(IDLERPG_SOURCE_ASSETS).parent_path() / "README.md", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto list = readme.find("- `--screen NAME`");
    ASSERT_NE(list, std::string::npos);
    const std::string screens = readme.substr(list, readme.find("\n- `--", list + 1) - list);
    for (const std::string& name : app::ScreenPreview::Names())
        EXPECT_NE(screens.find("`" + name + "`"), std::string::npos) << name;
}

} // namespace
