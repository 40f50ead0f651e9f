/*
 * Holds the delete button of the account popup for a counted number of frames, and checks when the
 * confirmation appears and what the deletion leaves behind. OpenPopup(), Hold(), release and the
 * tap on Yes have to come in that order. Frames last a quarter second, so hold times can be
 * compared exactly. A derived fixture makes the first deletion fail, to check the error and the
 * second try.
 */
#include "core/TimeManager.h"
#include "ui/screens/account/UDeleteAccountUI.h"

#include "ui/screens/account/AccountFixture.h"

#include <gtest/gtest.h>

namespace
{

// Only one removal call is made to fail, so the same test can go on to a deletion that succeeds.
services::ServiceConfig FirstDeletionFails()
{
    services::ServiceConfig config;
    config.auth.remove.fail = services::ServiceConfig::Injection::Fail::Faulted;
    config.auth.remove.failCalls = 1;
    return config;
}

class UDeleteAccountUITest : public testing_support::AccountFixture
{
protected:
    explicit UDeleteAccountUITest(services::ServiceConfig config = {}) : AccountFixture(std::move(config))
    {
        // Quarter seconds add up exactly, so 20 frames are 5 s to the bit.
        clock().SetFrameDelta(0.25);
    }
    static std::string Popup(const std::string& path = "")
    {
        return Safe(std::string("UDeleteAccountUI") + (path.empty() ? "" : "/" + path));
    }
    UDeleteAccountUI& Delete() const { return *driver.Find(Popup())->GetComponent<UDeleteAccountUI>(); }
    // From the menu bar through the sign-in layer, or from that layer when it is open.
    void OpenPopup()
    {
        const std::string remove = Option(std::string(UOptionUI::kSignInLayer) + "/Btn_RemoveAccount");
        // The sign-in layer may still be open after the popup was closed; then its button is
        // tapped directly.
        if (!driver.IsVisible(remove))
        {
            OpenOptions();
            ASSERT_TRUE(driver.Click(Option(UOptionUI::kSign)));
        }
        ASSERT_TRUE(driver.Click(remove));
        ASSERT_TRUE(driver.IsVisible(Popup()));
    }
    bool Confirming() const { return driver.Find(Popup(UDeleteAccountUI::kConfirm))->activeSelf(); }
    // Holds the delete button for `frames` frames of a quarter second (the press takes one of them).
    void Hold(int frames)
    {
        ASSERT_TRUE(driver.Press(Popup(UDeleteAccountUI::kDelete)));
        // Hold(20) is the press frame and 19 more: 20 x 0.25 = 5 s.
        Frames(frames - 1);
    }
};

TEST_F(UDeleteAccountUITest,
       ExactlyFiveSecondsAskNothingTheFirstFramePastAsksAndAnEarlyReleaseDrainsTwiceAsFast)
{
    OpenPopup();
    // The limit itself does not count as passed: 5.0 s asks nothing, and the next frame, at 5.25
    // s, asks.
    Hold(20);
    EXPECT_FLOAT_EQ(Delete().ElapsedPressTime(), 5.0f);
    EXPECT_FALSE(Confirming()) << "exactly 5 s";
    Frames(1);
    EXPECT_TRUE(Confirming());
    driver.Release();
    ASSERT_TRUE(driver.Click(Popup(UDeleteAccountUI::kConfirmNo)));
    EXPECT_FALSE(driver.Find(Popup())->activeSelf());
    // The back key closes it too, game time running again.
    OpenPopup();
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(driver.Find(Popup())->activeSelf());
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);

    OpenPopup();
    EXPECT_EQ(Delete().ElapsedPressTime(), 0.0f) << "a new opening starts empty";
    // 12 frames fill 3 s. The release frame takes off 0.5 s, twice the frame time, and the 2.5 s
    // left are gone after five more frames.
    Hold(12);
    driver.Release();
    EXPECT_FLOAT_EQ(Delete().ElapsedPressTime(), 2.5f) << "3 s held, the release frame drained 0.5 s";
    Frames(5);
    EXPECT_EQ(Delete().ElapsedPressTime(), 0.0f) << "empty 1.5 s after the release";
    EXPECT_FALSE(Confirming());
    EXPECT_EQ(quits, 0);
}

TEST_F(UDeleteAccountUITest, AConfirmedDeletionLeavesNoDocumentOfThePlayer)
{
    const std::string uid = Network().UserID();
    ASSERT_TRUE(Stored(uid).is_object());
    OpenPopup();
    // 21 frames are 5.25 s, the shortest hold that brings up the confirmation.
    Hold(21);
    driver.Release();
    ASSERT_TRUE(driver.Click(Popup(UDeleteAccountUI::kConfirmYes)));
    // Checked right after the tap, before any step: an upload during the deletion could write the
    // document again.
    EXPECT_TRUE(Network().IgnoreCommit) << "no upload while it runs";
    Step(3);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Stored(uid).is_null());
    EXPECT_EQ(auth->CurrentUser(), nullptr);
}

// The configuration goes in through the constructor, because the base fixture takes it there.
class UDeleteAccountUIFailureTest : public UDeleteAccountUITest
{
protected:
    UDeleteAccountUIFailureTest() : UDeleteAccountUITest(FirstDeletionFails()) {}
};

TEST_F(UDeleteAccountUIFailureTest, AFailedDeletionKeepsTheSaveShowsTheErrorAndCanBeTriedAgain)
{
    const std::string uid = Network().UserID();
    OpenPopup();
    Hold(21);
    driver.Release();
    ASSERT_TRUE(driver.Click(Popup(UDeleteAccountUI::kConfirmYes)));
    Step(3);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(Stored(uid).is_object());
    EXPECT_TRUE(driver.IsVisible(Popup(UDeleteAccountUI::kError)));
    EXPECT_EQ(driver.Text(Popup(UDeleteAccountUI::kError)),
              LocalizingManager::GetLocalizing(NetworkManager::kDeleteFailedKey));
    // Both flags must be back: the first so that the kept save is uploaded again, the second so
    // that another deletion can start.
    EXPECT_FALSE(Network().IgnoreCommit);
    EXPECT_FALSE(Delete().IsDeleteStart());

    // The popup stayed open after the failure, so the second try starts with a full new hold; the
    // one injected failure is used up.
    Hold(21);
    driver.Release();
    ASSERT_TRUE(driver.Click(Popup(UDeleteAccountUI::kConfirmYes)));
    Step(3);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Stored(uid).is_null());
}

} // namespace
