#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/render/TextureTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/GameUIFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

class KitPicturesTest : public testing_support::GameUIFixture
{
};

// The kit's pictures are drawn for the largest screen the game is shown on: over a 1080 x 1920
// screen the game canvas shows none of them larger than its pixels (which, even filtered, would
// blur their edges), while each keeps the layout units it was designed in (its size and nine-slice
// borders), so no layout moves whatever the scale the pictures are drawn at.
TEST_F(KitPicturesTest, NoKitPictureIsMagnifiedOnALargePhoneAndEachKeepsItsLayoutUnits)
{
    engine::Input::SetScreenSize(1080, 1920);
    UIManager& ui = Open();
    ASSERT_NE(ui.Canvas(), nullptr);
    const float pixelsPerUnit = ui.Canvas()->scaleFactor();
    EXPECT_FLOAT_EQ(pixelsPerUnit, 1080.0f / 2400.0f);
    struct Kit
    {
        const char* picture;
        float width, height, border;
    };
    const Kit kit[] = {
        {"Panel", 384, 384, 96},         {"Panel_Dark", 384, 384, 96},     {"Panel_Lit", 384, 384, 96},
        {"Button_Normal", 768, 288, 96}, {"Button_Pressed", 768, 288, 96}, {"Button_Disabled", 768, 288, 96},
        {"Frame_Common", 512, 512, 96},  {"Frame_Exotic", 512, 512, 96},   {"Bar_Background", 256, 96, 48},
        {"Bar_Fill", 256, 80, 40},       {"RedDot", 128, 128, 0},          {"Close", 256, 256, 0},
        {"Tab_Normal", 640, 256, 80},    {"Tab_Selected", 640, 256, 80}};
    for (const Kit& k : kit)
    {
        const std::string path = std::string("Sprite/UI/") + k.picture;
        const engine::ui::Sprite* sprite = engine::ui::Sprite::Find(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->size, engine::Vector2(k.width, k.height)) << path;
        EXPECT_EQ(sprite->border, (engine::ui::RectOffset{k.border, k.border, k.border, k.border})) << path;
        int width = 0, height = 0;
        std::string error;
        ASSERT_TRUE(engine::render::TextureTable::ReadPngSize(engine::Resources::Root() / (path + ".png"),
                                                              width, height, error))
            << path << ": " << error;
        EXPECT_LE(pixelsPerUnit * sprite->size.x / static_cast<float>(width), 1.0f)
            << path << " is shown larger than its pixels";
    }
}

} // namespace
