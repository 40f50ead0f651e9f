/*
 * Drives the character select screen through real taps, holds and the back key, and compares what
 * it draws with the save, the character table and the sounds played. Most tests follow one path:
 * write levels and stones with the fixture's helpers, open the screen, act on it, then read
 * labels, colours, flags and the save. Loops over several cases close the screen before the next
 * round, because a fresh opening is what shows the rewritten save. Some tests also replace shared
 * things, such as the stage framework or the portrait source, and put them away at their end.
 */
#include "ui/screens/character/UCharacterChangeUI.h"

#include "battle/StageFakes.h"
#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "engine/Animator.h"
#include "engine/PicturePath.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/SwitchButton.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/UCharacterChangeElement.h"
#include "ui/screens/character/UInformationUI.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Frame = UCharacterChangeElement::eFrame;
using Screen = UCharacterChangeUI;

// Sound ids the tests count: the first goes with a stone that was fed, the second with a tap that
// was turned down.
constexpr std::int32_t kFeedSound = 20001;
constexpr std::int32_t kRefusedSound = 20012;

// Every test starts with character 1 owned at level 1 and set as the main one; a test that needs
// more overwrites this with Own before opening the screen.
class UCharacterChangeUITest : public testing_support::CharacterScreenFixture
{
protected:
    UCharacterChangeUITest()
    {
        Own(1, 1);
        Player::Data().SetMainCharacter(1);
    }

    std::string Upgrade() const { return Select(Screen::kUpgradePath); }
    std::string Passive(int i) const
    {
        return Select(std::string(Screen::kPassiveRectPath) + "/Btn_Passive" + std::to_string(i));
    }
    // Needs the select screen to have been opened, because the widget found by path is used
    // without a check.
    CharacterPassiveButton& PassiveButton(int i)
    {
        return *driver.Find(Passive(i))->GetComponent<CharacterPassiveButton>();
    }
    UCharacterChangeElement& Element(std::int64_t character)
    {
        return *driver.Find(Entry(character))->GetComponent<UCharacterChangeElement>();
    }
    // Gives -1 when the analytics list has no such entry, so a test that expects 0 also proves the
    // entry is there and was not raised.
    std::int64_t CharacterFlag() const
    {
        const auto flags =
            Player::SnapshotDataProperty().Analytics().GetCustomData(eAnalyticsEventType::Items);
        const auto it = std::find_if(flags.begin(), flags.end(),
                                     [](const auto& flag) { return flag.first == "ReinforcedCharacter"; });
        return it == flags.end() ? -1 : it->second;
    }
    // Counts from the last time the record was cleared, which OpenSelect does at its end.
    int Played(std::int32_t sound) const
    {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
    }
    // Reads the lock object's own active flag, whatever the state of its parents.
    bool SkillLocked() { return driver.Find(Select(Screen::kSkillLockPath))->activeSelf(); }
    std::string SkillIcon()
    {
        return driver.Find(Select(Screen::kSkillIconPath))->GetComponent<engine::ui::Image>()->sprite();
    }
};

