#include "services/local/SqliteDatabase.h"

#include "ServiceWorld.h"
#include "support/FileFacts.h"

#include <sys/stat.h>

namespace
{

using testing_support::ModeOf;
using DatabaseTest = services_test::DatabaseTest;

// The saves, accounts and payments are the player's alone, and so are SQLite's log files.
TEST_F(DatabaseTest, TheDatabaseAndItsLogFilesAreOwnerOnly)
{
    db->Execute("INSERT INTO accounts VALUES ('u', NULL, '[]')");
    const auto file = folder.Path() / "cloud.db";
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(ModeOf(file.string() + suffix), 0600u) << suffix;

    // One that was open to others from before is made owner-only when it is opened.
    db.reset();
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    Reopen();
    EXPECT_EQ(ModeOf(file), 0600u);
}

} // namespace
