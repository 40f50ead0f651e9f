/*
 * Drives the tutorial's overlays the way a player does, with taps at screen paths and counted
 * frames: the guide's mask, the dialogue box, the title's opening and the locks on menu buttons.
 * Callbacks handed to each overlay write to a list or a counter, which shows whether, when and how
 * often they ran. For the guide the order is SetMask, then Enable, then one frame so that the hole
 * and hand take their places, and only then a tap.
 */
#include "data/LocalizingManager.h"
#include "data/UIMaskTable.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/render/TextureTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf16.h"
#include "flow/ScriptRunner.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/GuideButtons.h"
#include "ui/hud/ScriptOverlays.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/UOpeningUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using eSubUI = UMainUI::eSubUI;

// Opens the game UI once per test and keeps plain pointers to its guide and dialogue, which the UI
// owns. The derived fixtures for the dialogue and the opening build on this one.
class TutorialOverlaysTest : public testing_support::GameUIFixture
{
protected:
    TutorialOverlaysTest()
    {
        UIManager& ui = Open();
        guide = ui.Guide();
        dialogue = ui.Dialogue();
    }
    static constexpr std::int64_t kStatusButton = 1; // the first menu button
    static std::string Hole() { return Safe("GuideUI/Mask/Unmask"); }
    engine::Vector2 HandCentre() const { return driver.Center(Safe("GuideUI/Hand")); }

    UGuideUI* guide = nullptr;
    UDialogueUI* dialogue = nullptr;
    // Labels pushed by callbacks; comparing the whole vector checks both the sequence and that
    // nothing ran twice.
    std::vector<std::string> order;
};

TEST_F(TutorialOverlaysTest, OnlyTheHoleTakesATapAndTheElementsClickRunsBeforeTheCallback)
{
    ASSERT_NE(guide, nullptr);
    UMainUI* main = UIManager::Instance().Main();
    ASSERT_TRUE(guide->SetMask(
        kStatusButton,
        [&]
        {
            // The label depends on the screen that is open at this moment. If the callback ran
            // ahead of the button's own click, SubUI would not be Status yet and the other text
            // would be recorded.
            order.push_back(main->SubUI() == eSubUI::Status ? "callback after the click" : "callback first");
            // Closing the guide from inside its own callback is what makes the mask invisible and
            // the other buttons clickable again below.
            guide->Disable();
        }));
    guide->Enable();
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(Safe("GuideUI/Hand")));
    // The hole sits over the element it was found for by its table path.
    const engine::Rect hole = driver.ScreenRect(Hole());
    const engine::Vector2 button = driver.Center(Menu("Btn_Status"));
    EXPECT_TRUE(hole.Contains(button));
    EXPECT_FALSE(driver.CanClick(Menu("Btn_Character"))) << "the dark layer covers the rest";
    EXPECT_FALSE(driver.CanClick(Menu("Btn_Status"))) << "the element itself is reached through the hole";
    ASSERT_TRUE(driver.Click(Hole()));
    EXPECT_EQ(order, (std::vector<std::string>{"callback after the click"}));
    EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
    EXPECT_TRUE(driver.CanClick(Menu("Btn_Character")));
}

TEST_F(TutorialOverlaysTest, ARowThatIsNotThereChangesNothing)
{
    ASSERT_TRUE(guide->SetMask(kStatusButton, [&] { order.push_back("status"); }));
    const engine::Rect before = driver.ScreenRect(Hole());
    // No mask row has this key, so SetMask returns false and must leave the hole and the callback
    // of the previous call as they were. The tap below therefore still records "status".
    EXPECT_FALSE(guide->SetMask(987654, [&] { order.push_back("other"); }));
    guide->Enable();
    Frames(1);
    EXPECT_EQ(driver.ScreenRect(Hole()).x, before.x);
    ASSERT_TRUE(driver.Click(Hole()));
    EXPECT_EQ(order, (std::vector<std::string>{"status"})) << "the earlier step is still armed";
}

