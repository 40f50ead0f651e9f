#include "engine/render/SafeAreaInset.h"

#include <gtest/gtest.h>

namespace
{
using engine::render::PixelRect;
using engine::render::SafeAreaInset;

// A phone with a notch and a home bar, in a window with bars at the sides.
TEST(SafeAreaInsetTest, TheCameraFitsTheAreaWithoutTheDevicesEdges)
{
    std::string error;
    const auto notch = SafeAreaInset::Parse("88,0,68,0", error);
    ASSERT_TRUE(notch) << error;
    const PixelRect safe = notch->Apply({100, 0, 540, 960});
    EXPECT_FLOAT_EQ(safe.x, 100);
    EXPECT_FLOAT_EQ(safe.y, 88);
    EXPECT_FLOAT_EQ(safe.w, 540);
    EXPECT_FLOAT_EQ(safe.h, 960 - 88 - 68);

    const PixelRect none = SafeAreaInset{}.Apply({0, 0, 540, 960});
    EXPECT_FLOAT_EQ(none.w, 540);
    EXPECT_FLOAT_EQ(none.h, 960);
    // An inset larger than the window still leaves an area the camera can fit.
    const PixelRect tiny = SafeAreaInset{600, 400, 600, 400}.Apply({0, 0, 540, 960});
    EXPECT_GE(tiny.w, 1.0f);
    EXPECT_GE(tiny.h, 1.0f);
}

TEST(SafeAreaInsetTest, ABadValueIsRefusedWithWhatIsWrong)
{
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,-2,3,4", "1,x,3,4", "1,,3,4", "nan,0,0,0"})
    {
        std::string error;
        EXPECT_FALSE(SafeAreaInset::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("safe-area inset"), std::string::npos) << bad;
    }
}
} // namespace
