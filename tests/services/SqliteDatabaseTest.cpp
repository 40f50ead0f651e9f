#include "services/local/SqliteDatabase.h"

#include "ServiceWorld.h"
#include "support/FileFacts.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using services::SqliteDatabase;

class SqliteDatabaseTest : public services_test::DatabaseTest
{
protected:
    fs::path File() const { return folder.Path() / "cloud.db"; }
    // The error of a write, or empty when it went through.
    static std::string WriteError(const std::function<void()>& write)
    {
        try
        {
            write();
        }
        catch (const std::runtime_error& e)
        {
            return e.what();
        }
        return {};
    }
};

// Root may write any file; a check of what a player may not write runs as another user.
class AsOtherUserWhenRoot
{
public:
    AsOtherUserWhenRoot() : root_(::geteuid() == 0)
    {
        if (root_)
        {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~AsOtherUserWhenRoot()
    {
        if (root_)
        {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsOtherUserWhenRoot(const AsOtherUserWhenRoot&) = delete;
    AsOtherUserWhenRoot& operator=(const AsOtherUserWhenRoot&) = delete;

private:
    bool root_;
};

// SQLite opens a file it may not write read-only without a word; every save would then fail.
TEST_F(SqliteDatabaseTest, AFileThatWouldOpenReadOnlyIsRefusedNamingIt)
{
    db.reset();
    // The player's own file, readable by the player alone, in a folder the player may not write.
    if (::geteuid() == 0)
    {
        ASSERT_EQ(::chown(File().c_str(), 65534, 65534), 0);
    }
    fs::permissions(File(), fs::perms::owner_read);
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    std::string error;
    std::unique_ptr<SqliteDatabase> opened;
    {
        AsOtherUserWhenRoot user;
        opened = SqliteDatabase::Open(File(), error);
    }
    EXPECT_FALSE(opened);
    EXPECT_NE(error.find(File().string()), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
}

// Deleted, replaced by another file of the same name, or written over in place while open: no
// commit goes into the file that is no longer the database, and the error says what happened to
// which file.
TEST_F(SqliteDatabaseTest, NothingIsCommittedOnceTheFileWasDeletedReplacedOrWrittenOver)
{
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"deleted", [this] { fs::remove(File()); }},
        {"replaced",
         [this]
         {
             std::string error;
             ASSERT_TRUE(SqliteDatabase::Open(folder.Path() / "other.db", error)) << error;
             fs::rename(folder.Path() / "other.db", File());
         }},
        // Another database copied over the file in place: the same inode, other pages.
        {"written over",
         [this]
         {
             std::string error;
             ASSERT_TRUE(SqliteDatabase::Open(folder.Path() / "other.db", error)) << error;
             std::ifstream other(folder.Path() / "other.db", std::ios::binary);
             const std::string bytes{std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>()};
             std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove(File());
        Reopen();
        db->Execute("INSERT INTO accounts(uid, providers) VALUES ('before', '[]')");
        c.change();
        const std::string statement = WriteError(
            [this]
            {
                auto insert = db->Prepare("INSERT INTO accounts(uid, providers) VALUES (?1, '[]')");
                insert.Bind(1, std::string_view("after"));
                insert.Step();
            });
        const std::string transaction = WriteError(
            [this]
            {
                SqliteDatabase::Transaction writing(*db);
                db->Execute("DELETE FROM accounts");
                writing.Commit();
            });
        const std::string why =
            std::string(c.what) == "written over" ? "written over by another program" : "deleted or replaced";
        for (const std::string& error : {statement, transaction})
        {
            EXPECT_NE(error.find(File().string()), std::string::npos) << error;
            EXPECT_NE(error.find(why), std::string::npos) << error;
        }
        // (What a connection reads from a file written over is no longer its own.)
        if (std::string(c.what) == "written over")
            continue;
        auto rows = db->Prepare("SELECT group_concat(uid) FROM accounts");
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.Text(0), "before") << "both writes were rolled back";
    }
}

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