TEST_F(UCharacterChangeUITest, OpensOnTheMainCharacterAndListsEveryCharacterWithItsFrame)
{
    // Four situations side by side: 1 is the main character, 3 is owned and idle, 4 is owned and
    // out plundering, and the rest are not owned.
    Own(3, 30);
    Player::Data().PlunderCharacters()[2] = 4;
    Own(4, 7);
    OpenSelect();
    EXPECT_EQ(SelectScreen().PreviewedCharacter(), 1);
    EXPECT_EQ(driver.Text(Select("Panel_NameTag/Img_NameTag/Text_Name")),
              LocalizingManager::GetLocalizing(510001));
    const auto& rows = DataManager::Find<CharacterTable>()->GetDataDic();
    ASSERT_EQ(rows.size(), 8u);
    for (const auto& [index, row] : rows)
        ASSERT_NE(driver.Find(Entry(index)), nullptr) << index;
    EXPECT_EQ(driver.Text(Entry(3) + "/" + std::string(UCharacterChangeElement::kLevelPath)), "Lv30");
    EXPECT_TRUE(driver.IsVisible(Entry(5) + "/" + std::string(UCharacterChangeElement::kLockPath)));
    EXPECT_EQ(driver.Text(Entry(5) + "/BG/EnableContents/Img_Lock/Text_Lock"),
              LocalizingManager::GetLocalizing(163));
    // The main character's own select button reads "in battle" and cannot be pressed.
    EXPECT_EQ(driver.Text(Select(Screen::kSelectPath)), LocalizingManager::GetLocalizing(2046));
    EXPECT_FALSE(driver.IsInteractable(Select(Screen::kSelectPath)));

    // Each case names the character tapped and the frame then expected on characters 1, 3 and 4.
    struct Case
    {
        std::int64_t tapped;
        Frame one, three, four;
    };
    // Previewed first, then the main character, then busy in plunder.
    const Case cases[] = {{1, Frame::Previewed, Frame::Normal, Frame::Plunder},
                          {3, Frame::Main, Frame::Previewed, Frame::Plunder},
                          {4, Frame::Main, Frame::Normal, Frame::Previewed}};
    for (const Case& c : cases)
    {
        // The first case needs no tap: the screen opens on character 1, and tapping the one
        // already previewed does nothing.
        if (c.tapped != SelectScreen().PreviewedCharacter())
        {
            ASSERT_TRUE(driver.Click(Entry(c.tapped)));
        }
        EXPECT_EQ(SelectScreen().PreviewedCharacter(), c.tapped);
        EXPECT_EQ(Element(1).Frame(), c.one) << c.tapped;
        EXPECT_EQ(Element(3).Frame(), c.three) << c.tapped;
        EXPECT_EQ(Element(4).Frame(), c.four) << c.tapped;
    }
    // Another owned character can be selected; previewing never changes the main one.
    EXPECT_EQ(driver.Text(Select(Screen::kSelectPath)), LocalizingManager::GetLocalizing(2044));
    EXPECT_TRUE(driver.IsInteractable(Select(Screen::kSelectPath)));
    EXPECT_EQ(Player::Data().MainCharacter(), 1);
    // The character already previewed: nothing happens.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Entry(4)));
    EXPECT_TRUE(sounds.played.empty());
}

// Character 5 is never given to the save, so it stands for one not owned. The ten stones rule out
// an empty purse as the cause of the blocked upgrade button.
TEST_F(UCharacterChangeUITest, ACharacterNotOwnedIsASilhouetteThatCanBeNeitherFedNorSelected)
{
    Stones(10);
    OpenSelect();
    ASSERT_TRUE(driver.Click(Entry(5)));
    // The reference is kept across the next tap: the same image is recoloured for each character,
    // black when not owned and white when owned.
    const engine::ui::Image& figure =
        *driver.Find(Select(Screen::kFigurePath))->GetComponent<engine::ui::Image>();
    EXPECT_EQ(figure.color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(driver.IsVisible(Select("Img_CharacterRect/Img_Lock")));
    EXPECT_EQ(driver.Text(Select("Img_CharacterRect/Text_Lock")), LocalizingManager::GetLocalizing(163));
    // Here the button is truly not interactable, unlike at the top level or without stones, where
    // it stays tappable so that the reason can be told.
    EXPECT_FALSE(driver.IsInteractable(Upgrade()));
    EXPECT_FALSE(driver.IsInteractable(Select(Screen::kSelectPath)));
    EXPECT_EQ(driver.Text(Select(Screen::kLevelPath)), "Lv.0");
    EXPECT_EQ(driver.Text(Select(Screen::kExpPath)), "0/0");
    ASSERT_TRUE(driver.Click(Entry(1)));
    EXPECT_EQ(figure.color(), engine::Color::white());
    EXPECT_FALSE(driver.IsVisible(Select("Img_CharacterRect/Img_Lock")));
}

TEST_F(UCharacterChangeUITest, ATapFeedsOneStoneAndCountsAsALevelUp)
{
    Stones(3);
    OpenSelect();
    ASSERT_TRUE(driver.Click(Upgrade()));
    EXPECT_EQ(Stones(), 2);
    // 50 experience: level 1 needs 30, level 2 needs 34.
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(driver.Text(Select(Screen::kLevelPath)), "Lv.2");
    EXPECT_EQ(driver.Text(Entry(1) + "/" + std::string(UCharacterChangeElement::kLevelPath)), "Lv2")
        << "the list too";
    // The fed 50 minus the 30 spent on level 1 leaves 20 towards the 34 of level 2.
    EXPECT_EQ(driver.Text(Select(Screen::kExpPath)), "20/34");
    // The cost label reads stones owned over stones per step: 2 left after the tap, 1 needed.
    EXPECT_EQ(driver.Text(Select(Screen::kCostPath)), "2/1");
    EXPECT_EQ(driver.Text(Select(Screen::kOwnedStonesPath)), "2");
    EXPECT_EQ(Played(kFeedSound), 1);
    EXPECT_EQ(CharacterFlag(), 1);
    const auto* animator = driver.Find(Upgrade())->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->IsTriggerSet(ClientConst::TriggerPressHash()));
}

