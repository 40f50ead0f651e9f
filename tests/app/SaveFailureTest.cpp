#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using testing_support::RunProcess;

// A data folder on a full disk: the saved player plays on, but a game that cannot save does not
// end as if it had. The file-size limit makes every write past the files' present size fail as a
// full disk does (the game ignores the limit's signal).
TEST(SaveFailure, ARunThatCannotSaveEndsNonZeroAndSaysHowMuchIsUnsaved)
{
    testing_support::TempDir data;
    const auto folder = data.Path() / "game";
    const std::vector<std::string> args = {"--headless", "--data-dir", folder.string(), "--assets",
                                           IDLERPG_SOURCE_ASSETS};
    auto first = args;
    first.insert(first.end(), {"--minutes", "1"});
    const auto saved = RunProcess(IDLERPG_EXE_PATH, first);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;

    // Room for the database's shared-memory index (32 KiB) and what is already there, no more.
    std::uintmax_t largest = 32768;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            largest = std::max(largest, entry.file_size());
    auto full = args;
    full.insert(full.end(), {"--minutes", "10"});
    const auto r = RunProcess(IDLERPG_EXE_PATH, full, {}, {largest + 4096});
    ASSERT_NE(r.exitCode, -1) << "ended by a signal";
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("resumed the saved player"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("headless: "), std::string::npos) << "played to the end";
    EXPECT_NE(r.err.find("progress is not being saved"), std::string::npos) << r.err;
    const auto last = r.err.rfind(": progress is not saved: ");
    ASSERT_NE(last, std::string::npos) << r.err;
    EXPECT_NE(r.err.find("changed field", last), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" of play ago", last), std::string::npos) << r.err;
}

} // namespace
