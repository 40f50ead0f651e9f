// A stored verdict of the start-up data check holds only for the same build and the same assets.
#include "app/DataCheckVerdict.h"

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using app::DataCheckVerdict;
namespace fs = std::filesystem;
constexpr const char* kBuild = "0123abcd";

// The verdict file lives in its own temporary folder, outside the asset tree, so storing or
// forgetting it never changes the assets it vouches for.
struct Folders
{
    testing_support::TempDir assets;
    testing_support::TempDir data;
    // Built from data.Path(), so it has to stay declared after data: members are initialised in
    // declaration order.
    fs::path file = data.Path() / std::string(DataCheckVerdict::kFileName);

    Folders()
    {
        assets.Write("Database/StageTable", "Index,Name\n1,First\n");
        assets.Write("Templates/Actor/Hero.json", R"({"name": "Hero"})");
        assets.Write("Sprite/Hero.png", "picture bytes");
        assets.Write("Sound/Hit.ogg", "clip bytes");
    }
    // Each call makes a new object, so a verdict stored through one is seen by the next only by
    // way of the file.
    DataCheckVerdict Verdict(const char* build = kBuild) const { return {file, assets.Path(), build}; }
};

TEST(DataCheckVerdict, AStoredVerdictHoldsForTheSameBuildAndAssets)
{
    Folders f;
    EXPECT_FALSE(f.Verdict().Holds());
    std::string error;
    ASSERT_TRUE(f.Verdict().Store(error)) << error;
    EXPECT_TRUE(f.Verdict().Holds());
    // Masking with group_all leaves just the group's bits; a mode of 0600 gives none, 0640 would
    // not.
    EXPECT_EQ(fs::status(f.file).permissions() & fs::perms::group_all, fs::perms::none);

    f.Verdict().Forget();
    EXPECT_FALSE(f.Verdict().Holds());
}

TEST(DataCheckVerdict, AnyChangeOfTheBuildOrTheAssetsUndoesIt)
{
    const auto overwrite = [](const fs::path& file, const std::string& bytes)
    {
        // Same size and time: only the bytes tell.
        const auto time = fs::last_write_time(file);
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the old time is put back; a later flush would move the time again.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        fs::last_write_time(file, time);
    };
    struct Case
    {
        const char* name;
        std::function<void(const Folders&)> change;
        // Cases that give only a name and a change keep kBuild; "another build" differs from it in
        // the last digit alone.
        const char* build = kBuild;
    };
    const std::vector<Case> cases = {
        {"a table's byte", [&](const Folders& f)
         { overwrite(f.assets.Path() / "Database/StageTable", "Index,Name\n1,Fjrst\n"); }},
        {"a template's byte", [&](const Folders& f)
         { overwrite(f.assets.Path() / "Templates/Actor/Hero.json", R"({"name": "Herp"})"); }},
        {"a file added", [](const Folders& f) { f.assets.Write("Templates/Actor/Foe.json", "{}"); }},
        {"a picture removed", [](const Folders& f) { fs::remove(f.assets.Path() / "Sprite/Hero.png"); }},
        {"a clip renamed", [](const Folders& f)
         { fs::rename(f.assets.Path() / "Sound/Hit.ogg", f.assets.Path() / "Sound/Hot.ogg"); }},
        {"a table made a FIFO",
         [](const Folders& f)
         {
             const fs::path table = f.assets.Path() / "Database/StageTable";
             fs::remove(table);
             // A plain blocking open of a FIFO for reading waits for a writer, and none comes
             // here, so a check that opened it that way would hang.
             ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
         }},
        {"another build", [](const Folders&) {}, "0123abce"},
        {"a damaged verdict", [](const Folders& f) { fs::resize_file(f.file, fs::file_size(f.file) / 2); }},
    };
    for (const Case& c : cases)
    {
        // New folders for each case, so one change cannot undo the verdict of the next.
        Folders f;
        std::string error;
        ASSERT_TRUE(f.Verdict().Store(error)) << error;
        c.change(f);
        EXPECT_FALSE(f.Verdict(c.build).Holds()) << c.name;
    }
}

TEST(DataCheckVerdict, WithoutABuildOrReadableAssetsNothingIsKept)
{
    Folders f;
    std::string error;
    // Store reports success though it writes nothing: having no build to tie a verdict to is not
    // an error.
    EXPECT_TRUE(f.Verdict("").Store(error));
    EXPECT_FALSE(fs::exists(f.file));
    EXPECT_FALSE(f.Verdict("").Holds());

    const DataCheckVerdict missing(f.file, f.assets.Path() / "nothing", kBuild);
    EXPECT_TRUE(missing.Store(error));
    EXPECT_FALSE(fs::exists(f.file));

    // The program itself carries its build ID.
    EXPECT_EQ(DataCheckVerdict::ProgramBuild().size(), 40u) << DataCheckVerdict::ProgramBuild();
}

} // namespace