// Each round holds the button for a number of frames and compares the stones spent. A short press
// feeds once as a tap, a long one feeds by steps while it lasts, and lifting the finger after a
// long one adds nothing.
TEST_F(UCharacterChangeUITest, AHoldFeedsEveryThirdFrameAfterAQuarterSecondAndNothingOnRelease)
{
    struct Case
    {
        int frames;
        std::int64_t fed;
    };
    // A quarter second or less is a tap; a second's hold feeds on frames 18, 21, ... 60.
    const Case cases[] = {{10, 1}, {15, 1}, {17, 0}, {18, 1}, {60, 15}};
    for (const Case& c : cases)
    {
        // Refilled each round, so 100 minus what remains is the amount fed in this round alone.
        Stones(100);
        // Clear of the levels whose unlock is announced over the screen.
        Own(1, 4);
        OpenSelect();
        Hold(Upgrade(), c.frames);
        EXPECT_EQ(100 - Stones(), c.fed) << c.frames << " frames";
        EXPECT_FALSE(SelectScreen().IsHolding());
        ASSERT_TRUE(driver.Click(Select(Screen::kExitPath)));
    }
    // Fifteen stones level the character.
    EXPECT_GT(Level(1), 5);
}

// Each round starts just under an unlock and feeds the only stone, so one tap has to cross exactly
// one level. The lock, the icon and the passive buttons are read before and after it.
TEST_F(UCharacterChangeUITest, TheUniqueSkillUnlocksAtLevelThreeAndThePassivesAtTheirLevels)
{
    const Data::CharacterSkillData& skill = *DataManager::Find<CharacterTable>()->Item(1)->CharacterSkill();
    struct Case
    {
        std::int64_t from;
        std::int64_t exp;
        int passive; // the passive the level reaches; -1 for the unique skill
    };
    // One stone (50 experience) from just below each level.
    const Case cases[] = {{2, 0, -1}, {24, 100, 0}, {34, 140, 1}, {49, 200, 2}, {74, 290, 3}, {99, 390, 4}};
    for (const Case& c : cases)
    {
        Own(1, c.from, c.exp);
        Stones(1);
        OpenSelect();
        if (c.passive < 0)
        {
            EXPECT_TRUE(SkillLocked());
            EXPECT_EQ(SkillIcon(), ResultAssets::Sprite(skill.DisabledIconPath));
        }
        else
        {
            EXPECT_FALSE(PassiveButton(c.passive).IsOn()) << c.passive;
        }
        ASSERT_TRUE(driver.Click(Upgrade()));
        EXPECT_EQ(Level(1), c.from + 1);
        if (c.passive < 0)
        {
            EXPECT_FALSE(SkillLocked());
            EXPECT_EQ(SkillIcon(), ResultAssets::Sprite(skill.IconPath));
        }
        // Passives unlock in order, so the one just reached and those before it are on. With -1
        // none is on; with 2, passives 0 to 2 are on and 3 and 4 stay off.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(PassiveButton(i).IsOn(), i <= c.passive) << "level " << c.from + 1 << ", passive " << i;
        // The unlock is announced over the screen.
        const std::string announcement = Safe("UResultUI/CharacterLevelResult/ImageRect/Btn_Exit");
        // The announcement has to be dismissed before the exit button under it is pressed.
        ASSERT_TRUE(driver.Click(announcement)) << "level " << c.from + 1;
        ASSERT_TRUE(driver.Click(Select(Screen::kExitPath)));
    }
    // At the top the bar is full.
    Own(1, 100, 12);
    OpenSelect();
    EXPECT_EQ(driver.Text(Select(Screen::kLevelPath)), LocalizingManager::GetLocalizing(247));
    EXPECT_EQ(driver.Text(Select(Screen::kExpPath)), "399/399");
}

