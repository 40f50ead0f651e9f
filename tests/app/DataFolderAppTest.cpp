// The data folder is one game's, and what in it is the player's alone stays so.
#include "support/FileFacts.h"
#include "support/GameProcess.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using testing_support::GameProcess;
using testing_support::ModeOf;
using testing_support::RunProcess;
namespace fs = std::filesystem;

std::vector<std::string> Headless(const fs::path& folder, const char* frames = "60")
{
    return {"--headless", "--frames",           frames, "--data-dir", folder.string(),
            "--assets",   IDLERPG_SOURCE_ASSETS};
}

// The lock is the folder's own: deleting its lock file while a game plays lets no second game in.
TEST(DataFolderApp, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstPlays)
{
    testing_support::TempDir data;
    const fs::path folder = data.Path() / "game";
    // The time check asks this machine's closed daytime port, so the start never waits on the network.
    const std::string config = data.Write("config.json", R"({"time": {"hosts": ["127.0.0.1"]}})").string();
    {
        GameProcess first({"--headless", "--minutes", "600", "--data-dir", folder.string(), "--assets",
                           IDLERPG_SOURCE_ASSETS, "--config", config});
        ASSERT_EQ(first.FirstAfterBoot(), "new player");

        // The holder is named while its lock file is there.
        for (const std::string holder : {" (process ", ""})
        {
            SCOPED_TRACE(holder.empty() ? "the lock file deleted" : "the lock file there");
            const auto second = RunProcess(IDLERPG_EXE_PATH, Headless(folder));
            EXPECT_EQ(second.exitCode, 1) << second.out;
            EXPECT_TRUE(second.out.empty()) << second.out;
            EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
            EXPECT_NE(
                second.err.find("the data folder " + folder.string() + " is in use by another game" + holder),
                std::string::npos)
                << second.err;
            EXPECT_NE(second.err.find("one data folder serves one game at a time"), std::string::npos)
                << second.err;
            fs::remove(folder / "idlerpg.lock");
        }

        // The server side posts into the same database meanwhile: the game only reads public mail.
        const auto admin = RunProcess(
            IDLERPG_ADMIN_PATH, {"--data-dir", folder.string(), "mail", "--index", "6", "--title", "1"});
        EXPECT_EQ(admin.exitCode, 0) << admin.err;
    }
    // A killed game leaves the folder free, and its player is there.
    GameProcess again({"--headless", "--minutes", "600", "--data-dir", folder.string(), "--assets",
                       IDLERPG_SOURCE_ASSETS, "--config", config});
    const auto first = again.FirstAfterBoot();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rfind("resumed the saved player at ", 0), 0u) << *first;
}

TEST(DataFolderApp, ThePlayersOwnFilesAreOwnerOnlyAndAnotherUsersKeyIsRefused)
{
    testing_support::TempDir data;
    const fs::path folder = data.Path() / "game";
    const auto fresh = RunProcess(IDLERPG_EXE_PATH, Headless(folder, "300"));
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    for (const char* name : {"session.json", "install.key", "pseudonym.key", "cloud.db"})
        EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
    // SQLite's log files, while they are there, follow the database.
    for (const char* name : {"cloud.db-wal", "cloud.db-shm"})
    {
        if (fs::exists(folder / name))
        {
            EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
        }
    }
    // No temporary file is left beside them.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // Opened to everyone: used, and put back with a warning.
    for (const char* name : {"session.json", "install.key", "pseudonym.key", "cloud.db"})
        fs::permissions(folder / name, fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec &
                                           ~fs::perms::owner_exec);
    const auto widened = RunProcess(IDLERPG_EXE_PATH, Headless(folder));
    ASSERT_EQ(widened.exitCode, 0) << widened.err;
    for (const char* name : {"session.json", "install.key", "pseudonym.key", "cloud.db"})
    {
        EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
        EXPECT_NE(widened.err.find((folder / name).string() + " was open to other users (mode 0666)"),
                  std::string::npos)
            << widened.err;
    }

    // Another user's key could sign anyone in: the game does not start on it.
    const auto key = folder / "install.key";
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    ASSERT_EQ(::chown(key.c_str(), 65534, 65534), 0);
    const auto foreign = RunProcess(IDLERPG_EXE_PATH, Headless(folder));
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_NE(foreign.err.find(key.string() + " belongs to another user (uid 65534)"), std::string::npos)
        << foreign.err;
    EXPECT_EQ(foreign.out.find("headless:"), std::string::npos) << foreign.out;
}

// A database the game cannot use stops the start with the file named, not with an unexpected error
// in the middle of the play.
TEST(DataFolderApp, ADamagedOrForeignDatabaseIsRefusedWithItsFileNamed)
{
    testing_support::TempDir data;
    const fs::path made = data.Path() / "made";
    ASSERT_EQ(RunProcess(IDLERPG_EXE_PATH, Headless(made, "300")).exitCode, 0);
    struct Case
    {
        const char* name;
        void (*breakIt)(const fs::path& db);
        const char* reason;
    };
    const Case cases[] = {
        {"a scribbled page",
         [](const fs::path& db)
         {
             std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 * 2);
             const std::string scribble(4096, '\xde');
             f.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
         },
         ": it is damaged ("},
        {"another program's tables",
         [](const fs::path& db)
         {
             fs::remove(db);
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other, "CREATE TABLE documents(x, y)", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
             fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
         },
         ": it is not this game's: its table documents has the columns (x, y) instead of (collection, id, "
         "body)"},
        {"not a database at all",
         [](const fs::path& db)
         { std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(8192, 'x'); },
         ": file is not a database"},
    };
    for (const Case& c : cases)
    {
        const fs::path folder = data.Path() / c.name;
        fs::copy(made, folder, fs::copy_options::recursive);
        fs::remove(folder / "cloud.db-wal");
        fs::remove(folder / "cloud.db-shm");
        c.breakIt(folder / "cloud.db");
        const auto run = RunProcess(IDLERPG_EXE_PATH, Headless(folder));
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_NE(run.err.find("cannot use the database " + (folder / "cloud.db").string() + c.reason),
                  std::string::npos)
            << c.name << "\n"
            << run.err;
        EXPECT_EQ(run.err.find("unexpected error"), std::string::npos) << c.name << "\n" << run.err;
    }
}

// The configuration is read once, so a pipe serves, and a key no setting knows is named.
TEST(DataFolderApp, TheConfigurationIsReadOnceAndAnUnknownKeyIsRefused)
{
    testing_support::TempDir data;
    const auto fromPipe = [&](const std::string& text)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fds[1]);
        auto args = Headless(data.Path() / "game");
        args.insert(args.end(), {"--config", "/dev/fd/" + std::to_string(fds[0])});
        const auto run = RunProcess(IDLERPG_EXE_PATH, args);
        ::close(fds[0]);
        return run;
    };
    const auto piped = fromPipe(R"({"commit": {"quit_flush_seconds": 1}, "analytics": {"reachable": true}})");
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_NE(piped.out.find("headless:"), std::string::npos) << piped.out;

    const auto misspelt = fromPipe(R"({"stroe": {"set": {"fail": "faulted"}}})");
    EXPECT_EQ(misspelt.exitCode, 1);
    EXPECT_NE(misspelt.err.find(": unknown key /stroe (no setting has that name)"), std::string::npos)
        << misspelt.err;
    EXPECT_EQ(misspelt.out.find("headless:"), std::string::npos) << misspelt.out;
}

} // namespace
