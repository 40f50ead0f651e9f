#include "ui/hud/BattleViewDrawSource.h"

#include "FieldUIWorld.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/eCameraFadeType.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

// A fade that takes the UI along covers the game's HUD as well as the world: at the first battle
// frame after the opening, and on the way into a content mode, no HUD stands over a covered
// battle. Uncovered, the HUD is drawn again.
class BattleViewDrawSourceTest : public hud_test::FieldUIWorld
{
protected:
    bool DrawsMenuCaption()
    {
        engine::render::FrameDrawer drawer(std::make_unique<engine::render::NullRenderBackend>());
        BattleViewDrawSource battle;
        engine::render::CanvasDrawSource canvases;
        drawer.AddSource(battle);
        drawer.AddSource(canvases);
        const engine::render::DrawList& list = drawer.Build(540, 960, 0, 0);
        const std::string caption = driver.Text(Menu("Btn_Store") + "/Text");
        bool found = false;
        for (const auto& item : list.items())
            found = found || (item.text && list.text(item).text == caption);
        drawer.RemoveSource(canvases);
        drawer.RemoveSource(battle);
        return found;
    }
};

TEST_F(BattleViewDrawSourceTest, AFadeWithTheUiCoversTheHudAndOneWithoutLeavesIt)
{
    ASSERT_FALSE(driver.Text(Menu("Btn_Store") + "/Text").empty());
    ASSERT_TRUE(DrawsMenuCaption());
    CameraManager::Instance().FadeOn(true, eCameraFadeType::Fade, 0.1f, {});
    Frames(30);
    EXPECT_FALSE(DrawsMenuCaption()) << "covered with the world";
    CameraManager::Instance().FadeOff(true, eCameraFadeType::Fade, 0.1f, {});
    Frames(30);
    EXPECT_TRUE(DrawsMenuCaption());
    CameraManager::Instance().FadeOn(false, eCameraFadeType::Fade, 0.1f, {});
    Frames(30);
    EXPECT_TRUE(DrawsMenuCaption()) << "a fade of the world alone";
}

} // namespace