// There are stones to spend, so the top level alone is the cause of the refusal. The save, the
// sounds, the analytics flag and the button's press animation must all agree that nothing was fed.
TEST_F(UCharacterChangeUITest, ATapAtTheTopLevelIsRefusedAndNotCounted)
{
    Own(1, 100);
    Stones(5);
    OpenSelect();
    ASSERT_TRUE(driver.Click(Upgrade()));
    EXPECT_EQ(Stones(), 5);
    EXPECT_EQ(Played(kFeedSound), 0);
    EXPECT_EQ(Played(kRefusedSound), 1);
    EXPECT_EQ(CharacterFlag(), 0);
    EXPECT_FALSE(driver.Find(Upgrade())->GetComponent<engine::Animator>()->IsTriggerSet(
        ClientConst::TriggerPressHash()));
    // A hold ends by itself at the first step it cannot make.
    const engine::Vector2 at = driver.Center(Upgrade());
    engine::Input::PointerDown(0, at);
    // Ten frames are still short of the first step at frame 18, so the hold is alive; ten more
    // pass it, the step fails and the hold stops with the finger still down.
    Frames(10);
    EXPECT_TRUE(SelectScreen().IsHolding());
    Frames(10);
    EXPECT_FALSE(SelectScreen().IsHolding());
    engine::Input::PointerUp(0, at);
    Frames(1);
    // Lifting the finger after the hold has stopped must not count as a tap either.
    EXPECT_EQ(Stones(), 5);
}

// The button has to turn grey as part of the step that uses up the last chance, without waiting
// for a further tap or a reopening.
TEST_F(UCharacterChangeUITest, TheStepThatReachesTheTopOrSpendsTheLastStoneGreysTheButton)
{
    struct Case
    {
        std::int64_t level;
        std::int64_t exp;
        std::int64_t stones;
    };
    // One stone from level 99 to the top; the last stone at level 1.
    const Case cases[] = {{99, 390, 5}, {1, 0, 1}};
    for (const Case& c : cases)
    {
        Own(1, c.level, c.exp);
        Stones(c.stones);
        OpenSelect();
        // The grey look is the switch being off, which is separate from being interactable; the
        // checks below expect it off yet still tappable.
        auto& button = *driver.Find(Upgrade())->GetComponent<SwitchButton>();
        ASSERT_TRUE(button.IsOn());
        ASSERT_TRUE(driver.Click(Upgrade()));
        EXPECT_EQ(Stones(), c.stones - 1);
        EXPECT_FALSE(button.IsOn()) << "level " << c.level;
        EXPECT_EQ(driver.Find(Select(Screen::kCostPath))->GetComponent<engine::ui::Label>()->color(),
                  (engine::Color{1, 0, 0, 1}));
        EXPECT_TRUE(driver.IsInteractable(Upgrade())) << "the refusal is still told";
        // Only the step to level 100 unlocks a passive and raises an announcement; level 2 unlocks
        // nothing, so there is none to dismiss.
        if (c.level == 99)
        {
            ASSERT_TRUE(driver.Click(Safe("UResultUI/CharacterLevelResult/ImageRect/Btn_Exit")))
                << "the announcement";
        }
        ASSERT_TRUE(driver.Click(Select(Screen::kExitPath)));
    }
}

