#include "ui/framework/SwitchImage.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

class SwitchImageTest : public testing_support::UiFixture
{
protected:
    SwitchImageTest()
    {
        for (const char* path : {"A", "B", "C"})
            engine::ui::Sprite::Register({path, {20, 10}, {}});
        image = &Centered("Badge", nullptr, {0, 0}, {5, 5}).gameObject().AddComponent<SwitchImage>();
        for (const char* path : {"A", "B", "C"})
            image->AddSprite(path);
    }
    SwitchImage* image = nullptr;
};

TEST_F(SwitchImageTest, TheFirstConditionThatHoldsWinsAndNoneKeepsThePicture)
{
    bool second = false, third = true;
    image->SetSwitchCondition(1, [&] { return second; });
    image->SetSwitchCondition(2, [&] { return third; });
    image->Refresh();
    EXPECT_EQ(image->sprite(), "C");
    second = true;
    image->Refresh();
    EXPECT_EQ(image->CurrentState(), 1);
    second = third = false;
    image->Refresh();
    EXPECT_EQ(image->CurrentState(), 1) << "no condition holds: unchanged";
    EXPECT_EQ(image->sprite(), "B");
    image->RefreshWithoutCondition();
    EXPECT_EQ(image->sprite(), "A");
}

TEST_F(SwitchImageTest, IndexesOutsideTheListChangeNothingAndLateSpritesStayOut)
{
    image->SwitchSpriteWithoutCondition(2);
    image->SwitchSpriteWithoutCondition(3); // the list length
    EXPECT_EQ(image->CurrentState(), 2);
    image->AddSprite("D"); // after the list was built
    image->SwitchSpriteWithoutCondition(3);
    EXPECT_EQ(image->CurrentState(), 2);
    image->SwitchSpriteWithSetNativeSize(0);
    EXPECT_EQ(image->rectTransform().sizeDelta(), (engine::Vector2{20, 10}));
}

} // namespace
