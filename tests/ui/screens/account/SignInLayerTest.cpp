/*
 * Links a guest to a game-services account through the sign-in layer, and checks what becomes of
 * the user, both saves and the uploads. If the account has no save, the link simply completes; if
 * GiveTheAccountASave() ran before the tap, a choice between the two saves appears. The sign-in
 * takes some steps to answer, so the tests step after the tap before they look at the result.
 * Which save survived is read from the document store by user id.
 */
#include "ui/screens/account/SignInLayer.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "ui/screens/account/AccountFixture.h"
#include "ui/screens/account/SelectAccountLayer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono;

class SignInLayerTest : public testing_support::AccountFixture
{
protected:
    static std::string Layer(const std::string& path = "")
    {
        return Option(std::string(UOptionUI::kSignInLayer) + (path.empty() ? "" : "/" + path));
    }
    // The choice is a child of the sign-in layer, so its path is built on Layer(); an empty path
    // names the choice itself.
    static std::string Choice(const std::string& path = "")
    {
        return Layer(std::string(SignInLayer::kSelectAccount) + (path.empty() ? "" : "/" + path));
    }
    void OpenLayer()
    {
        OpenOptions();
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kSign)));
    }
    // The game-services account with a user and a save of its own from an earlier device: stage
    // 3, combat power 12345, last saved on 5 March 2024.
    void GiveTheAccountASave()
    {
        // Signing in below replaces the current user, so the guest's id is kept for the switch
        // back at the end.
        const std::string guest = Network().UserID();
        games->SignIn([](bool) {});
        Step(1);
        const std::string token = games->IdToken();
        // The sign-in was needed only for the token; signing out lets the test's own tap start
        // from a signed-out state.
        games->SignOut();
        auth->SignInWithGameServicesToken(token, [](services::AuthService::Status, const std::string&) {});
        Step(1);
        // Signing in with the token made the account's user the current one, and its id is where
        // the save goes.
        account = auth->CurrentUser()->Uid;
        SnapshotData other(DateTime{sys_days{year{2024} / 3 / 5}});
        other.SetCurrentStageIndex(3);
        other.SetCombatPower(12345.0);
        other.SetCommitDate(DateTime{sys_days{year{2024} / 3 / 5}} + hours(8));
        std::string error;
        // The save is written straight into the store under the account's id, without passing
        // through the running game's own data.
        ASSERT_EQ(store->AdminSet("User", account, SnapshotDocument::Write(other), error),
                  services::DocumentStore::Status::Ok)
            << error;
        // Back to the guest, who must be the current user when the test taps the link button.
        auth->SwitchTo({guest, {}});
    }
    bool Selected(const char* card) const
    {
        return driver.Find(Choice(std::string(card) + "/SelectMask"))->activeSelf();
    }
    std::string account;
};

TEST_F(SignInLayerTest, AGuestTiesTheAccountAndThenSeesItLinked)
{
    const std::string uid = Network().UserID();
    OpenLayer();
    EXPECT_TRUE(driver.IsVisible(Layer(SignInLayer::kGoogle)));
    EXPECT_FALSE(driver.Find(Layer(SignInLayer::kConnected))->activeSelf());
    EXPECT_FALSE(driver.Find(Layer(SignInLayer::kApple))->activeSelf());
    ASSERT_TRUE(driver.Click(Layer(SignInLayer::kGoogle)));
    // Checked before any step: the button is off from the tap itself, while the answer is still to
    // come.
    EXPECT_FALSE(driver.IsInteractable(Layer(SignInLayer::kGoogle))) << "one link at a time";
    Step(10);
    EXPECT_FALSE(driver.Find(Layer(SignInLayer::kGoogle))->activeSelf());
    EXPECT_TRUE(driver.IsVisible(Layer(SignInLayer::kConnected)));
    EXPECT_EQ(driver.Text(Layer(SignInLayer::kConnected)), LocalizingManager::GetLocalizing(199));
    // The link keeps the guest's user id; the account is tied to it and does not replace it.
    EXPECT_EQ(Network().UserID(), uid);
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Account linked!"}) << "in the player's language";
}