TEST_F(TutorialOverlaysTest, RearmedOnAnElementWithoutAClickTheHoleNeverReachesTheOldOne)
{
    // Arms the guide on a button whose click opens the status screen, so that a click target left
    // over from this step would show up at the end of the test.
    ASSERT_TRUE(guide->SetMask(kStatusButton, [] {}));
    // Re-armed on a part of the screen that has no button: a tap in the hole runs only the
    // new step's callback.
    const auto* masks = DataManager::Find<UIMaskTable>();
    const Data::UIMaskData* stage = masks ? masks->Item(6) : nullptr;
    ASSERT_NE(stage, nullptr);
    // This overload takes the table row itself instead of its key.
    ASSERT_TRUE(guide->SetMask(*stage, [&] { order.push_back("stage step"); }));
    guide->Enable();
    Frames(1);
    ASSERT_TRUE(driver.Click(Hole()));
    EXPECT_EQ(order, (std::vector<std::string>{"stage step"}));
    // SubUI would be Status here if the tap had still been passed to the button of the first step.
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), eSubUI::None) << "the status screen stayed shut";
}

TEST_F(TutorialOverlaysTest, TheHandPointsUpFromBelowInTheUpperHalfAndDownFromAboveInTheLower)
{
    ASSERT_TRUE(guide->SetMask(kStatusButton, [] {}));
    guide->Enable();
    Frames(1);
    const engine::Vector2 low = driver.Center(Menu("Btn_Status"));
    // Screen y grows upwards and 480 is half of the 960 screen height, so a smaller y means the
    // lower half. The check guards the premise of the two expectations that follow.
    ASSERT_LT(low.y, 480.0f);
    EXPECT_GT(HandCentre().y, low.y) << "above a target in the lower half";
    // Half a turn makes the hand point down at a target beneath it; unrotated, it points up.
    EXPECT_FLOAT_EQ(driver.Find(Safe("GuideUI/Hand"))->transform().localEulerAngles().z, 180.0f);

    // The same button moved to the top of the screen: the hand follows it on the late pass.
    auto& rect = static_cast<engine::RectTransform&>(driver.Find(Menu("Btn_Quest"))->transform());
    const auto* masks = DataManager::Find<UIMaskTable>();
    ASSERT_TRUE(guide->SetMask(*masks->Item(11), [] {}));
    // The move comes after SetMask on purpose. The hole and the hand have to read the button's
    // position again in the next frame instead of keeping the one it had when the guide was armed.
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2{0.0f, 5000.0f});
    Frames(1);
    const engine::Vector2 high = driver.Center(Menu("Btn_Quest"));
    ASSERT_GT(high.y, 480.0f);
    EXPECT_LT(HandCentre().y, high.y) << "below a target in the upper half";
    EXPECT_NEAR(driver.Find(Safe("GuideUI/Hand"))->transform().localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(driver.ScreenRect(Hole()).Contains(high)) << "the hole moved with it";
}

