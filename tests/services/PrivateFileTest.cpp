#include "services/local/PrivateFile.h"

#include "engine/Log.h"
#include "support/FileFacts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

using services::PrivateFile;
using testing_support::ModeOf;
namespace fs = std::filesystem;

class PrivateFileTest : public ::testing::Test
{
protected:
    PrivateFileTest()
    {
        previous_ = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Warning)
                    warnings.emplace_back(message);
            });
    }
    ~PrivateFileTest() override { engine::Log::SetSink(std::move(previous_)); }

    testing_support::TempDir dir;
    std::vector<std::string> warnings;

private:
    engine::Log::Sink previous_;
};

// One of the player's own files that others could read (a copy, a restore from a backup) is used
// and made owner-only again, with a warning.
TEST_F(PrivateFileTest, AnOwnFileOpenToOthersIsUsedAndMadeOwnerOnly)
{
    const auto file = dir.Write("session.json", R"({"uid": "a"})");
    for (const mode_t wide : {0666, 0640, 0604, 0700})
    {
        ASSERT_EQ(::chmod(file.c_str(), wide), 0);
        std::string error;
        const auto text = PrivateFile::Read(file, error);
        ASSERT_TRUE(text) << error;
        EXPECT_EQ(*text, R"({"uid": "a"})");
        EXPECT_EQ(ModeOf(file), 0600u);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings.back().find(file.string() + " was open to other users"), std::string::npos)
            << warnings.back();
    }
    warnings.clear();
    std::string error;
    EXPECT_TRUE(PrivateFile::Read(file, error));
    EXPECT_TRUE(warnings.empty());
}

// Another user could have written the file or read it: it is not used, and not changed.
TEST_F(PrivateFileTest, AFileOfAnotherUserOrNotAFileIsRefused)
{
    const auto folder = dir.Path() / "install.key";
    fs::create_directory(folder);
    std::string error;
    EXPECT_FALSE(PrivateFile::Read(folder, error));
    EXPECT_EQ(error, folder.string() + " is not a regular file");

    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const auto file = dir.Write("pseudonym.key", "0123456789abcdef0123456789abcdef\n");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    error.clear();
    EXPECT_FALSE(PrivateFile::Read(file, error));
    EXPECT_EQ(error.rfind(file.string() + " belongs to another user (uid 65534), not to this one (uid 0)", 0),
              0u)
        << error;
    EXPECT_EQ(ModeOf(file), 0644u);
    error.clear();
    EXPECT_FALSE(PrivateFile::Prepare(file, error));
    EXPECT_FALSE(error.empty());
}

// Writes of one file at the same time (two starts of a fresh install, say) each go through a
// temporary file of their own: every one succeeds and the file holds one of them whole.
TEST_F(PrivateFileTest, WritesAtTheSameTimeDoNotTripOverEachOther)
{
    const auto file = dir.Path() / "install.key";
    const std::string a(64, 'a'), b(64, 'b');
    int failures = 0;
    auto writer = [&](const std::string& bytes, int& failed)
    {
        for (int i = 0; i < 300; ++i)
        {
            std::string error;
            if (!PrivateFile::Write(file, bytes, error))
                ++failed;
        }
    };
    int otherFailures = 0;
    std::thread other(writer, std::cref(b), std::ref(otherFailures));
    writer(a, failures);
    other.join();
    EXPECT_EQ(failures + otherFailures, 0);
    std::string error;
    const auto text = PrivateFile::Read(file, error);
    ASSERT_TRUE(text) << error;
    EXPECT_TRUE(*text == a || *text == b) << *text;
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

} // namespace
