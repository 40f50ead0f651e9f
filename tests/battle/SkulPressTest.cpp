#include "battle/skills/SkulPress.h"

#include "SkillWorld.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

using SkulPressTest = SkillWorld;

struct FallCase
{
    double frameDelta;
    int landingFrame; // frames after the cast; its hits show one frame later
};

// Row 18: the press speeds up with every frame, so it lands later in seconds at a lower frame rate.
TEST_F(SkulPressTest, ThePressLandsOnAFrameCountedFromTheCast)
{
    const FallCase cases[] = {{1.0 / 60.0, 12}, {1.0 / 30.0, 9}};
    Character* hero = Hero();
    Monster* target = Dummy(5.0f);
    Monster* beside = Dummy(7.0f);
    Aim(*hero, *target);
    for (const FallCase& c : cases)
    {
        clock().SetFrameDelta(c.frameDelta);
        hits.clear();
        frame = 0;
        Cast(Skill(18), *hero);
        Step(30);
        EXPECT_EQ(HitFrames(*target), (std::vector<int>{c.landingFrame + 1})) << c.frameDelta;
        EXPECT_TRUE(HitsOn(*beside).empty()) << "the press is 2 wide";
    }
}

} // namespace
} // namespace battle_test
