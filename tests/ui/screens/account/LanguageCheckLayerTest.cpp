/*
 * Checks that the language confirmation saves and asks for the quit when confirmed, and that
 * cancelling puts the earlier language back with nothing saved. A test calls OpenFor() first,
 * which enables the layer and hands it the language, and then taps in the popup. Quit requests are
 * only counted, so the state after one can still be examined.
 */
#include "ui/screens/account/LanguageCheckLayer.h"

#include "core/TimeManager.h"
#include "ui/framework/UExitUI.h"
#include "ui/screens/account/AccountFixture.h"

#include <gtest/gtest.h>

namespace
{

// No screen opens the confirmation: the test opens it as its opener would, and taps through it.
class LanguageCheckLayerTest : public testing_support::AccountFixture
{
protected:
    LanguageCheckLayerTest()
    {
        UExitUI::SetQuitHandler([this] { ++quitsAsked; });
    }
    // The handler captures this fixture, so it must be taken out before the fixture is gone.
    ~LanguageCheckLayerTest() override { UExitUI::SetQuitHandler(nullptr); }
    static std::string Popup(const std::string& path = "")
    {
        return Safe(std::string("LanguageCheckLayerUI") + (path.empty() ? "" : "/" + path));
    }
    LanguageCheckLayer& Check() const
    {
        return *dynamic_cast<LanguageCheckLayer*>(
            UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::LanguageUI));
    }
    void OpenFor(eLanguage language)
    {
        Check().Enable();
        Check().OnClickSubmit2(language);
        ASSERT_TRUE(driver.IsVisible(Popup()));
    }
    int quitsAsked = 0;
};

TEST_F(LanguageCheckLayerTest, ConfirmingSavesTheChosenLanguageBeforeTheQuit)
{
    OpenFor(eLanguage::China2);
    ASSERT_TRUE(driver.Click(Popup(LanguageCheckLayer::kChange)));
    ASSERT_EQ(preferences.saved.size(), 1u);
    EXPECT_EQ(preferences.saved[0].Language, eLanguage::China2);
    EXPECT_EQ(quitsAsked, 1);
    EXPECT_FALSE(driver.Find(Popup())->activeSelf());
}

TEST_F(LanguageCheckLayerTest, CancelAndTheBackKeyCloseItAndPutTheLanguageBack)
{
    // Both rounds share one fixture: the second starts from the English that the first put back,
    // and the checks after the loop cover both.
    for (const bool backKey : {false, true})
    {
        OpenFor(eLanguage::Korean);
        if (backKey)
        {
            driver.BackKey();
        }
        else
        {
            ASSERT_TRUE(driver.Click(Popup(LanguageCheckLayer::kCancel)));
        }
        Step(2);
        EXPECT_FALSE(driver.Find(Popup())->activeSelf()) << backKey;
        EXPECT_EQ(RuntimePreference::Preference().Language, eLanguage::English);
        // Closing the popup must leave game time running.
        EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    }
    EXPECT_TRUE(preferences.saved.empty());
    EXPECT_EQ(quitsAsked, 0);
}

} // namespace
