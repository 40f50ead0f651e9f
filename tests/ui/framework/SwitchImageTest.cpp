/*
 * Drives an image that picks one of its sprites by index, either from conditions tried in order or
 * directly. The fixture points the resource root at a temporary folder with three small pictures
 * and adds them to the list; the destructor puts the old root back for later tests.
 */
#include "ui/framework/SwitchImage.h"

#include "engine/Resources.h"
#include "engine/ui/UiFixture.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

class SwitchImageTest : public testing_support::UiFixture
{
protected:
    SwitchImageTest() : previousRoot_(engine::Resources::Root())
    {
        // The headers give a size of 20 x 10, unlike the 5 x 5 box below, so a switch to the
        // native size is visible.
        for (const char* path : {"A", "B", "C"})
            assets.Write(std::string(path) + ".png", testing_support::PngHeader(20, 10));
        engine::Resources::SetRoot(assets.Path());
        image = &Centered("Badge", nullptr, {0, 0}, {5, 5}).gameObject().AddComponent<SwitchImage>();
        for (const char* path : {"A", "B", "C"})
            image->AddSprite(path);
    }
    ~SwitchImageTest() override { engine::Resources::SetRoot(previousRoot_); }

    std::filesystem::path previousRoot_;
    testing_support::TempDir assets;
    SwitchImage* image = nullptr;
};

TEST_F(SwitchImageTest, TheFirstConditionThatHoldsWinsAndNoneKeepsThePicture)
{
    // The conditions capture these flags by reference, so changing one takes effect at the next
    // Refresh.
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
    // Goes back to the first sprite although no condition holds, where Refresh kept B.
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
