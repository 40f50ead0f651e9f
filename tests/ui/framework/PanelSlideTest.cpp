#include "ui/framework/PanelSlide.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kFrame = 1.0f / 60.0f;

class PanelSlideTest : public testing_support::EngineFixture
{
protected:
    PanelSlideTest()
    {
        rect.SetSizeDelta({400, 300});
        rect.SetAnchoredPosition({10, 20});
        slide.Bind(rect);
    }
    // Frames until the slide stops, and whether the last one reported the end of a slide out.
    std::pair<int, bool> Run()
    {
        int frames = 0;
        bool ended = false;
        while (slide.Running())
        {
            ended = slide.Step(kFrame);
            ++frames;
        }
        return {frames, ended};
    }

    engine::GameObject& object = engine::GameObject::Create("Panel", nullptr, true);
    engine::RectTransform& rect = static_cast<engine::RectTransform&>(object.transform());
    PanelSlide slide;
};

// In: progress dt·n(n+1)/2 reaches 1 after 11 frames at 60 fps; out twice as fast, 8 frames.
TEST_F(PanelSlideTest, InFromAWidthToTheRightOutAtTwiceTheAdvance)
{
    slide.Start(true);
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{410, 20})) << "it starts a width to the right";
    slide.Step(kFrame);
    EXPECT_NEAR(rect.anchoredPosition().x, 410.0f - 400.0f * kFrame, 0.01f);
    slide.Start(true);
    EXPECT_EQ(Run(), std::make_pair(11, false));
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{10, 20}));

    slide.Start(false);
    EXPECT_EQ(Run(), std::make_pair(8, true));
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{410, 20}));
    EXPECT_FALSE(slide.Step(kFrame)) << "the end is told once";
}

} // namespace