TEST_F(UCharacterChangeUITest, WithoutStonesTheButtonTellsWhatIsMissingAndFeedsNothing)
{
    Stones(0);
    OpenSelect();
    // The cost is red from the opening on, before any tap.
    EXPECT_EQ(driver.Find(Select(Screen::kCostPath))->GetComponent<engine::ui::Label>()->color(),
              (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(driver.Click(Upgrade()));
    EXPECT_EQ(Level(1), 1);
    const std::string notice = Safe("USlideNotificationViewer/ULackOfAssetsViewr");
    EXPECT_TRUE(driver.Find(notice)->activeSelf());
    EXPECT_EQ(driver.Text(notice + "/Img_Layout/Text_Warning"), LocalizingManager::GetLocalizing(360));
    // A press that cannot feed must not leave a hold running behind the notice.
    EXPECT_FALSE(SelectScreen().IsHolding());
}

// The stones owned over the stones a step takes, whole up to a million stones, with the game's
// fonts; the information tab's button is the same.
TEST_F(UCharacterChangeUITest, TheStoneCostIsDrawnWholeUpToAMillionStones)
{
    // Created before the screen opens and kept to the end of the test, so both labels are measured
    // with the real fonts.
    testing_support::RealFonts fonts;
    // A value just above a million, so the label has to fit seven digits and the "/1".
    Stones(1234567);
    OpenSelect();
    EXPECT_EQ(driver.Text(Select(Screen::kCostPath)), "1234567/1");
    EXPECT_TRUE(driver.DrawsWhole(Select(Screen::kCostPath)));
    // Closing the select screen uncovers the information tab, whose count must fit in its own
    // label as well.
    ASSERT_TRUE(driver.Click(Select(std::string(Screen::kExitPath))));
    const std::string count =
        Safe("UMainUI/CharacterRect/InformationRect/" + std::string(UInformationUI::kCountPath));
    EXPECT_EQ(driver.Text(count), "1234567/1");
    EXPECT_TRUE(driver.DrawsWhole(count));
}

TEST_F(UCharacterChangeUITest, SelectingMakesTheMainCharacterRestartsTheStageAndCloses)
{
    // A stage change holds at its first step: the restart only has to be asked for.
    StageManager& stages = StageManager::Instance();
    stages.LockStage = true;
    const eContentsType mode = stages.ContentsType();
    // A recording framework is registered for the mode in play, so the restart asked for below
    // meets the fake; the manager takes ownership of it.
    stages.RegisterFramework(mode, std::make_unique<battle_test::RecordingFramework>());
    int redraws = 0;
    Own(6, 12);
    OpenSelect();
    // The brief panel holds the slot once the character tab has drawn; this counts its raises.
    Player::SnapshotDataProperty().Characters().OnChangedCharacterIndex_UIEvent = [&] { ++redraws; };
    ASSERT_TRUE(driver.Click(Entry(6)));
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Select(Screen::kSelectPath)));
    EXPECT_EQ(Player::Data().MainCharacter(), 6);
    EXPECT_TRUE(stages.IsChanging());
    EXPECT_EQ(stages.ContentsType(), mode) << "the same mode again";
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(SelectScreen().IsActive());
    // Only the first two sounds and their order are compared; later ones may follow. The record
    // must hold at least two for this range to be valid.
    EXPECT_EQ(std::vector<std::int32_t>(sounds.played.begin(), sounds.played.begin() + 2),
              (std::vector<std::int32_t>{20003, 20002}));
    // Opened again, it previews the new main character.
    ASSERT_TRUE(driver.Click(Safe("UMainUI/CharacterRect/InformationRect/ProfileRect/Btn_ChangeCharacter")));
    EXPECT_EQ(SelectScreen().PreviewedCharacter(), 6);
    // The manager outlives the screen and still carries the lock and the recording framework, so
    // it is destroyed here to keep them out of later tests.
    engine::GameObject::DestroyImmediate(&stages.gameObject());
}

