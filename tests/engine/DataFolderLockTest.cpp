#include "engine/DataFolderLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo)
{
    testing_support::TempDir dir;
    std::string error;
    auto first = DataFolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    // A second open of the lock file is a second holder, as another process would be.
    EXPECT_FALSE(DataFolderLock::Acquire(dir.Path(), error));
    EXPECT_EQ(error, "the data folder " + dir.Path().string() + " is in use by another game (process " +
                         std::to_string(::getpid()) + "); one data folder serves one game at a time");
    first.reset();
    error.clear();
    EXPECT_TRUE(DataFolderLock::Acquire(dir.Path(), error)) << error;
}

// Only the holder writes in the folder, so what a crashed writer left is the holder's to remove;
// nothing else is touched.
TEST(DataFolderLock, TheHolderRemovesTemporariesACrashLeft)
{
    testing_support::TempDir dir;
    testing_support::TempDir outside;
    const auto left = dir.Write("Cache/Preference.json.tmp.Ab12Cd", "{\"Mute");
    const auto kept = {dir.Write("session.json", "{}"), dir.Write("notes.tmp.txt", "mine")};
    const auto elsewhere = outside.Write("other.tmp.Ab12Cd", "not the folder's");
    fs::create_symlink(elsewhere, dir.Path() / "link.tmp.Zz99Yy");
    std::string error;
    const auto lock = DataFolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(lock) << error;
    EXPECT_FALSE(fs::exists(left));
    for (const auto& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.Path() / "link.tmp.Zz99Yy")));
    EXPECT_TRUE(fs::exists(elsewhere));
}

} // namespace
} // namespace engine
