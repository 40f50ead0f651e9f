/*
 * Checks how the data folder is chosen from an explicit path and environment variables, and how a
 * failure is explained. The environment is passed in as a function over a map, so the outcome does
 * not depend on the variables of the test process. Both tests walk a table whose rows name the
 * sources and either the expected folder or a piece of the error text.
 */
#include "engine/DataFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

// The returned function owns the map, so it outlives this call. A missing name gives nullopt while
// a variable set to "" gives an empty string, two cases Resolve has to treat alike for
// XDG_DATA_HOME.
DataFolder::Environment Env(std::map<std::string, std::string> vars)
{
    return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string>
    {
        auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

TEST(DataFolder, ChoosesTheFirstUsableSourceAndCreatesIt)
{
    testing_support::TempDir tmp;
    const auto root = tmp.Path();
    struct Case
    {
        const char* what;
        fs::path explicitFolder;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // The explicit folder is used as it stands, the others get a subfolder. The empty XDG row has
    // its own home, h2, so the folder made for the row before cannot satisfy its directory check.
    const Case cases[] = {
        {"explicit folder wins",
         root / "given",
         {{"XDG_DATA_HOME", (root / "xdg").string()}},
         root / "given"},
        {"XDG data home",
         {},
         {{"XDG_DATA_HOME", (root / "xdg").string()}, {"HOME", (root / "h").string()}},
         root / "xdg" / "idlerpg"},
        {"relative XDG is ignored",
         {},
         {{"XDG_DATA_HOME", "rel"}, {"HOME", (root / "h").string()}},
         root / "h" / ".local" / "share" / "idlerpg"},
        {"empty XDG is ignored",
         {},
         {{"XDG_DATA_HOME", ""}, {"HOME", (root / "h2").string()}},
         root / "h2" / ".local" / "share" / "idlerpg"},
    };
    for (const Case& c : cases)
    {
        const auto folder = DataFolder::Resolve(c.explicitFolder, Env(c.env));
        ASSERT_TRUE(folder.Ok()) << c.what << ": " << folder.Error();
        EXPECT_EQ(folder.Path(), c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.what;
    }
}

TEST(DataFolder, ExplainsWhyThereIsNoFolder)
{
    testing_support::TempDir tmp;
    // A plain file where a folder is needed makes creation fail without relying on permissions,
    // which would not stop a test run as root.
    const auto file = tmp.Write("occupied", "x");
    struct Case
    {
        const char* what;
        fs::path explicitFolder;
        std::map<std::string, std::string> env;
        std::string mentions;
    };
    const Case cases[] = {
        {"no source", {}, {}, "pass --data-dir"},
        {"below a file", file / "sub", {}, (file / "sub").string()},
        {"a file, not a folder", file, {}, "not a folder"},
        {"XDG below a file", {}, {{"XDG_DATA_HOME", file.string()}}, "XDG_DATA_HOME"},
    };
    for (const Case& c : cases)
    {
        const auto folder = DataFolder::Resolve(c.explicitFolder, Env(c.env));
        EXPECT_FALSE(folder.Ok()) << c.what;
        EXPECT_TRUE(folder.Path().empty()) << c.what;
        EXPECT_NE(folder.Error().find(c.mentions), std::string::npos) << c.what << ": " << folder.Error();
    }
}

} // namespace
} // namespace engine
