/*
 * Checks the static preference store against a real folder: typed values through save and reopen,
 * damaged files, a save that fails, and values it will not take. Open ties the store to a folder
 * and has to come before Save. The fixture resets the store around each test and collects log
 * messages above Info, so tests can count the reports.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Log.h"
#include "support/FileFacts.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace engine
{
namespace
{

using testing_support::ReadFile;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlayerPrefs::Reset();
        previousSink_ = Log::SetSink(
            [this](Log::Level level, std::string_view message)
            {
                if (level != Log::Level::Info)
                    messages.emplace_back(message);
            });
    }
    void TearDown() override
    {
        // The test's sink writes to `messages`, so it is taken out before the fixture goes away.
        Log::SetSink(std::move(previousSink_));
        PlayerPrefs::Reset();
    }
    fs::path File() const { return tmp.Path() / PlayerPrefs::kFileName; }

    testing_support::TempDir tmp;
    std::vector<std::string> messages;

private:
    Log::Sink previousSink_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReopenWithTheirTypes)
{
    ASSERT_TRUE(PlayerPrefs::Open(tmp.Path()));
    PlayerPrefs::SetInt("FeedBackPopUP", 1);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("닉네임", "勇者 ゆうしゃ");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Reset();
    // Shows that memory is empty, so what is read after the reopen must come from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("FeedBackPopUP"));
    ASSERT_TRUE(PlayerPrefs::Open(tmp.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("FeedBackPopUP"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    // An exact comparison: 0.1f has to come back as the very same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("닉네임"), "勇者 ゆうしゃ");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // Another type than the one stored reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("FeedBackPopUP", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("FeedBackPopUP", "none"), "none");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("닉네임"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerPrefsTest, UnreadableFileIsReportedAndMovedAsideNotOverwritten)
{
    // In turn: JSON cut short, valid JSON that is no object, an empty file, and a string that is
    // not valid UTF-8.
    const std::string bad[] = {"{\"a\": 1,", "[1, 2]", "", "{\"k\": \"\xFF\"}"};
    for (std::size_t i = 0; i < std::size(bad); ++i)
    {
        messages.clear();
        tmp.Write(PlayerPrefs::kFileName, bad[i]);
        EXPECT_FALSE(PlayerPrefs::Open(tmp.Path()));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(File().string()), std::string::npos) << messages[0];
        // The names run ".corrupt", ".corrupt.1", ".corrupt.2" and so on, so a later bad file does
        // not replace an earlier one.
        const auto aside =
            fs::path(File().string() + (i == 0 ? ".corrupt" : ".corrupt." + std::to_string(i)));
        EXPECT_NE(messages[0].find(aside.string()), std::string::npos) << messages[0];
        EXPECT_EQ(ReadFile(aside), bad[i]);
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    }
    EXPECT_NE(messages[0].find("parse error"), std::string::npos) << messages[0];
    PlayerPrefs::SetInt("fresh", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Neither the later bad files nor the new save touched the first one set aside.
    EXPECT_EQ(ReadFile(fs::path(File().string() + ".corrupt")), bad[0]);
}

TEST_F(PlayerPrefsTest, FailedSaveLeavesTheOldFileWhole)
{
    ASSERT_TRUE(PlayerPrefs::Open(tmp.Path()));
    PlayerPrefs::SetInt("level", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadFile(File());

    // A disk that takes no more bytes makes the write fail.
    {
        // The limit object lives in this block alone, so the checks and writes after it run
        // without it.
        testing_support::FileSizeLimit full(4);
        PlayerPrefs::SetInt("level", 4);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_EQ(ReadFile(File()), saved);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("File too large"), std::string::npos) << messages[0];
    // The one entry left is the preferences file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path()), fs::directory_iterator()), 1)
        << "the temporary file is not left behind";

    // A half-written temporary file from a crash is not read.
    tmp.Write(std::string(PlayerPrefs::kFileName) + ".tmp.Ab12Cd", "{\"level\": ");
    ASSERT_TRUE(PlayerPrefs::Open(tmp.Path()));
    // Opening again reads the saved 3 and drops the 4 that was set but not saved.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
}

TEST_F(PlayerPrefsTest, RefusesWhatCannotBeStoredFaithfully)
{
    ASSERT_TRUE(PlayerPrefs::Open(tmp.Path()));
    // Neither "\xFF" nor the key "\xC0\xAF" is valid UTF-8, and JSON has no number for NaN. Each
    // call is refused with one message, hence three.
    PlayerPrefs::SetString("name", "\xFF");
    PlayerPrefs::SetInt("\xC0\xAF", 1);
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("speed"));
    EXPECT_EQ(messages.size(), 3u);
    // The refused values left nothing behind that could spoil a save.
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, SavingWithoutAFolderIsAnError)
{
    // Setting a value needs no folder; the one message comes from Save.
    PlayerPrefs::SetInt("x", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
} // namespace engine
