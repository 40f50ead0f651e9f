/*
 * Looks up and loads assets by path against real files in a temporary folder, and checks which
 * status each kind of path ends in. The root folder and the log sink are global, so the fixture
 * saves both, replaces them for the test and puts them back afterwards. A lookup may leave out the
 * file extension, and the result reports the file that was really used. Refused, missing and
 * failed loads are kept apart, and the collected log messages show when a lookup was ambiguous.
 */
#include "engine/Resources.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

namespace fs = std::filesystem;
using Status = Resources::Status;

// An assets folder inside a temporary folder, with a file beside it that must stay out of reach.
class ResourcesTest : public ::testing::Test
{
protected:
    // The files are written before the root is switched, and the old root and sink are kept for
    // TearDown.
    void SetUp() override
    {
        tmp.Write("secret.txt", "outside");
        tmp.Write("assets/Database/StageData", "Index,Name\r\n1,Forest"); // a table: CR LF, no final newline
        tmp.Write("assets/Database/Json/Skill.json", "{\"a\": [1, 2]}");
        tmp.Write("assets/Texts/Hello.txt", "hi\n");
        tmp.Write("assets/Texts/Grid.csv", "x;y");
        // The explicit length is needed because the data starts with a zero byte, at which a plain
        // C string would end.
        tmp.Write("assets/Blob.bytes", std::string("\0\x01\r\n", 4));
        previousRoot_ = Resources::Root();
        Resources::SetRoot(tmp.Path() / "assets");
        previousSink_ = Log::SetSink([this](Log::Level, std::string_view m) { messages.emplace_back(m); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it has to be replaced before the fixture and its
        // message list are destroyed.
        Log::SetSink(std::move(previousSink_));
        Resources::SetRoot(previousRoot_);
    }

    testing_support::TempDir tmp;
    // Takes messages of every level, so an empty list also means that no warning was given.
    std::vector<std::string> messages;

private:
    fs::path previousRoot_;
    Log::Sink previousSink_;
};

TEST_F(ResourcesTest, FindsFilesWithOrWithoutExtensionAndKeepsTheirBytes)
{
    struct Case
    {
        const char* path;
        // Relative to the root, with the extension that the lookup found.
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"Database/StageData", "Database/StageData", "Index,Name\r\n1,Forest"},
        {"Database/Json/Skill", "Database/Json/Skill.json", "{\"a\": [1, 2]}"},
        {"Texts/Hello", "Texts/Hello.txt", "hi\n"},
        {"Texts/Hello.txt", "Texts/Hello.txt", "hi\n"},
        {"Texts/Grid", "Texts/Grid.csv", "x;y"},
        {"Blob", "Blob.bytes", std::string("\0\x01\r\n", 4)},
    };
    for (const Case& c : cases)
    {
        const auto loaded = Resources::LoadText(c.path);
        ASSERT_EQ(loaded.status, Status::Loaded) << c.path << ": " << loaded.message;
        EXPECT_EQ(loaded.file, c.file);
        EXPECT_EQ(loaded.value, c.bytes) << c.path;
        EXPECT_TRUE(Resources::Exists(c.path));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetsFolder)
{
    const fs::path outside = tmp.Path() / "secret";
    // By name the link lies inside the folder; just its target is outside, so the name alone
    // cannot decide this case.
    fs::create_symlink(tmp.Path() / "secret.txt", tmp.Path() / "assets/Link.txt");
    // The secret paths point at a file that exists, so a refusal cannot be mistaken for an absent
    // file. "Texts/.." would end at the assets folder itself and is still refused, as are
    // backslashes, an empty path and an embedded zero byte.
    const std::string refused[] = {outside.string(), "../secret", "Texts/../../secret",      "Texts/..",
                                   "Texts\\Hello",   "",          std::string("Te\0xts", 6), "Link"};
    for (const auto& path : refused)
    {
        const auto loaded = Resources::LoadText(path);
        EXPECT_EQ(loaded.status, Status::Refused) << testing::PrintToString(path);
        EXPECT_TRUE(loaded.value.empty());
        EXPECT_FALSE(loaded.message.empty());
        EXPECT_FALSE(Resources::Exists(path));
        // Parsing is not reached: the refusal passes through the JSON loader with its status
        // unchanged.
        EXPECT_EQ(Resources::LoadJson(path).status, Status::Refused);
    }
    EXPECT_EQ(Resources::LoadAllText("..").status, Status::Refused);
    EXPECT_EQ(Resources::LoadAllText(tmp.Path().string()).status, Status::Refused);
}

TEST_F(ResourcesTest, TellsMissingFromFailed)
{
    const auto missing = Resources::LoadText("Texts/Nope");
    EXPECT_EQ(missing.status, Status::Missing);
    // The message lists a file name that was tried, extension included, although the path had
    // none.
    EXPECT_NE(missing.message.find("Texts/Nope.txt"), std::string::npos) << missing.message;

    // The cut-off word stands on the third line of the text, and the error must give both that
    // line and the resolved file name. The file exists, so this is a failure and not a missing
    // file.
    tmp.Write("assets/Json/Broken.json", "{\n  \"a\": 1,\n  \"b\": tru\n}");
    const auto broken = Resources::LoadJson("Json/Broken");
    EXPECT_EQ(broken.status, Status::Failed);
    EXPECT_NE(broken.message.find("Json/Broken.json"), std::string::npos) << broken.message;
    EXPECT_NE(broken.message.find("line 3"), std::string::npos) << broken.message;

    const auto json = Resources::LoadJson("Database/Json/Skill");
    ASSERT_TRUE(json.Ok()) << json.message;
    EXPECT_EQ(json.value["a"][1], 2);

    // Without a root even a path that loaded before is a failure, not a missing file.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::LoadText("Texts/Hello").status, Status::Failed);
}

TEST_F(ResourcesTest, SeveralMatchingFilesUseTheFirstAndWarn)
{
    // This makes two candidates for one path. The exact name comes before the one with an added
    // extension, and the single warning names the file passed over.
    tmp.Write("assets/Texts/Hello", "bare");
    const auto loaded = Resources::LoadText("Texts/Hello");
    EXPECT_EQ(loaded.value, "bare");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Texts/Hello.txt"), std::string::npos) << messages[0];
}

TEST_F(ResourcesTest, LoadsEveryTextFileOfAFolderInFileNameOrder)
{
    // Expected order is C, a, b, since capitals sort before small letters. The hidden file, the
    // picture and the file in the subfolder are left out, and each entry's name drops its
    // extension.
    tmp.Write("assets/Lines/b.txt", "B");
    tmp.Write("assets/Lines/a.json", "A");
    tmp.Write("assets/Lines/C", "C");
    tmp.Write("assets/Lines/.gitkeep", "");
    tmp.Write("assets/Lines/picture.png", "P");
    tmp.Write("assets/Lines/Deeper/d.txt", "D");
    const auto all = Resources::LoadAllText("Lines");
    ASSERT_TRUE(all.Ok()) << all.message;
    std::vector<std::string> seen;
    for (const auto& entry : all.value)
        seen.push_back(entry.name + "=" + entry.text + "@" + entry.file);
    EXPECT_EQ(seen, (std::vector<std::string>{"C=C@Lines/C", "a=A@Lines/a.json", "b=B@Lines/b.txt"}));
    EXPECT_EQ(Resources::LoadAllText("Nowhere").status, Status::Missing);
}

} // namespace
} // namespace engine
