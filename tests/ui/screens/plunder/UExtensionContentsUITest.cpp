#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include "ui/screens/plunder/PlunderFixture.h"

#include <gtest/gtest.h>

namespace
{

using UExtensionContentsUITest = testing_support::PlunderFixture;

// The hub's screens fill the main panel: the stage's bar, drawn above that panel, steps aside
// while they show.
TEST_F(UExtensionContentsUITest, TheMenuOpensTheHubWhosePlunderEntryOpensThePlunderScreen)
{
    const engine::GameObject* stage = driver.Find(Safe("UStageUI"));
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->activeSelf());
    OpenPlunder();
    EXPECT_FALSE(stage->activeSelf());
    ClosePlunder();
    EXPECT_TRUE(stage->activeSelf());
    // The menu's own close of the hub too.
    ASSERT_TRUE(driver.Click(Menu("Btn_ExtensionContents")));
    EXPECT_FALSE(stage->activeSelf());
    ASSERT_TRUE(driver.Click(Menu("Btn_ExtensionContents")));
    EXPECT_TRUE(stage->activeSelf());
}

} // namespace
