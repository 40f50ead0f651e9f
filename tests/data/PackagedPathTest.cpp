/*
 * Checks three helpers that work on path text alone: Problem, which refuses paths that could leave
 * the assets folder or are badly formed, ReplacePng, and Hash. No file is touched.
 */
#include "data/loader/PackagedPath.h"

#include <gtest/gtest.h>

namespace
{

TEST(PackagedPath, PathsStayInsideTheAssetsFolder)
{
    struct Case
    {
        const char* path;
        bool accepted;
    };
    // Parts are judged whole: "..Spark" merely begins with two dots and is accepted, while a part
    // that is exactly ".." or "." is refused. Empty parts from a doubled or trailing slash fail
    // too.
    const Case cases[] = {
        {"Database/Json/SkillData/Skill_Kestra", true},
        {"Icons/Hero One.png", true},
        {"Effect/..Spark", true},
        {"", false},
        {"/etc/passwd", false},
        {"C:/Windows/win.ini", false},
        {"Database/../../secret", false},
        {"..", false},
        {"Database/./Table", false},
        {"Database//Table", false},
        {"Database/Table/", false},
        {"Database\\Table", false},
        {"Database/Tab\nle", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackagedPath::Problem(c.path).empty(), c.accepted) << c.path;
}

TEST(PackagedPath, GreyedIconsReplaceEveryPng)
{
    EXPECT_EQ(PackagedPath::ReplacePng("Icons/Hero.png", "_Grey.png"), "Icons/Hero_Grey.png");
    EXPECT_EQ(PackagedPath::ReplacePng("Icons/Skill.png", "_G.png"), "Icons/Skill_G.png");
    // Without .png the path comes back unchanged.
    EXPECT_EQ(PackagedPath::ReplacePng("Icons/Skill", "_G.png"), "Icons/Skill");
    EXPECT_EQ(PackagedPath::ReplacePng("a.png/b.png", "_G.png"), "a_G.png/b_G.png");
}

TEST(PackagedPath, HashIsStableAndTellsPathsApart)
{
    // Only equality is checked, so no particular hash value is fixed here.
    EXPECT_EQ(PackagedPath::Hash("Actor/Hero/Hero_Kestra"), PackagedPath::Hash("Actor/Hero/Hero_Kestra"));
    EXPECT_NE(PackagedPath::Hash("Actor/Hero/Hero_Kestra"), PackagedPath::Hash("Actor/Hero/Hero_Marlo"));
}

} // namespace
