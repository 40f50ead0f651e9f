/*
 * Checks the short notices that slide in over the HUD: a warning about missing goods, a plain
 * letter line and a toast. A request starts a notice at once, and the tests then count frames at
 * 60 a second to land inside or after its run of about 1.15 s. The asset and letter lanes run
 * independently and drop a request made while they are busy, whereas toasts wait their turn in
 * ToastMessageManager. Text is compared with the localising table, so the checks hold for the
 * language in use.
 */
#include "ui/hud/USlideNotificationViewer.h"

#include "data/LocalizingManager.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "flow/ToastMessageManager.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/hud/ULackOfAssetsViewrUI.h"

#include <gtest/gtest.h>

namespace
{

class USlideNotificationViewerTest : public testing_support::HudScreenFixture
{
protected:
    static constexpr const char* kAsset = "USlideNotificationViewer/ULackOfAssetsViewr";
    static constexpr const char* kLetter = "USlideNotificationViewer/UOnlyLetterSlideViewer";
    static constexpr const char* kToast = "USlideNotificationViewer/UToastSlideViewer";
    // Asked from HudLink on each call, so it refers to the viewer the HUD has registered at that
    // moment.
    USlideNotificationViewer& viewer() { return *HudLink::SlideNotificationViewer(); }
    std::string LetterText()
    {
        return Component<engine::ui::Label>(Safe(kLetter) + "/Text_Information").plainText();
    }
};

TEST_F(USlideNotificationViewerTest, ARequestWhileANoticeAnimatesIsDroppedAndTheNoticeIsFreeAgainAfterItsRun)
{
    viewer().NotifyLackOfAsset(eAssetType::Coin);
    EXPECT_TRUE(Active(Safe(kAsset)));
    EXPECT_FALSE(viewer().IsAssetViewerAvailable());
    // The text is kept to compare with later: a second request that got through would replace it.
    const std::string gold = driver.Text(Safe(kAsset) + "/Img_Layout/Text_Warning");
    EXPECT_EQ(gold, LocalizingManager::GetLocalizing(25014));

    // Half a second in, so the notice is still on screen when the next request arrives.
    Frames(30);
    viewer().NotifyLackOfAsset(eAssetType::ManaStone);
    EXPECT_EQ(driver.Text(Safe(kAsset) + "/Img_Layout/Text_Warning"), gold) << "dropped, not queued";

    // Slide, settle, hold and fade: about 1.15 s, then free (1.2 s after the first request).
    Frames(42);
    EXPECT_TRUE(viewer().IsAssetViewerAvailable());
    EXPECT_FALSE(Active(Safe(kAsset)));
    // The same request that was dropped before is now accepted, so it was the running notice, not
    // the kind of goods, that blocked it.
    viewer().NotifyLackOfAsset(eAssetType::ManaStone);
    EXPECT_EQ(driver.Text(Safe(kAsset) + "/Img_Layout/Text_Warning"), LocalizingManager::GetLocalizing(360));
}

TEST_F(USlideNotificationViewerTest, GoodsWithoutAWarningShowNothingAndTheTwoNoticesAreIndependent)
{
    for (eAssetType none : {eAssetType::Gem, eAssetType::BossRushKey, eAssetType::RewardBox1})
    {
        // These goods have no warning of their own, so the lane must stay free and not run an
        // empty notice.
        viewer().NotifyLackOfAsset(none);
        EXPECT_TRUE(viewer().IsAssetViewerAvailable()) << static_cast<int>(none);
        EXPECT_FALSE(Active(Safe(kAsset)));
    }
    viewer().NotifyPlayerDefeated();
    viewer().NotifyLackOfAsset(eAssetType::TraitPoint);
    // 12 frames are 0.2 s, early enough for both notices, requested together, to be still on
    // screen.
    Frames(12);
    EXPECT_TRUE(driver.IsVisible(Safe(kLetter)));
    EXPECT_TRUE(driver.IsVisible(Safe(kAsset)));
    EXPECT_EQ(LetterText(), LocalizingManager::GetLocalizing(25016));
}

TEST_F(USlideNotificationViewerTest, AFlexibleKeyShowsItsTextAndAnotherRequestInTheSameSecondIsDropped)
{
    // Any key can be passed, so callers may add an offset to a base key: 485 + 3 shows text 488.
    viewer().EnableLetterWithLocalizingKey(485 + 3);
    EXPECT_EQ(LetterText(), LocalizingManager::GetLocalizing(488));
    Frames(30);
    viewer().NotifyLockedRelic();
    EXPECT_EQ(LetterText(), LocalizingManager::GetLocalizing(488));
    // 30 + 42 = 72 frames are 1.2 s since the first request, just past the run, so the lane
    // accepts again.
    Frames(42);
    viewer().NotifyLockedRelic();
    EXPECT_EQ(LetterText(), LocalizingManager::GetLocalizing(1150));
}

TEST_F(USlideNotificationViewerTest, ALongWarningWrapsAtItsWidthAndTheLabelGrowsToFit)
{
    auto& text = Component<engine::ui::Label>(Safe(kAsset) + "/Img_Layout/Text_Warning");
    viewer().NotifyLackOfAsset(eAssetType::Coin);
    // Read straight after the request, without running a frame, so the label must be sized as part
    // of showing the notice.
    const engine::Vector2 one = HudRect::Of(text).sizeDelta();
    EXPECT_LE(one.x, ULackOfAssetsViewrUI::kTextWidth);
    // The height of a single letter serves as the height of one line, so the checks do not depend
    // on the font size.
    const float line = text.GetPreferredValues("x").y;
    // The same sizing with a text several widths long.
    const std::string longText(200, 'w');
    // Only measured, never shown: 200 letters at the notice's own width limit must break into more
    // than two lines.
    const engine::Vector2 wrapped = text.GetPreferredValues(longText, ULackOfAssetsViewrUI::kTextWidth);
    EXPECT_LE(wrapped.x, ULackOfAssetsViewrUI::kTextWidth);
    EXPECT_GT(wrapped.y, 2 * line);
    // The coin warning fits on one line, so its label must be one line high, within a unit.
    EXPECT_NEAR(one.y, line, 1.0f);
}

TEST_F(USlideNotificationViewerTest, TheNoticeFadesInOverItsSlideHoldsAndFadesOutOnUnscaledTime)
{
    viewer().NotifyPlayerDefeated();
    // Label and rectangle are taken once and read again later, as the notice animates these same
    // objects.
    auto& label = Component<engine::ui::Label>(Safe(kLetter) + "/Text_Information");
    const auto& rect = HudRect::Of(*driver.Find(Safe(kLetter)));
    // No frame has run yet, so this is the starting pose: nearly clear and about 90 units below
    // its resting place.
    EXPECT_LT(label.color().a, 0.2f) << "starts transparent";
    EXPECT_NEAR(rect.anchoredPosition().y, -90.0f, 10.0f) << "from below";
    // A paused game (an ad sets the time scale to 0) does not freeze the notice.
    engine::Time::SetTimeScale(0.0f);
    // A third of a second is enough to finish the slide and the fade-in, although scaled time
    // stands still.
    Frames(20);
    EXPECT_FLOAT_EQ(label.color().a, 1.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, 0.0f, 0.01f) << "settled";
    // 20 + 60 = 80 frames are about 1.33 s, past the whole run, so the notice must be gone.
    Frames(60);
    EXPECT_FALSE(Active(Safe(kLetter)));
    // The time scale is global and would stop later tests. The checks above are non-fatal, so this
    // line is reached even if they fail.
    engine::Time::SetTimeScale(1.0f);
}

// Toasts carry text from outside the game (coupon results, account names): shown as written.
TEST_F(USlideNotificationViewerTest, AToastShowsItsMessageAsWrittenWithTagsOff)
{
    auto& toasts = ToastMessageManager::Instance();
    // The manager is shared and outlives the HUD, so it is given this viewer here and released
    // from it at the end.
    toasts.SetView(&viewer());
    const std::string message = "<color=#ff0000>coupon</color> <b>OK</b>";
    toasts.ShowToastMessage(message, eToastLength::Short);
    auto& label = Component<engine::ui::Label>(Safe(kToast) + "/Text_Information");
    EXPECT_FALSE(label.richText());
    // The tags are part of the text as shown. With rich text on they would be taken as formatting
    // and left out.
    EXPECT_EQ(label.plainText(), message);
    Frames(5);
    EXPECT_TRUE(driver.IsVisible(Safe(kToast)));
    // A localised notice in the other lane keeps its tags working.
    viewer().EnableLetterWithLocalizingKey(25016);
    EXPECT_TRUE(Component<engine::ui::Label>(Safe(kLetter) + "/Text_Information").richText());
    // Shown for the toast's length, then the next one.
    toasts.ShowToastMessage("second", eToastLength::Short);
    // The length of a short toast in frames, plus two to spare; the second message, sent while the
    // first was up, must have been kept and shown.
    Frames(static_cast<int>(ToastMessageManager::kShortSeconds * 60) + 2);
    EXPECT_EQ(label.plainText(), "second");
    toasts.SetView(nullptr);
}

} // namespace
