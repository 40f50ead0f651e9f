/*
 * Covers four small widgets: a button that passes pointer events on, an image that switches
 * sprites, a synergy picture and a season pass cell. The button is built by hand; the others come
 * from JSON, so their fields are read from a template as well. Make needs the component types
 * registered, which the fixture's constructor does, and it places each object under the canvas,
 * where the driver finds it by name.
 */
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/PublicEventButton.h"
#include "ui/framework/SeasonPassRewardButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/SynergyImage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class SwitchWidgetsTest : public testing_support::UiFixture
{
protected:
    SwitchWidgetsTest() { FrameworkComponents::Register(); }
    engine::GameObject& Make(const std::string& json)
    {
        auto loaded = engine::Template::Parse(json, "test");
        // The first parse error is printed on failure; the inner test keeps an empty list from
        // being indexed.
        EXPECT_TRUE(loaded.errors.empty()) << (loaded.errors.empty() ? "" : loaded.errors[0]);
        return loaded.value->Instantiate(&canvasObject->transform());
    }
};

TEST_F(SwitchWidgetsTest, APublicEventButtonPassesEveryPointerEventOn)
{
    auto& node = Centered("Delete", nullptr, {0, 0}, {200, 80});
    node.gameObject().AddComponent<engine::ui::Image>();
    auto& button = node.gameObject().AddComponent<PublicEventButton>();
    std::vector<std::string> seen;
    button.OnPointerDownEvent.Add([&] { seen.push_back("down"); });
    button.OnPointerUpEvent.Add([&] { seen.push_back("up"); });
    button.OnPointerClickEvent.Add([&] { seen.push_back("click"); });
    button.onClick.Add([&] { seen.push_back("onClick"); });
    Frames(1);
    ASSERT_TRUE(driver.Click("Canvas/Delete"));
    // The order is part of the contract: onClick listeners run after the release but before those
    // of OnPointerClickEvent.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "onClick", "click"}));
}

// A switch image's picture kind is read by its name, as an image's is.
TEST_F(SwitchWidgetsTest, ASwitchImageTakesItsPictureKindByName)
{
    auto& image = *Make(R"({"name": "Badge", "rect": {}, "components": [{"type": "SwitchImage",
        "fields": {"type": "Sliced", "sprites": ["Sprite/UI/RedDot"]}}]})")
                       .GetComponent<SwitchImage>();
    EXPECT_EQ(image.type(), engine::ui::ImageType::Sliced);
}

TEST_F(SwitchWidgetsTest, ASynergyPictureIsAssignedOnlyWhenTheTypeChanges)
{
    auto& image = *Make(R"({"name": "Synergy", "rect": {}, "components": [{"type": "SynergyImage",
        "fields": {"synergyImageList": ["Opal", "Garnet", "Sapphire", "Ruby", "Emerald"]}}]})")
                       .GetComponent<SynergyImage>();
    image.SetSynergyType(eSynergyType::Ruby);
    EXPECT_EQ(image.sprite(), "Ruby");
    image.SetSynergyType(eSynergyType::Ruby);
    // The sprite name would be the same after a second assignment, so only the counter shows that
    // the repeated type was skipped.
    EXPECT_EQ(image.assignments(), 1);
    image.SetSynergyType(eSynergyType::End);
    EXPECT_EQ(image.sprite(), "Ruby") << "a type past the list keeps the picture";
    image.InitEditor();
    // InitEditor leaves five blank entries in place of the five names given above.
    EXPECT_EQ(image.GetSynergyImageList(), std::vector<std::string>(5));
}

TEST_F(SwitchWidgetsTest, ASeasonPassCellShowsItsStateAndNoZeroCount)
{
    // The children's graphics take no raycasts, so the click at the end of the test reaches the
    // cell and not a picture lying over it.
    engine::GameObject& cell = Make(R"({"name": "Cell", "rect": {"sizeDelta": [150, 150]},
      "components": [{"type": "SwitchImage", "fields": {"sprites": ["Cell_Locked", "Cell_Open"]}},
                     {"type": "SeasonPassRewardButton"}],
      "children": [
        {"name": "Img_Pannel", "rect": {}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
        {"name": "Img_Lock", "rect": {}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
        {"name": "Img_Light", "rect": {}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
        {"name": "Img_Item", "rect": {}, "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
        {"name": "Text_Count", "rect": {}, "components": [{"type": "Label", "fields": {"raycastTarget": false}}]}]})");
    auto& look = *cell.GetComponent<SwitchImage>();
    auto& button = *cell.GetComponent<SeasonPassRewardButton>();
    int clicks = 0;
    button.Initialize([&] { ++clicks; });

    // A count of 0 leaves the label empty, where 300 is written out as plain digits.
    button.SetInfo(eAssetType::Gem, 0);
    EXPECT_EQ(driver.Text("Canvas/Cell/Text_Count"), "");
    button.SetInfo(eAssetType::Gem, 300);
    EXPECT_EQ(driver.Text("Canvas/Cell/Text_Count"), "300");

    struct Case
    {
        eSeasonPassRewardState state;
        bool taken, light, lock;
        const char* picture;
    };
    // Each state shows just one of the three child pictures: the panel when taken, the light when
    // it can be taken, the lock when it cannot. The cell's own sprite is Cell_Open for the first
    // two and Cell_Locked for the last.
    for (const Case& c : {Case{eSeasonPassRewardState::Taked, true, false, false, "Cell_Open"},
                          Case{eSeasonPassRewardState::PossibleTake, false, true, false, "Cell_Open"},
                          Case{eSeasonPassRewardState::ImpossibleTake, false, false, true, "Cell_Locked"}})
    {
        button.SetState(c.state);
        EXPECT_EQ(driver.Find("Canvas/Cell/Img_Pannel")->activeSelf(), c.taken);
        EXPECT_EQ(driver.Find("Canvas/Cell/Img_Light")->activeSelf(), c.light);
        EXPECT_EQ(driver.Find("Canvas/Cell/Img_Lock")->activeSelf(), c.lock);
        EXPECT_EQ(look.sprite(), c.picture);
    }
    // The loop ended on ImpossibleTake, so Cell_Locked is the picture that a value matching no
    // state has to leave in place.
    button.SetState(static_cast<eSeasonPassRewardState>(7));
    EXPECT_EQ(look.sprite(), "Cell_Locked") << "an unknown state changes nothing";
    Frames(1);
    ASSERT_TRUE(driver.Click("Canvas/Cell"));
    // The handler has been in place since Initialize, so a count of 1 also means that neither
    // SetInfo nor SetState called it.
    EXPECT_EQ(clicks, 1);
}

} // namespace