// The pointer is a hand whose fingertip rests on its target, the hand itself beside it: on the
// Character button of the menu bar (not on the quick slot above it), and on a button moved to the
// top of the screen (the hand then below it).
TEST_F(TutorialOverlaysTest, TheHandsFingertipRestsOnItsTarget)
{
    constexpr std::int64_t kCharacterButton = 3;
    ASSERT_TRUE(guide->SetMask(kCharacterButton, [] {}));
    guide->Enable();
    Frames(1);
    EXPECT_EQ(driver.Find(Safe("GuideUI/Hand"))->GetComponent<engine::ui::Image>()->activeSprite(),
              "Sprite/UI/Hand");
    auto& quest = static_cast<engine::RectTransform&>(driver.Find(Menu("Btn_Quest"))->transform());
    const auto* masks = DataManager::Find<UIMaskTable>();
    // The unmoved case has to come first: it uses the mask armed above, while the second pass arms
    // the guide again on the quest button and shifts that button.
    for (const bool moved : {false, true})
    {
        SCOPED_TRACE(moved ? "a button at the top" : "the Character button");
        if (moved)
        {
            ASSERT_TRUE(guide->SetMask(*masks->Item(11), [] {}));
            quest.SetAnchoredPosition(quest.anchoredPosition() + engine::Vector2{0.0f, 5000.0f});
            Frames(1);
        }
        const engine::Rect target = driver.ScreenRect(moved ? Menu("Btn_Quest") : Menu("Btn_Character"));
        const engine::Rect hand = driver.ScreenRect(Safe("GuideUI/Hand"));
        // The overlap's height tells how far the hand reaches into the target. For a hand 100 high
        // it must be more than 20 and less than 50, so the tip is inside while over half of the
        // hand stays outside.
        const engine::Rect touch = hand.Intersect(target);
        EXPECT_GT(touch.height, hand.height * 0.2f) << "the fingertip reaches into the target";
        EXPECT_LT(touch.height, hand.height * 0.5f) << "the hand does not cover it";
        const engine::Vector2 centre = driver.Center(Safe("GuideUI/Hand"));
        EXPECT_GT(centre.x, target.x);
        EXPECT_LT(centre.x, target.xMax());
        // The centre lies within the target's width, so being outside the target means it is above
        // or below it, not to one side.
        EXPECT_FALSE(target.Contains(centre));
    }
}

// Adds the dialogue's paths and a counter for the after-action that is passed to Enable.
class DialogueTest : public TutorialOverlaysTest
{
protected:
    static constexpr std::int32_t kLine = 1;
    static std::string Box() { return Safe("DialogueUI"); }
    std::string Line() const { return driver.Text(Safe("DialogueUI/Img_TextBG/Text_Description")); }
    int runs = 0;
};

TEST_F(DialogueTest, ALineTypesOneCharacterOnEveryEvenFrameAndATapShowsItAll)
{
    ASSERT_NE(dialogue, nullptr);
    dialogue->Enable(kLine, [&] { ++runs; });
    const std::string full = LocalizingManager::GetLocalizing(521001);
    // Counts UTF-16 units, not bytes, because typing advances by units; a byte count would be too
    // large for text outside ASCII.
    const std::size_t units = engine::ui::Utf16::Length(full);
    // With more than ten units the line is still being typed after the 20 frames below, so the
    // first tap has something to complete.
    ASSERT_GT(units, 10u);
    Frames(20);
    EXPECT_EQ(engine::ui::Utf16::Length(Line()), 10u) << "ten even frames, ten characters";
    EXPECT_EQ(driver.Text(Safe("DialogueUI/Img_TextBG/NameTextBG/Text_Name")),
              LocalizingManager::GetLocalizing(520802));
    // The first tap only completes the text and leaves the counter at 0. A second tap, on a
    // finished line, runs the action.
    ASSERT_TRUE(driver.Click(Box()));
    EXPECT_EQ(Line(), full) << "a tap shows the whole line";
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(sounds.played.back(), 20017);
    ASSERT_TRUE(driver.Click(Box()));
    EXPECT_EQ(runs, 1) << "the next tap runs the after-action";

    // Left alone, a line finishes typing on its own after twice its length in frames.
    runs = 0;
    dialogue->Enable(kLine, [&] { ++runs; });
    // One unit appears every second frame, so a line of 30 units needs 60 frames; the two extra
    // frames are slack.
    Frames(static_cast<int>(2 * units) + 2);
    EXPECT_EQ(Line(), full);
    EXPECT_FALSE(dialogue->IsWriting());
    EXPECT_EQ(runs, 0) << "and waits without auto";
}

