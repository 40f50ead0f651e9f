/*
 * Exercises the options panel as a whole: its toggles, its layers, the user id, and the links to
 * outside programs. Opening the panel reads the current settings into the toggles, taps change
 * them in memory, and closing writes them if they differ. Closings by the exit button are given 40
 * steps to finish, those by the back key only two. Sounds, toasts, the clipboard and opened
 * addresses are recorded by the fixture and compared here.
 */
#include "core/Platform.h"
#include "ui/framework/SlideToggle.h"
#include "ui/screens/account/AccountFixture.h"

#include <gtest/gtest.h>

namespace
{

class UOptionUITest : public testing_support::AccountFixture
{
protected:
    bool IsOn(const char* toggle) const
    {
        return driver.Find(Option(toggle))->GetComponent<SlideToggle>()->isOn();
    }
    void Close() { ASSERT_TRUE(driver.Click(Option(UOptionUI::kExit))); }
};

// The settings file is written once when the panel closes, and only when the settings differ
// from what they were when it opened; the toggles show the settings at every opening.
TEST_F(UOptionUITest, TogglesSaveTheSettingsOnceOnCloseAndOnlyWhenChanged)
{
    struct Case
    {
        std::vector<const char*> taps;
        bool saved;
    };
    // The third row taps the same toggle twice and ends where it began, so nothing is saved: what
    // counts is the difference in settings, not the number of taps.
    const Case cases[] = {
        {{}, false},
        {{UOptionUI::kBgm}, true},
        {{UOptionUI::kBgm, UOptionUI::kBgm}, false},
        {{UOptionUI::kSfx, UOptionUI::kVibration, UOptionUI::kNotice}, true},
    };
    for (const Case& c : cases)
    {
        // This resets every setting, the language too, so English is set again; without the reset
        // a row would start from the changes of the row before.
        RuntimePreference::Preference() = {};
        RuntimePreference::Preference().Language = eLanguage::English;
        preferences.saved.clear();
        OpenOptions();
        EXPECT_TRUE(IsOn(UOptionUI::kBgm));
        EXPECT_TRUE(IsOn(UOptionUI::kVibration));
        for (const char* toggle : c.taps)
            ASSERT_TRUE(driver.Click(Option(toggle)));
        EXPECT_TRUE(preferences.saved.empty()) << "nothing is written before the close";
        Close();
        Step(40);
        ASSERT_EQ(preferences.saved.size(), c.saved ? 1u : 0u) << c.taps.size() << " taps";
        if (c.saved)
        {
            EXPECT_EQ(preferences.saved[0], RuntimePreference::Preference());
        }
    }
    // State left by the last row. MuteSFX runs opposite to its toggle: switching the sound off
    // makes it true, and the toggle below reads off.
    EXPECT_TRUE(RuntimePreference::Preference().MuteSFX);
    EXPECT_FALSE(RuntimePreference::Preference().Vibration);
    EXPECT_FALSE(RuntimePreference::Preference().Notice);
    OpenOptions();
    EXPECT_FALSE(IsOn(UOptionUI::kSfx));
    EXPECT_FALSE(IsOn(UOptionUI::kNotice));
    EXPECT_TRUE(IsOn(UOptionUI::kBgm));
}

TEST_F(UOptionUITest, TheTogglesReadOnAndOffInThePlayersLanguage)
{
    struct Case
    {
        eLanguage language;
        const char* on;
        const char* off;
    };
    const Case cases[] = {{eLanguage::English, "On", "Off"},
                          {eLanguage::Korean, "켜짐", "꺼짐"},
                          {eLanguage::Japan, "オン", "オフ"},
                          {eLanguage::China1, "開", "關"},
                          {eLanguage::China2, "开", "关"}};
    const std::string state = Option(UOptionUI::kBgm) + std::string("/Text_State");
    for (const Case& c : cases)
    {
        // The language is set while the panel is closed, and the next opening shows the texts in
        // it.
        RuntimePreference::Preference().Language = c.language;
        OpenOptions();
        EXPECT_EQ(driver.Text(state), c.on);
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kBgm)));
        EXPECT_EQ(driver.Text(state), c.off);
        // The second tap turns the toggle on again, as the next row expects to find it.
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kBgm)));
        Close();
        Step(40);
    }
}