// No card is chosen for the player; Select asks once more, naming the stage and combat power of
// the save that would be given up; only Yes makes the choice.
TEST_F(SignInLayerTest, TheChoiceHasNoPreselectionAndAsksOnceMoreNamingTheSaveGivenUp)
{
    GiveTheAccountASave();
    // 777 here against 12345 in the other save: the number in the confirmation tells which of the
    // two would be given up. The 300 gold is looked for again at the end.
    Player::Data().SetCombatPower(777.0);
    Player::Data().SetGold(300.0);
    OpenLayer();
    ASSERT_TRUE(driver.Click(Layer(SignInLayer::kGoogle)));
    Step(10);
    ASSERT_TRUE(driver.IsVisible(Choice()));
    EXPECT_FALSE(Selected(SelectAccountLayer::kCurrent));
    EXPECT_FALSE(Selected(SelectAccountLayer::kLoad));
    EXPECT_FALSE(driver.IsInteractable(Choice(SelectAccountLayer::kSelect)));
    EXPECT_EQ(driver.Text(Choice("CurrentData/Image_SignType")), LocalizingManager::GetLocalizing(9912));
    EXPECT_EQ(driver.Text(Choice("LoadData/Image_SignType")), LocalizingManager::GetLocalizing(208));
    // The commit date is 5 March at 08:00; month and day are shown without leading zeros.
    EXPECT_EQ(driver.Text(Choice("LoadData/Text_CommitDate")), "2024-3-5");
    EXPECT_EQ(driver.Text(Choice("LoadData/Text_CombatPower")), DigitExtension::ToCurrencyString(12345.0));

    // Loading the other save gives up this one.
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kLoad)));
    EXPECT_TRUE(Selected(SelectAccountLayer::kLoad));
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kSelect)));
    const std::string giveUpCurrent = driver.Text(Choice(SelectAccountLayer::kConfirmText));
    EXPECT_NE(giveUpCurrent.find(DigitExtension::ToCurrencyString(777.0)), std::string::npos)
        << giveUpCurrent;
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kConfirmNo)));
    EXPECT_FALSE(driver.Find(Choice(SelectAccountLayer::kConfirm))->activeSelf());
    // No closes the question without applying anything, and the choice stays open for the next
    // tap.
    EXPECT_EQ(quits, 0);

    // Keeping this save gives up the other one.
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kCurrent)));
    // The cards exclude each other: marking the current save clears the mark on the other.
    EXPECT_FALSE(Selected(SelectAccountLayer::kLoad));
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kSelect)));
    const std::string giveUpOther = driver.Text(Choice(SelectAccountLayer::kConfirmText));
    EXPECT_NE(giveUpOther.find(DigitExtension::ToCurrencyString(12345.0)), std::string::npos) << giveUpOther;
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kConfirmYes)));
    Step(10);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
    // After Yes the player goes on as the account's user, and the save kept is now stored there:
    // the guest's 300 gold has replaced what the account held.
    EXPECT_EQ(Network().UserID(), account);
    EXPECT_EQ(Stored(account)["Gold"].get<double>(), 300.0);
    EXPECT_EQ(quits, 0);
}

TEST_F(SignInLayerTest, CancellingTheChoiceKeepsTheGuestAndItsUploads)
{
    const std::string guest = Network().UserID();
    GiveTheAccountASave();
    OpenLayer();
    ASSERT_TRUE(driver.Click(Layer(SignInLayer::kGoogle)));
    Step(10);
    ASSERT_TRUE(driver.Click(Choice(SelectAccountLayer::kCancel)));
    Step(10);
    EXPECT_EQ(Network().UserID(), guest);
    // While this flag is set, uploads are held back; left on after a cancel, the guest's progress
    // would no longer be saved.
    EXPECT_FALSE(Network().IgnoreCommit);
    Player::Data().SetGold(4321.0);
    Network().UploadDatabase();
    Step(3);
    // The upload reached the guest's document, and the account's save still has its 12345.
    EXPECT_EQ(Stored(guest)["Gold"].get<double>(), 4321.0);
    EXPECT_EQ(Stored(account)["CombatPower"].get<double>(), 12345.0);
}

// However the choice goes away, or the panel during the sign-in before it, the link ends as a
// Cancel: the guest plays on and saves, game time runs, and the button links again.
TEST_F(SignInLayerTest, EveryWayTheChoiceGoesAwayIsACancel)
{
    enum class Way
    {
        BackKeyDuringTheSignIn,
        BackKeyOnTheChoice,
        MenuBarBesideTheChoice,
    };
    for (const Way way : {Way::BackKeyDuringTheSignIn, Way::BackKeyOnTheChoice, Way::MenuBarBesideTheChoice})
    {
        SCOPED_TRACE(static_cast<int>(way));
        const std::string guest = Network().UserID();
        // Each round writes the account's save afresh and ends with the guest as current user.
        GiveTheAccountASave();
        OpenLayer();
        ASSERT_TRUE(driver.Click(Layer(SignInLayer::kGoogle)));
        // For the back key during the sign-in no step is taken, so the key arrives before the
        // sign-in has answered and before the choice is shown.
        if (way != Way::BackKeyDuringTheSignIn)
        {
            Step(10);
            ASSERT_TRUE(driver.IsVisible(Choice()));
        }
        if (way == Way::MenuBarBesideTheChoice)
        {
            ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
        }
        else
            driver.BackKey();
        // Long enough for an answer to the abandoned sign-in to arrive late; it must not reopen
        // the choice or switch the user.
        Step(600);
        EXPECT_FALSE(Network().IsLinking());
        EXPECT_FALSE(Network().IgnoreCommit);
        EXPECT_EQ(Network().UserID(), guest);
        EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow) << "game time runs";
        // Asks about the whole hierarchy, since the choice is also gone when only the panel around
        // it was switched off.
        EXPECT_FALSE(driver.Find(Choice())->activeInHierarchy());
        Player::Data().SetGold(4321.0);
        Network().UploadDatabase();
        Step(3);
        EXPECT_EQ(Stored(guest)["Gold"].get<double>(), 4321.0);
        EXPECT_EQ(Stored(account)["CombatPower"].get<double>(), 12345.0);
        // Closes whatever the main panel shows, the store included after the menu bar round, and
        // waits for the closing to finish before the layer is opened again.
        UIManager::Instance().Main()->SetSubUI(UMainUI::eSubUI::None);
        Step(40);
        OpenLayer();
        EXPECT_TRUE(driver.IsInteractable(Layer(SignInLayer::kGoogle))) << "the button links again";
        UIManager::Instance().Main()->SetSubUI(UMainUI::eSubUI::None);
        Step(40);
    }
}

} // namespace