TEST_F(DialogueTest, AutoRunsTheAfterActionASecondAfterTypingAndEverySecondAfter)
{
    dialogue->Enable(kLine, [&] { ++runs; });
    ASSERT_TRUE(driver.Click(Safe("DialogueUI/Btn_Auto")));
    EXPECT_TRUE(dialogue->DialogAuto());
    // The tap finishes the typing at once, so the wait for the automatic action is measured from
    // here and not from the length of the line.
    ASSERT_TRUE(driver.Click(Box()));
    ASSERT_FALSE(dialogue->IsWriting());
    // A second is 60 frames. The action has not run after 58, has run once by 61 and twice by 121,
    // which leaves a frame or two of tolerance around each mark.
    Frames(58);
    EXPECT_EQ(runs, 0);
    Frames(3);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 2) << "a line left open runs again";
}

TEST_F(DialogueTest, SkipRunsTheLineOnceAndTellsTheScriptToPassOverTheRest)
{
    ScriptOverlays overlays;
    overlays.ShowDialogue(kLine, [&] { ++runs; });
    ASSERT_TRUE(driver.Click(Safe("DialogueUI/Btn_Skip")));
    EXPECT_EQ(runs, 1);
    // The skip flag stays set after the action has run, until ClearDialogSkip. Clearing it through
    // the overlays also clears what the dialogue reports.
    EXPECT_TRUE(overlays.DialogSkip());
    overlays.ClearDialogSkip();
    EXPECT_FALSE(dialogue->DialogSkip());
}

// A portrait the content cache holds is one the sprite loader and the renderer read: the line's
// speaker shows at the picture's own size, not as a blank block.
TEST_F(DialogueTest, ASpeakersPortraitFromTheContentCacheIsDrawnAtItsOwnSize)
{
    constexpr std::int32_t kKestrasLine = 3;
    const std::string portrait = "Sprite/Portrait/Kestra.png";
    // Registered before Enable, so the cache already holds the picture when the line is opened.
    DataManager::Addressables().AddSprite(portrait);
    dialogue->Enable(kKestrasLine, [] {});
    Frames(1);
    const std::string path = Safe("DialogueUI/Img_Portrait");
    ASSERT_TRUE(driver.IsVisible(path));
    const auto& image = driver.Find(path)->GetComponent<engine::ui::Image>()->activeSprite();
    const engine::ui::Sprite* sprite = engine::ui::Sprite::Find(image);
    ASSERT_NE(sprite, nullptr) << image;
    EXPECT_EQ(sprite->size, (engine::Vector2{384, 512}));
    // A new table looks the same name up on the renderer's side; the sprite lookup above does not
    // cover that.
    engine::render::TextureTable textures;
    EXPECT_NE(textures.Find(image), engine::render::kNoTexture) << image;
    // The rectangle takes the picture's 384 by 512, so it is shown unscaled within the layout.
    EXPECT_EQ(static_cast<engine::RectTransform&>(driver.Find(path)->transform()).sizeDelta(), sprite->size);
}

} // namespace

namespace
{

// The title's opening overlay, put together the way its scene template lays it out.
class OpeningTest : public TutorialOverlaysTest
{
protected:
    OpeningTest()
    {
        using engine::GameObject;
        // Anchors at opposite corners with a zero size delta make a rectangle exactly as large as
        // its parent.
        auto stretch = [](GameObject& go)
        {
            auto& rect = static_cast<engine::RectTransform&>(go.transform());
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
        };
        GameObject& root = GameObject::Create("OpeningUI", UIManager::Instance().Root(), true);
        stretch(root);
        root.AddComponent<engine::ui::Image>();
        animator = &root.AddComponent<engine::Animator>();
        GameObject& rect = GameObject::Create("ButtonRect", &root.transform(), true);
        GameObject& button = GameObject::Create("Button", &rect.transform(), true);
        button.AddComponent<engine::ui::Image>();
        button.AddComponent<engine::ui::Button>();
        static_cast<engine::RectTransform&>(button.transform()).SetSizeDelta({300, 150});
        // Added last, so that the animator, the inner rectangle and the button are in place before
        // Initialize runs.
        opening = &root.AddComponent<UOpeningUI>();
        opening->Initialize();
        // Left inactive, as a test shows it through Enable.
        root.SetActive(false);
    }
    static std::string Overlay() { return Safe("OpeningUI"); }
    static std::string Skip() { return Safe("OpeningUI/ButtonRect/Button"); }
    // A tap on the overlay away from the skip button.
    void TapOverlay() { driver.Tap({40.0f, 900.0f}); }

