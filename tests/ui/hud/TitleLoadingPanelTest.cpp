#include "ui/hud/TitleLoadingPanel.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "ui/hud/AddressbleLoadUI.h"
#include "ui/hud/HudScreenFixture.h"

#include <gtest/gtest.h>

namespace
{

using S = AddressablesSystem::eState;

class TitleLoadingPanelTest : public testing_support::HudScreenFixture
{
protected:
    std::string Tip() const { return driver.Text("AddressbleLoadUI/TitleLogo/Text_Tip"); }

    AddressablesSystem loader;
    TitleLoadingPanel link{loader};
};

// The title drives the panel only through its link: the first Show opens it and every loader
// step reaches it once (forwarded or not), Hide hides it, and a panel a scene change destroyed
// is opened again on the next Show.
TEST_F(TitleLoadingPanelTest, ShowOpensThePanelThatFollowsTheLoaderAndReopensAfterItWent)
{
    LoadingPanelLink& title = link;
    EXPECT_EQ(driver.Find("AddressbleLoadUI"), nullptr);
    title.Show();
    ASSERT_NE(link.Panel(), nullptr);
    EXPECT_TRUE(Active("AddressbleLoadUI"));
    loader.OnStateChange.Raise(S::Network);
    title.OnState(S::Network);
    EXPECT_EQ(Tip(), LocalizingManager::GetLocalizing(9557));
    loader.OnStateValueChange.Raise(1, 4);
    title.OnProgress(1, 4);
    EXPECT_EQ(driver.Text("AddressbleLoadUI/ProgressLayer/Text_Progress"), "25%");

    title.Hide();
    EXPECT_FALSE(Active("AddressbleLoadUI"));
    AddressbleLoadUI* first = link.Panel();
    title.Show();
    EXPECT_EQ(link.Panel(), first);
    EXPECT_TRUE(Active("AddressbleLoadUI"));

    engine::GameObject::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(link.Panel(), nullptr);
    title.Hide();
    title.Show();
    ASSERT_NE(link.Panel(), nullptr);
    loader.OnStateChange.Raise(S::AdMob);
    EXPECT_EQ(Tip(), LocalizingManager::GetLocalizing(9559));
}

} // namespace
