/*
 * Runs the data check with its asset file pass over the shipped assets, which must give no defect,
 * and over a damaged copy, which must give exactly the expected ones. The damaged copy is made by
 * removing or overwriting files and adding one template with a dead picture path. One run then has
 * to report all of it, so the check may not stop at the first defect.
 */
#include "data/loader/AssetFileCheck.h"

#include "data/loader/DataChecker.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace
{

namespace fs = std::filesystem;
using namespace std::string_view_literals;

TEST(AssetFileCheck, EveryPictureAndClipTheShippedDataNamesDecodes)
{
    const DataLoadReport report = DataChecker::Run(IDLERPG_SOURCE_ASSETS, TableRegistry::Game(), false, true);
    EXPECT_TRUE(report.Ok()) << report.DefectText();
}

// A copy of the shipped assets with files removed or broken, one per way a file can fail.
struct Breakage
{
    // Path relative to the assets folder.
    const char* file;
    // A view with a length rather than a C string, since picture bytes can contain zeros.
    std::string_view bytes; // empty: the file is removed
    const char* defect;     // a line of the report
};

TEST(AssetFileCheck, AMissingOrBrokenFileIsADefectOfWhatNamesIt)
{
    const Breakage breakages[] = {
        {"Icons/CharacterIcons/Marlo.png", "not a picture",
         "CharacterTable, row 2 (line 3), column \"IconPath\": "
         "picture Icons/CharacterIcons/Marlo.png: is not a PNG picture (no PNG signature)"},
        {"Icons/CharacterIcons/Marlo_Grey.png", "",
         "CharacterTable, row 2 (line 3), column \"IconPath\": "
         "picture Icons/CharacterIcons/Marlo_Grey.png: no such file"},
        // A header and nothing after it.
        {"Icons/SkillIcons/Hail_G.png", "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0"sv,
         "SkillTable, row 1 (line 2), column \"DisableIconPath\": "
         "picture Icons/SkillIcons/Hail_G.png: does not decode as PNG"},
        {"Sound/UI/LevelUp.ogg", "OggS and then nothing",
         "SoundTable, row 20001 (line 73), column \"ResourcePath\": "
         "clip Sound/UI/LevelUp.ogg: is not an Ogg Vorbis clip"},
        {"Sprite/Portrait/Chara_Pip_03.png", "",
         "StoryTable, row 5 (line 6), column \"PortraitPath\": "
         "picture Sprite/Portrait/Chara_Pip_03.png: no such file"},
        // An icon only the code names (screens name the gold coin too).
        {"Icons/AssetIcons/ManaEnergy_Icon.png", "",
         "ClientConst, column \"AssetData\": picture Icons/AssetIcons/ManaEnergy_Icon.png: no such file"},
        // A stat no table names today still needs its picture and its grey copy.
        {"Icons/StatIcons/Dodge_G.png", "",
         "ClientConst, column \"StatusSpritePath\": picture Icons/StatIcons/Dodge_G.png: no such file"},
        {"Sprite/Figure/MossSlime/body.png", "",
         "Templates/Actor/Monster/Normal/MossSlime.json, column \"/children/0/components/0/fields/figure\": "
         "picture Sprite/Figure/MossSlime/body.png: no such file"},
        {"Sprite/Background/Forest_Afternoon_1/Sky.png", "",
         "Templates/Background/Forest_Afternoon_1.json, column "
         "\"/children/0/children/0/components/0/fields/sprite\": "
         "picture Sprite/Background/Forest_Afternoon_1/Sky.png: no such file"},
    };
    // The damage is done in a temporary copy, so the shipped assets stay whole for other tests.
    // root refers into assets, which therefore has to live until the end of the test.
    const testing_support::TempDir assets("idlerpg-asset-check");
    const fs::path& root = assets.Path();
    fs::copy(IDLERPG_SOURCE_ASSETS, root, fs::copy_options::recursive);
    for (const Breakage& b : breakages)
    {
        // Each file is removed first and written again only if the case has bytes, so an empty
        // entry stays missing.
        fs::remove(root / b.file);
        if (!b.bytes.empty())
            assets.Write(b.file, b.bytes);
    }
    // A template that names a picture in a field.
    assets.Write(
        "Templates/Effect/Hit/Spark.json",
        R"({"name": "Spark", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprite/Fx/Gone.png"}}]})");

    // A single run covers all the damage.
    const DataLoadReport report = DataChecker::Run(root, TableRegistry::Game(), false, true);
    const std::string text = report.DefectText();
    for (const Breakage& b : breakages)
        EXPECT_NE(text.find(b.defect), std::string::npos) << b.defect << "\nin:\n" << text;
    // For a template, the column is the path of the field inside its JSON: the first component's
    // sprite field.
    EXPECT_NE(text.find("Templates/Effect/Hit/Spark.json, column \"/components/0/fields/sprite\": picture "
                        "Sprite/Fx/Gone.png: no such file"),
              std::string::npos)
        << text;
    // One defect per broken file plus one for the added template, 9 + 1 = 10. The exact count also
    // shows that no defect is reported twice and that the undamaged files add none.
    EXPECT_EQ(report.DefectCount(), std::size(breakages) + 1) << text;
    // The full report also has to mark the asset check as failed under its own name.
    EXPECT_NE(report.ToText().find(fmt::format("{}: FAILED", AssetFileCheck::kReportName)),
              std::string::npos);
}

} // namespace