    engine::Animator* animator = nullptr;
    UOpeningUI* opening = nullptr;
};

TEST_F(OpeningTest, FourTapsShowTheNextCutScenesTheFifthEndsAndNothingEndsItTwice)
{
    int ends = 0;
    opening->Enable([&] { ++ends; });
    Frames(1);
    // The count starts at the first scene, so tap one moves to scene 2 and tap four to scene 5.
    // Each tap must set the trigger named after its scene, from "NextCutScene2" to
    // "NextCutScene5", and must not end the opening.
    for (int next = 2; next <= 5; ++next)
    {
        TapOverlay();
        EXPECT_EQ(opening->CutSceneCount(), next);
        EXPECT_TRUE(
            animator->ConsumeTrigger(engine::Animator::StringToHash("NextCutScene" + std::to_string(next))));
        EXPECT_EQ(ends, 0);
    }
    // No scene follows the fifth, so this tap runs the end callback.
    TapOverlay();
    EXPECT_EQ(ends, 1);
    TapOverlay();
    // The click itself still lands, as the assertion demands; it is the callback that must not run
    // a second time.
    ASSERT_TRUE(driver.Click(Skip()));
    EXPECT_EQ(ends, 1) << "a sixth tap and a late skip do nothing";
}

TEST_F(OpeningTest, SkipEndsTheOpeningAtOnce)
{
    int ends = 0;
    opening->Enable([&] { ++ends; });
    Frames(1);
    ASSERT_TRUE(driver.Click(Skip()));
    EXPECT_EQ(ends, 1);
    // Skipping on the first scene also uses up the ending, so a later tap cannot run the callback
    // again.
    TapOverlay();
    EXPECT_EQ(ends, 1);
}

} // namespace

namespace
{

TEST_F(TutorialOverlaysTest, ALockedButtonRefusesWithTheGuidesHintUntilItsGuideStarts)
{
    GuideButtons buttons;
    // LockButton and UnlockButton take the full path from the safe area down, whereas Menu needs
    // just the button's name.
    const std::string path = "USafeArea/UMenuButtonUI/Layout/Btn_Character";
    int refused = 0;
    // The lock mark is a child of the button, and it must not show before the button is locked.
    const std::string lock = Menu("Btn_Character/") + GuideButtons::kLockMark;
    EXPECT_FALSE(driver.IsVisible(lock));
    ASSERT_TRUE(buttons.LockButton(path, [&] { ++refused; }));
    // A path that matches no button returns false, and its callback is not used.
    EXPECT_FALSE(buttons.LockButton("USafeArea/NoSuchButton", [] {}));
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(lock)) << "a locked button looks locked";
    EXPECT_FALSE(driver.CanClick(Menu("Btn_Character")));
    // CanClick is false for a locked button, so a raw tap at its centre is used. It runs the
    // refusal callback in place of opening the screen.
    driver.Tap(driver.Center(Menu("Btn_Character")));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), eSubUI::None) << "the screen stays shut";
    buttons.UnlockButton(path);
    Frames(1);
    EXPECT_FALSE(driver.IsVisible(lock));
    // After unlocking, the same button opens its screen again and the refusal count stays at 1.
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    EXPECT_EQ(refused, 1) << "the hook is off";
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), eSubUI::Character);
}

} // namespace
