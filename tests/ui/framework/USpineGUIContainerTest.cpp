/*
 * Borrows spine portraits from a container by key and checks their whole loan: found, moved to
 * another parent, animated and put back. A static source supplies the figures, so the fixture
 * installs its own before Initialize() and removes it at the end. Keys differ in whether a holder,
 * a figure, both or neither exists, and each combination has its own result.
 */
#include "ui/framework/USpineGUIContainer.h"

#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

class USpineGUIContainerTest : public testing_support::UiFixture
{
protected:
    USpineGUIContainerTest()
    {
        // Figures exist for two keys only; any other gets null. Chara_Extra has a figure but no
        // holder, and Chara_Without has a holder but no figure.
        SpineGraphicController::SetPortraitSource(
            [](const std::string& key) -> engine::SkeletonAnimation*
            {
                if (key != "Chara_Pip" && key != "Chara_Extra")
                    return nullptr;
                auto& figure = engine::GameObject::Create("Portrait_" + key);
                auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
                skeleton.animations = {{"idle", 1.0f}, {"attack", 0.5f}};
                figure.AddComponent<engine::SpriteRenderer>().size = {2.0f, 4.0f};
                figure.transform().SetLocalScale({-100.0f, 100.0f, 1.0f});
                return &skeleton;
            });
        auto& root = Centered("USpineGUIContainer", nullptr, {0, 0}, {10, 10});
        Centered("Chara_Pip", &root, {0, 0}, {100, 100});
        Centered("Chara_Without", &root, {0, 0}, {100, 100});
        container = &root.gameObject().AddComponent<USpineGUIContainer>();
        // Called once the holders are in place under the root and the portrait source is set.
        container->Initialize();
        Centered("Slot", nullptr, {100, 0}, {100, 100});
    }
    // The source is static and would otherwise carry over into later tests.
    ~USpineGUIContainerTest() override { SpineGraphicController::SetPortraitSource(nullptr); }
    USpineGUIContainer* container = nullptr;
};

TEST_F(USpineGUIContainerTest, APortraitIsLentPlaysOneShotsBackToIdleAndReturns)
{
    EXPECT_EQ(container->GetGraphicController("Chara_Unknown"), nullptr);
    // A holder without a figure still has a controller, with a null graphic, whereas an unknown
    // key has no controller at all.
    EXPECT_EQ(container->GetGraphicController("Chara_Without")->targetGraphic(), nullptr);
    SpineGraphicController& pip = *container->GetGraphicController("Chara_Pip");
    ASSERT_NE(pip.targetGraphic(), nullptr);
    pip.SetParent(driver.Find("Canvas/Slot")->transform());
    EXPECT_NE(driver.Find("Canvas/Slot/Chara_Pip"), nullptr);
    // The second round starts from the idle that followed the first attack, so the return to idle
    // must work more than once. Forty frames outlast the half-second attack.
    for (int round = 0; round < 2; ++round)
    {
        pip.PlayAnimation("attack", false);
        EXPECT_EQ(pip.targetGraphic()->GetCurrent(0)->animation, "attack");
        Frames(40);
        ASSERT_NE(pip.targetGraphic()->GetCurrent(0), nullptr);
        EXPECT_EQ(pip.targetGraphic()->GetCurrent(0)->animation, "idle") << round;
        EXPECT_TRUE(pip.targetGraphic()->GetCurrent(0)->loop);
    }
    pip.ResetParent();
    EXPECT_NE(driver.Find("Canvas/USpineGUIContainer/Chara_Pip"), nullptr);
}

TEST_F(USpineGUIContainerTest, APortraitWithoutAHolderGetsOneFittedToItsFigure)
{
    SpineGraphicController* extra = container->GetGraphicController("Chara_Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(container->GetGraphicController("Chara_Extra"), extra) << "made once";
    ASSERT_NE(driver.Find("Canvas/USpineGUIContainer/Chara_Extra/Portrait_Chara_Extra"), nullptr);
    // The figure's 2 by 4 size times its scale of 100 gives 200 by 400. The x scale is -100, a
    // mirrored figure, yet the width must come out positive.
    EXPECT_EQ(extra->GraphicTransform()->sizeDelta(), (engine::Vector2{200.0f, 400.0f}));
    EXPECT_EQ(container->GetGraphicController(""), nullptr);
}

} // namespace