// Two visits are compared: one that came from the season pass and must return there, and one from
// the menu bar after which the season pass must stay closed.
TEST_F(UCharacterChangeUITest, TheSeasonPassLeadsToTheSeasonCharacterAndBackOnlyFromItsOwnVisit)
{
    const std::string seasonPass = Safe("USeasonPassUI");
    ASSERT_TRUE(driver.Click(Safe("UPlayerPropertyUI/ButtonsRect/Btn_SeasonPass")));
    ASSERT_TRUE(driver.Click(seasonPass + "/Btn_Character"));
    EXPECT_FALSE(driver.Find(seasonPass)->activeSelf());
    ASSERT_TRUE(SelectScreen().IsActive());
    // The preview follows the caller here and not the main character; the season character is not
    // owned, so neither button can be pressed.
    EXPECT_EQ(SelectScreen().PreviewedCharacter(), Screen::kSeasonCharacter);
    EXPECT_FALSE(driver.IsInteractable(Upgrade()));
    EXPECT_FALSE(driver.IsInteractable(Select(Screen::kSelectPath)));
    ASSERT_TRUE(driver.Click(Select(Screen::kExitPath)));
    EXPECT_TRUE(driver.Find(seasonPass)->activeSelf());
    ASSERT_TRUE(driver.Click(seasonPass + "/Btn_Exit"));
    // The back key closes every popup, open or not: the closed select screen does not call the
    // season pass back (it would open, sound, and close again at once).
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    sounds.played.clear();
    // The select screen was not opened on this visit, so this checks that its closing leaves no
    // return to the season pass behind from the first one.
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(driver.Find(seasonPass)->activeSelf());
    // Checking the sound as well catches a season pass that opened and closed again within these
    // two frames, which the active flag alone would miss.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), UISound::Open), 0);
}

TEST_F(UCharacterChangeUITest, EveryPassiveOfEveryHeroShowsThePictureOfItsOwnStat)
{
    // Raises one hero so that the walk can meet unlocked passives beside the locked ones. The
    // expected picture follows each button's own state, so the check does not depend on which
    // passives level 60 opens.
    Own(3, 60);
    OpenSelect();
    for (const auto& [index, row] : DataManager::Find<CharacterTable>()->GetDataDic())
    {
        if (index != SelectScreen().PreviewedCharacter())
        {
            ASSERT_TRUE(driver.Click(Entry(index)));
        }
        for (std::size_t i = 0; i < row.StatusTypeArr.size(); ++i)
        {
            CharacterPassiveButton& button = PassiveButton(static_cast<int>(i));
            const std::string shown = button.TargetGraphic()->sprite();
            // The second argument asks for the disabled picture, hence the negation: a passive
            // that is off must show the greyed version of its stat.
            EXPECT_EQ(shown, ResultAssets::Sprite(
                                 ClientConst::StatusSpritePath(row.StatusTypeArr[i], !button.IsOn())))
                << "hero " << index << ", passive " << i;
            // Matching names could both point at nothing, so the picture must also exist as a file
            // under the asset root.
            EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::Root() /
                                                         engine::PicturePath::File(shown)))
                << shown;
        }
    }
}

TEST_F(UCharacterChangeUITest, APassiveButtonOpensItsTooltipLockedOrUnlocked)
{
    // Level 30 lies between the first two passives' levels, 25 and 35, so one hero gives both an
    // unlocked and a locked button.
    Own(1, 30);
    OpenSelect();
    const std::string tooltip = Safe("UToolTipUI/PassiveTooltip");
    ASSERT_TRUE(driver.Click(Passive(1)));
    EXPECT_TRUE(driver.IsVisible(tooltip + "/LockedLayer"));
    EXPECT_EQ(driver.Text(tooltip + "/LockedLayer/DescriptionRect/textRect/levelText"), "LV35");
    const auto& row = *DataManager::Find<CharacterTable>()->Item(1);
    // The expected line is built from the table's stat and value for passive 1, so a tooltip
    // filled from another passive would not match.
    const std::string line = LocalizingManager::GetLocalizing(
        394, LocalizingManager::GetLocalizing(ClientConst::StatusToLocalizingKey().at(row.StatusTypeArr[1])),
        static_cast<int>(row.PassiveValueArr[1]));
    EXPECT_EQ(driver.Text(tooltip + "/LockedLayer/statInfoText"), line);
    Frames(2);
    ASSERT_TRUE(driver.Click(Passive(0)));
    EXPECT_TRUE(driver.IsVisible(tooltip + "/UnlockedLayer"));
    // The tooltip is one object with two layers; showing the unlocked one must also hide the
    // locked one left from the first tap.
    EXPECT_FALSE(driver.IsVisible(tooltip + "/LockedLayer"));
}

