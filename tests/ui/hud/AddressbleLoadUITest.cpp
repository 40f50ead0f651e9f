/*
 * Raises the loader's events by hand and checks what the loading panel shows for them. State
 * events choose the tip text, and value events set the percent and the bar; no real loading takes
 * place. The panel listens to the fixture's loader from the moment it opens, so each raise can be
 * checked on the next line.
 */
#include "ui/hud/AddressbleLoadUI.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudScreenFixture.h"

#include <gtest/gtest.h>

namespace
{

using S = AddressablesSystem::eState;

class AddressbleLoadUITest : public testing_support::HudScreenFixture
{
protected:
    AddressbleLoadUITest() : panel(AddressbleLoadUI::Open(loader)) {}
    std::string Tip() const { return driver.Text("AddressbleLoadUI/TitleLogo/Text_Tip"); }
    std::string Percent() const { return driver.Text("AddressbleLoadUI/ProgressLayer/Text_Progress"); }
    float Fill()
    {
        return Component<engine::ui::Image>("AddressbleLoadUI/ProgressLayer/ProgressFill").fillAmount();
    }

    // Declared before the panel because members are built in this order, and opening the panel
    // needs a finished loader.
    AddressablesSystem loader;
    AddressbleLoadUI* panel;
};

TEST_F(AddressbleLoadUITest, EveryStartUpStepShowsItsTipInTheOrderTheyArrive)
{
    ASSERT_NE(panel, nullptr);
    // Each state is paired with the key of its tip. The keys have gaps, such as 387 and 9558, so
    // they cannot be worked out from the state's position.
    const std::pair<S, int> steps[] = {
        {S::FindPatch, 386},   {S::FoundSize, 388},      {S::Downloading, 389}, {S::LoadMemory, 9549},
        {S::IconMemory, 9550}, {S::SpriteMemory, 9551},  {S::SpineGUI, 9552},   {S::Initialize, 9553},
        {S::Effect, 9554},     {S::Quest, 9555},         {S::Background, 9556}, {S::Network, 9557},
        {S::AdMob, 9559},      {S::Notifications, 9560}, {S::AppsFlyer, 9561}};
    for (const auto& [state, key] : steps)
    {
        loader.OnStateChange.Raise(state);
        EXPECT_EQ(Tip(), LocalizingManager::GetLocalizing(key)) << static_cast<int>(state);
        // A key absent from the table could give the same fallback text on both sides of the
        // comparison above, so that text is ruled out separately.
        EXPECT_NE(Tip(), "Unfound table") << key;
        EXPECT_EQ(panel->State(), state);
        EXPECT_TRUE(Active("AddressbleLoadUI/ProgressLayer/Text_Progress"));
    }
    // None keeps the tip; Complete, the last, hides the bar and the percent for good.
    loader.OnStateChange.Raise(S::None);
    // 9561 is the tip of the last step in the loop.
    EXPECT_EQ(Tip(), LocalizingManager::GetLocalizing(9561));
    loader.OnStateChange.Raise(S::Complete);
    EXPECT_EQ(Tip(), LocalizingManager::GetLocalizing(393));
    for (const char* gone : {"ProgressFrame", "ProgressBorder", "ProgressFill", "Text_Progress"})
        EXPECT_FALSE(Active(std::string("AddressbleLoadUI/ProgressLayer/") + gone)) << gone;
}

TEST_F(AddressbleLoadUITest, TheBarShowsTheShareDoneAndLoadingWhenThereIsNoCount)
{
    // A total of 0 has no share to work out, so the bar is full and a word replaces the percent.
    loader.OnStateValueChange.Raise(0, 0);
    EXPECT_EQ(Percent(), "Loading");
    EXPECT_EQ(Fill(), 1.0f);
    // A third is 33.3 percent and shows as 33%, while the bar keeps the unrounded fraction.
    loader.OnStateValueChange.Raise(1, 3);
    EXPECT_EQ(Percent(), "33%");
    EXPECT_NEAR(Fill(), 1.0f / 3.0f, 1e-6f);
    loader.OnStateValueChange.Raise(45, 100);
    EXPECT_EQ(Percent(), "45%");
    // Gone with its panel: the loader raises into nothing.
    engine::GameObject::DestroyImmediate(&panel->gameObject());
    // Nothing is left to compare; the raise only has to return without reaching the destroyed
    // panel.
    loader.OnStateValueChange.Raise(2, 3);
}

} // namespace