TEST_F(UOptionUITest, TheBackKeyClosesAtOnceWithItsSoundAndSavesAChange)
{
    OpenOptions();
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kCoupon)));
    EXPECT_FALSE(driver.CanClick(Option(UOptionUI::kBgm))) << "the open layer covers the toggles";
    // Drops the sound of the layer's opening, so what is found below was played by the back key.
    sounds.played.clear();
    driver.BackKey();
    Step(2);
    EXPECT_FALSE(driver.Find(Option())->activeSelf());
    // One press closes the panel together with the layer open in it, not the layer alone.
    EXPECT_EQ(OptionUI().SubUI(), UOptionUI::eSubUI::None);
    EXPECT_FALSE(driver.Find(Option(UOptionUI::kCouponLayer))->activeSelf());
    // Only the presence of the closing sound is asked for; others may play beside it.
    EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), 20002), sounds.played.end());

    OpenOptions();
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kVibration)));
    driver.BackKey();
    Step(2);
    // Exactly one save: the first closing changed no setting and wrote nothing.
    ASSERT_EQ(preferences.saved.size(), 1u);
    EXPECT_FALSE(preferences.saved[0].Vibration);
}

// One layer at a time, with the opening and closing sounds; the layer's own exit closes it.
TEST_F(UOptionUITest, EachButtonOpensItsLayerAndItsExitGoesBackToThePanel)
{
    struct Case
    {
        const char* button;
        UOptionUI::eSubUI layer;
        const char* child;
        const char* exit;
    };
    const Case cases[] = {
        {UOptionUI::kSign, UOptionUI::eSubUI::SignIn, UOptionUI::kSignInLayer, "Btn_Exit"},
        {UOptionUI::kLanguage, UOptionUI::eSubUI::Language, UOptionUI::kLanguageLayer, "Btn_Exit"},
        {UOptionUI::kCoupon, UOptionUI::eSubUI::Coupon, UOptionUI::kCouponLayer, "Btn_Cancel"},
    };
    // The panel is opened once; each layer's exit leads back to it, and the next row starts from
    // there.
    OpenOptions();
    for (const Case& c : cases)
    {
        sounds.played.clear();
        ASSERT_TRUE(driver.Click(Option(c.button)));
        EXPECT_EQ(OptionUI().SubUI(), c.layer);
        EXPECT_TRUE(driver.IsVisible(Option(c.child)));
        // The whole list is compared, so a second sound on the same tap would fail as well; the
        // closing below is held to the same rule.
        EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20003});
        sounds.played.clear();
        ASSERT_TRUE(driver.Click(Option(std::string(c.child) + "/" + c.exit)));
        EXPECT_EQ(OptionUI().SubUI(), UOptionUI::eSubUI::None);
        EXPECT_FALSE(driver.Find(Option(c.child))->activeSelf());
        EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20002});
    }
}

TEST_F(UOptionUITest, TheUserIdIsShownAtEachOpeningAndItsCopyShowsToast189)
{
    OpenOptions();
    const std::string uid = Network().UserID();
    // Two empty texts would also compare equal, so the id must not be empty.
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(driver.Text(Option(UOptionUI::kUid)), uid);
    EXPECT_EQ(driver.Text(Option(UOptionUI::kVersion)), Platform::AppVersion());
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kUidCopy)));
    EXPECT_EQ(clipboard, uid);
    EXPECT_EQ(toasts.shown, std::vector<std::string>{LocalizingManager::GetLocalizing(189)});
}

// The outside programs open only through the allow-list: the support mail to the allowed address
// with the player's id, the maker's page; a privacy address the deployment did not allow is refused.
TEST_F(UOptionUITest, SupportMailAndTheMakersPageOpenThroughTheAllowList)
{
    OpenOptions();
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kSupport)));
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 finds a match only at the very start, which makes this a prefix check.
    EXPECT_EQ(opened[0].rfind("mailto:support@idlerpg.example.org?subject=", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find(Network().UserID()), std::string::npos);
    // The mail's text is percent-encoded: this is how "LOGIN : None" reads in the address.
    EXPECT_NE(opened[0].find("LOGIN%20%3A%20None"), std::string::npos) << opened[0];
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kBanner)));
    EXPECT_EQ(opened.back(), UOptionUI::kContactPage);
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kPrivacyPolicy)));
    // Still the mail and the page only: the refused address was not passed on to be opened.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(UrlOpener::IsAllowed("mailto:someone@else.example.org?subject=x"));
}

} // namespace
