/*
 * Checks that a tab button reports pointer events but leaves its on state to its owner. A driver
 * click has to raise one down and one up event while the state set through SetImage stays as it
 * was. Sounds go to a recorder that the fixture installs and removes again.
 */
#include "ui/framework/SwitchButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "player/SoundLink.h"
#include "ui/framework/UISound.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class Recorder final : public SoundLink
{
public:
    void PlaySFXMusic(std::int32_t soundIndex) override { played.push_back(soundIndex); }
    std::vector<std::int32_t> played;
};

class SwitchButtonTest : public testing_support::UiFixture
{
protected:
    SwitchButtonTest()
    {
        UISound::SetSink(&sounds);
        auto& node = Centered("Tab", nullptr, {0, 0}, {120, 60});
        image = &node.gameObject().AddComponent<engine::ui::Image>();
        button = &node.gameObject().AddComponent<SwitchButton>();
        Frames(1);
    }
    ~SwitchButtonTest() override { UISound::SetSink(nullptr); }
    Recorder sounds;
    engine::ui::Image* image = nullptr;
    SwitchButton* button = nullptr;
};

TEST_F(SwitchButtonTest, AClickRaisesItsEventsButNeverSwitchesAndSilentKeysPlayNothing)
{
    int downs = 0, ups = 0;
    button->OnPointerDownEvent.Add([&] { ++downs; });
    button->OnPointerUpEvent.Add([&] { ++ups; });
    // Switched on first, so that a click which wrongly flipped the state would show up as off.
    button->SetImage(true);
    ASSERT_TRUE(driver.Click("Canvas/Tab"));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(button->IsOn()) << "a click does not switch";
    EXPECT_TRUE(sounds.played.empty()) << "both sound keys are 0";
    // The flag is cleared before the picture changes, so SetImage has a value it could wrongly
    // overwrite.
    button->SetInteractable(false);
    button->SetImage(false);
    EXPECT_FALSE(button->IsOn());
    EXPECT_FALSE(button->interactable()) << "the picture leaves the flag alone";
}

} // namespace
