/*
 * Steps decorative components through frames and checks what they do to sizes, positions and
 * colours. The two that move at random are seeded, which makes their runs repeatable, and are held
 * to bounds on every frame. Each of those tests also demands some real movement or light, because
 * a component that did nothing would keep within the bounds too.
 */
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "ui/framework/HoverElement.h"
#include "ui/framework/ModifySizeMatchTMP.h"
#include "ui/framework/SparkleLight.h"
#include "ui/framework/SpriteAnimation.h"

#include <gtest/gtest.h>

namespace
{

using DecorationTest = testing_support::UiFixture;

TEST_F(DecorationTest, ALabelThatMatchesItsTextResizesAfterEveryChange)
{
    auto& rect = Centered("Title", nullptr, {0, 0}, {10, 10});
    auto& label = rect.gameObject().AddComponent<ModifySizeMatchTMP>();
    label.SetText("Reward");
    label.ForceMeshUpdate();
    EXPECT_EQ(rect.sizeDelta(), label.GetPreferredValues());
    label.SetText("A much longer reward title");
    label.ForceMeshUpdate();
    EXPECT_EQ(rect.sizeDelta(), label.GetPreferredValues());
    // Shows that the label has outgrown its initial width of 10.
    EXPECT_GT(rect.sizeDelta().x, 10.0f);
}

TEST_F(DecorationTest, HoveringIconsBobWithinTheirRangeAndStartOverWhenShownAgain)
{
    auto& root = Centered("Hover", nullptr, {0, 0}, {200, 200});
    // The root is switched on last, so HoverElement is activated with its icon and its seed
    // already in place.
    root.gameObject().SetActive(false);
    auto& icon = Centered("Icon", &root, {20, 40}, {50, 50});
    icon.gameObject().AddComponent<engine::ui::Image>();
    root.gameObject().AddComponent<HoverElement>().Seed(7);
    root.gameObject().SetActive(true);
    float highest = 0.0f;
    for (int i = 0; i < 600; ++i)
    {
        Frames(1);
        const engine::Vector2 p = icon.anchoredPosition();
        // The icon rests at y 40 and may only rise from there, to 40 + 30 * 2 = 100 at most; the
        // 1e-3 absorbs float rounding.
        EXPECT_GE(p.y, 40.0f - 1e-3f);
        EXPECT_LE(p.y, 40.0f + 30.0f * 2 + 1e-3f);
        highest = std::max(highest, p.y);
    }
    EXPECT_GT(highest, 49.0f) << "it moves";
    root.gameObject().SetActive(false);
    root.gameObject().SetActive(true);
    // Back at its place; the new bob has taken its first step of at most a frame.
    EXPECT_NEAR(icon.anchoredPosition().x, 20.0f, 0.5f);
    EXPECT_NEAR(icon.anchoredPosition().y, 40.0f, 1.0f);
    // A small tilt the other way reads as an angle just below 360, so -1 degree arrives as 359 and
    // both ends of the range are accepted.
    const float z = icon.localRotation().eulerAngles().z;
    EXPECT_TRUE(z < 1.01f || z > 358.99f) << z;
}

TEST_F(DecorationTest, SparklesStartDarkTwinkleAndStayInsideTheirArea)
{
    auto& root = Centered("Sparkle", nullptr, {0, 0}, {200, 100});
    root.gameObject().SetActive(false);
    auto& light = Centered("Light", &root, {0, 0}, {10, 10});
    auto& image = light.gameObject().AddComponent<engine::ui::Image>();
    auto& sparkle = root.gameObject().AddComponent<SparkleLight>();
    sparkle.Seed(3);
    root.gameObject().SetActive(true);
    // Checked before any frame is stepped, so activation itself has to clear the colour.
    EXPECT_EQ(image.color(), engine::Color::clear());
    float brightest = 0.0f;
    for (int i = 0; i < 60 * 8; ++i)
    {
        Frames(1);
        brightest = std::max(brightest, image.color().a);
        // The limits are half of the 200 x 100 root on either side of its middle.
        EXPECT_LE(std::abs(light.anchoredPosition().x), 100.0f);
        EXPECT_LE(std::abs(light.anchoredPosition().y), 50.0f);
        EXPECT_GE(light.sizeDelta().x, sparkle.MinScale - 1e-3f);
        EXPECT_LE(light.sizeDelta().x, sparkle.MaxScale + 1e-3f);
    }
    EXPECT_GT(brightest, 0.95f);
}

TEST_F(DecorationTest, AnimationHooksSetTriggersAndIgnoreAWrongSoundNumber)
{
    auto& still = Centered("Still", nullptr, {0, 0}, {10, 10}).gameObject();
    auto& none = still.AddComponent<SpriteAnimation>();
    Frames(1);
    EXPECT_FALSE(none.enabled()) << "no frames: it turns itself off";

    auto& moving = Centered("Moving", nullptr, {0, 0}, {10, 10}).gameObject();
    auto& animator = moving.AddComponent<engine::Animator>();
    auto& hooks = moving.AddComponent<SpriteAnimation>();
    hooks.sprite_ani = {"a", "b"};
    hooks.audioClipKnock = {"Sound/knock"};
    Frames(1);
    hooks.Aniwa("Open");
    EXPECT_TRUE(animator.IsTriggerSet(engine::Animator::StringToHash("Open")));
    // The list holds one clip, so 5 and -1 lie beyond either end. The test passes when both calls
    // simply return.
    hooks.soundeffect(5);
    hooks.soundeffect(-1);
}

} // namespace