TEST_F(UCharacterChangeUITest, TheHelpPanelAndTheStoryOpenFromTheirButtons)
{
    OpenSelect();
    ASSERT_TRUE(driver.Click(Select(Screen::kGuideButtonPath)));
    EXPECT_TRUE(driver.IsVisible(Select(Screen::kGuidePath)));
    EXPECT_EQ(driver.Text(Select("GuideRect/DescriptionRect/SecondRect/text")),
              LocalizingManager::GetLocalizing(312));
    ASSERT_TRUE(driver.Click(Select(Screen::kGuideExitPath)));
    EXPECT_FALSE(driver.IsVisible(Select(Screen::kGuidePath)));
    ASSERT_TRUE(driver.Click(Select(Screen::kStoryPath)));
    EXPECT_TRUE(StoryScreen().IsActive());
    EXPECT_EQ(StoryScreen().CurrentCharacter(), 1);
    // In order: the help panel opens, it closes, and the story opens. The whole record is
    // compared, so an extra sound would fail the test too.
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002, 20003}));
}

// Follows a portrait through its life: taken from a source set by the test, placed under the
// screen's pivot, swapped when another character is previewed, and given back on closing.
TEST_F(UCharacterChangeUITest, ThePortraitIsBorrowedTintedAndLentBackOnClosing)
{
    SpineGraphicController::SetPortraitSource(
        [](const std::string& key) -> engine::SkeletonAnimation*
        {
            auto& figure = engine::GameObject::Create("Portrait_" + key);
            auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
            // The names matter: the test expects "idle" while the portrait stands and "attack"
            // once it is tapped.
            skeleton.animations = {{"idle", 1.0f}, {"attack", 0.5f}};
            figure.AddComponent<engine::SpriteRenderer>().size = {2.0f, 4.0f};
            return &skeleton;
        });
    OpenSelect();
    SpineGraphicController* portrait = SelectScreen().Controller();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GraphicTransform()->parent(),
              &driver.Find(Select(Screen::kSpinePivotPath))->transform());
    EXPECT_EQ(portrait->targetGraphic()->GetCurrent(0)->animation, "idle");
    ASSERT_TRUE(driver.Click(Select(Screen::kPortraitPath)));
    EXPECT_EQ(portrait->targetGraphic()->GetCurrent(0)->animation, "attack");
    ASSERT_TRUE(driver.Click(Entry(2)));
    SpineGraphicController* locked = SelectScreen().Controller();
    // Each character gets its own controller, so the first portrait can be checked as put away
    // while the second is on show.
    ASSERT_NE(locked, portrait);
    // Character 2 is not owned, so its portrait is tinted black like the still figure of a locked
    // character.
    EXPECT_EQ(locked->targetGraphic()->gameObject().GetComponent<engine::SpriteRenderer>()->color,
              (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(portrait->GraphicTransform()->gameObject().activeSelf()) << "handed back";
    ASSERT_TRUE(driver.Click(Select(Screen::kExitPath)));
    EXPECT_EQ(SelectScreen().Controller(), nullptr);
    // Closing drops the screen's controller and moves the portrait back under the shared
    // container; it is not destroyed, so the pointer can still be read.
    EXPECT_EQ(locked->GraphicTransform()->parent(), &driver.Find(Safe("USpineGUIContainer"))->transform());
    // The source is static and would otherwise go on serving these figures to later tests.
    SpineGraphicController::SetPortraitSource(nullptr);
}

TEST_F(UCharacterChangeUITest, AHoldDoesNotOutliveTheScreen)
{
    Stones(50);
    OpenSelect();
    const engine::Vector2 at = driver.Center(Upgrade());
    engine::Input::PointerDown(0, at);
    // Five frames leave the press undecided between a tap and a hold when the back key closes the
    // screen under the finger.
    Frames(5);
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(SelectScreen().IsActive());
    engine::Input::PointerUp(0, at);
    Frames(1);
    OpenSelect();
    // Read after reopening, so only feeding by a hold left over from the closed screen could
    // change it.
    const std::int64_t stones = Stones();
    // A hold of this length feeds 15 stones, so one that survived the closing would show clearly.
    Frames(60);
    EXPECT_EQ(Stones(), stones) << "no finger, no feeding";
}

} // namespace
