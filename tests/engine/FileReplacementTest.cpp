/*
 * Checks that a file is replaced as a whole or not at all. New content goes into a temporary in
 * the same folder, and the commit puts it in place of the target; a failed or abandoned write must
 * leave the old file and no temporary. The last test pins down which file names count as such
 * temporaries.
 */
#include "engine/FileReplacement.h"

#include "support/FileFacts.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace engine
{
namespace
{

using testing_support::ReadFile;
namespace fs = std::filesystem;

// Counts the direct entries of the folder without looking into subfolders. With one target file, a
// result of 1 means that no temporary was left behind.
std::size_t Entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Two writers of one file at once each have a temporary of their own; the last rename wins whole.
TEST(FileReplacement, WritersOfOneFileNeverShareATemporary)
{
    testing_support::TempDir dir;
    const fs::path target = dir.Path() / "install.key";
    std::string reason;
    // The two writers ask for different modes, so the mode found at the end tells whose file is in
    // place.
    const auto first = FileReplacement::Begin(target, 0600, reason);
    const auto second = FileReplacement::Begin(target, 0644, reason);
    ASSERT_TRUE(first && second) << reason;
    EXPECT_NE(first->TemporaryPath(), second->TemporaryPath());
    EXPECT_EQ(first->TemporaryPath().parent_path(), dir.Path());
    EXPECT_TRUE(FileReplacement::IsTemporaryName(first->TemporaryPath().filename().string()));
    ASSERT_TRUE(first->Append("first", reason) && second->Append("second", reason)) << reason;
    ASSERT_TRUE(first->Commit(reason)) << reason;
    EXPECT_EQ(ReadFile(target), "first");
    ASSERT_TRUE(second->Commit(reason)) << reason;
    EXPECT_EQ(ReadFile(target), "second");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask removes the file type bits, leaving the permissions the second writer asked for.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(Entries(dir.Path()), 1u);
}

TEST(FileReplacement, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    testing_support::TempDir dir;
    const fs::path target = dir.Write("Preference.json", "old");
    std::string reason;
    {
        // The limit of 4 bytes stops the 14 bytes of the new text partway, so the failure comes
        // during writing and not when the file is opened.
        testing_support::FileSizeLimit full(4);
        EXPECT_FALSE(FileReplacement::Write(target, "new and longer", 0644, reason));
    }
    // This is the system's text for EFBIG, so the cause of the failed write reaches the caller.
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Entries(dir.Path()), 1u);
    // One that is dropped before its commit leaves nothing either.
    FileReplacement::Begin(target, 0644, reason).reset();
    EXPECT_EQ(Entries(dir.Path()), 1u);
}

TEST(FileReplacement, OnlyItsOwnTemporaryNamesAreTakenForThem)
{
    // A temporary name is a non-empty file name, then ".tmp." and exactly six letters or digits.
    // The rejected names each break one part: nothing in front, five or seven characters, a dash,
    // or no such ending.
    for (const char* name : {"Preference.json.tmp.Ab12Cd", "install.key.tmp.000000"})
        EXPECT_TRUE(FileReplacement::IsTemporaryName(name)) << name;
    for (const char* name :
         {".tmp.Ab12Cd", "a.tmp.Ab12C", "a.tmp.Ab12Cde", "a.tmp.Ab-2Cd", "a.tmp", "notes.txt"})
        EXPECT_FALSE(FileReplacement::IsTemporaryName(name)) << name;
}

} // namespace
} // namespace engine
