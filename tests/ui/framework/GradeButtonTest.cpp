/*
 * Checks GradeButton on a cell assembled by hand instead of from a template. The constructor
 * builds the named parts, then adds and initialises the component and steps a frame. Each test
 * then sets values and reads the result through the driver or straight from the images.
 */
#include "ui/framework/GradeButton.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

class GradeButtonTest : public testing_support::UiFixture
{
protected:
    GradeButtonTest()
    {
        auto& root = Centered("Cell", nullptr, {0, 0}, {128, 128});
        root.gameObject().AddComponent<engine::ui::Image>();
        root.gameObject().AddComponent<engine::ui::Button>();
        // The parts exist before GradeButton is added, so they are in place whichever later step
        // looks them up. Their names are also the paths the tests use.
        for (const char* name : {"Img_Icon", "Img_Lock", "RaycastBlock", "Img_ProgressBG"})
            Centered(name, &root, {0, 0}, {100, 100}).gameObject().AddComponent<engine::ui::Image>();
        auto& fill = Centered("Img_ProgressFill", &root, {0, -50}, {100, 10}).gameObject();
        fill.AddComponent<engine::ui::Image>().SetType(engine::ui::ImageType::Filled);
        for (const char* name : {"Text_Level", "Text_Exp"})
            Centered(name, &root, {0, 40}, {100, 20}).gameObject().AddComponent<engine::ui::Label>();
        auto& equip = Centered("EquipRect", &root, {40, 40}, {40, 20});
        Centered("Text", &equip, {0, 0}, {40, 20}).gameObject().AddComponent<engine::ui::Label>();
        cell = &root.gameObject().AddComponent<GradeButton>();
        cell->Initialize(false, true);
        Frames(1);
    }
    float Fill()
    {
        return driver.Find("Canvas/Cell/Img_ProgressFill")->GetComponent<engine::ui::Image>()->fillAmount();
    }
    GradeButton* cell = nullptr;
};

TEST_F(GradeButtonTest, LevelAndExperienceDrawFromTheValues)
{
    // The requirement for level 3 sits at index 3. Halving is integer division, and the same
    // truncated value is expected back: a need of 25 would give "12/25" and a fill of 0.48.
    const std::int64_t need = ClientConst::RequireSummonItemLevelEXP()[3];
    cell->SetProperties(3, need / 2);
    EXPECT_EQ(driver.Text("Canvas/Cell/Text_Level"), "Lv.3");
    EXPECT_EQ(driver.Text("Canvas/Cell/Text_Exp"), std::to_string(need / 2) + "/" + std::to_string(need));
    EXPECT_NEAR(Fill(), static_cast<float>(need / 2) / static_cast<float>(need), 1e-6f);

    cell->SetProperties(0, 0);
    EXPECT_FALSE(driver.IsVisible("Canvas/Cell/Text_Level")) << "level 0 hides the level";
    EXPECT_TRUE(driver.Find("Canvas/Cell/Img_ProgressFill")) << "the bar stays";

    // At level 100 a localized text replaces the numbers and the bar is full, whatever experience
    // is passed.
    cell->SetProperties(100, 12345);
    EXPECT_EQ(driver.Text("Canvas/Cell/Text_Exp"), LocalizingManager::GetLocalizing(2045));
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(GradeButtonTest, AnIconWithoutABlankHidesAndComesBackAndTheMarksFollow)
{
    auto* icon = driver.Find("Canvas/Cell/Img_Icon")->GetComponent<engine::ui::Image>();
    // An empty name switches off the Image component, so the test reads enabled() on it.
    cell->SetIcon("");
    EXPECT_FALSE(icon->enabled());
    cell->SetIcon("Icons/AssetIcons/Gem");
    EXPECT_TRUE(icon->enabled());
    // Checked before SetEquip, to show that the mark starts hidden.
    EXPECT_FALSE(driver.IsVisible("Canvas/Cell/EquipRect"));
    cell->SetEquip(true);
    EXPECT_TRUE(driver.IsVisible("Canvas/Cell/EquipRect"));
    cell->SetLock(true);
    EXPECT_TRUE(driver.IsVisible("Canvas/Cell/Img_Lock"));
    cell->SetLock(false);
    EXPECT_FALSE(driver.IsVisible("Canvas/Cell/Img_Lock"));
}

} // namespace
