/*
 * Drives the tag panel through taps, frames and the back key, and checks which characters its list
 * offers, when a choice is accepted, how the list slides and when the hero gets a shield picture.
 * The fixture puts a known roster in the save and reopens the panel, since the panel takes up such
 * changes when it is enabled. Tests then find a character's button by its index and judge a tap by
 * the shared TagTime: 5 means a tag was accepted, an unchanged 0 that it was refused.
 */
#include "ui/screens/character/UTagUI.h"

#include "battle/BattleComponents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/Character.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectComponents.h"
#include "battle/effects/EffectManager.h"
#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/TagProfileButton.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
constexpr std::int32_t kTagSound = 20022;

class UTagUITest : public testing_support::CharacterScreenFixture
{
protected:
    UTagUITest()
    {
        // Characters 1 and 3 are owned at levels 10 and 20 and 1 is the main one, so 3 can be
        // tagged while 2 stands for a character not owned.
        Own(1, 10);
        Own(3, 20);
        Player::Data().SetMainCharacter(1);
        // The time manager is a shared instance, so a cooldown left running there would make the
        // first tap of a test be ignored.
        TimeManager::Instance().TagTime = 0.0f;
        Panel().Disable();
        Panel().Enable();
        Frames(1);
        sounds.played.clear();
    }
    UTagUI& Panel()
    {
        return *dynamic_cast<UTagUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::TagUI));
    }
    static std::string Tag(std::string_view path) { return Safe("UTagUI/" + std::string(path)); }
    // Searches by character index because a button's place in the list depends on who the main
    // character is. Gives an empty path when no button shows the character, as for the main one.
    std::string ButtonOf(std::int64_t character)
    {
        const auto& buttons = Panel().Buttons();
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const TagProfileButton* b) { return b->Index() == character; });
        return it == buttons.end() ? std::string{} : driver.PathOf((*it)->gameObject());
    }
    float Height() const
    {
        return static_cast<engine::RectTransform&>(driver.Find(Tag(UTagUI::kSelectPath))->transform())
            .sizeDelta()
            .y;
    }
    // The profile button toggles the list, so call this only with the list closed; otherwise the
    // tap closes it and the last assertion fails. Twenty frames let the slide finish, so the
    // buttons are in place for the next tap.
    void OpenList()
    {
        ASSERT_TRUE(driver.Click(Tag(UTagUI::kProfilePath)));
        Frames(20);
        ASSERT_TRUE(Panel().OpenScroll());
    }
};

TEST_F(UTagUITest, TheListHoldsEveryOtherCharacterOwnedOrNot)
{
    const std::size_t rows = DataManager::Find<CharacterTable>()->GetDataDic().size();
    ASSERT_EQ(Panel().Buttons().size(), rows - 1);
    for (const TagProfileButton* button : Panel().Buttons())
        EXPECT_NE(button->Index(), 1) << "the main character is the panel's own button";
    OpenList();
    EXPECT_EQ(driver.Text(ButtonOf(3) + "/Text_Level"), "Lv 20");
    EXPECT_EQ(driver.Text(ButtonOf(2) + "/Text_Level"), LocalizingManager::GetLocalizing(163));
}

TEST_F(UTagUITest, ATapOnAnOwnedCharacterTagsItAndStartsTheCooldownThatIgnoresTaps)
{
    OpenList();
    ASSERT_TRUE(driver.Click(ButtonOf(3)));
    EXPECT_FLOAT_EQ(TimeManager::Instance().TagTime, 5.0f);
    EXPECT_FALSE(Panel().OpenScroll()) << "the list closes";
    // Counted since the constructor cleared the record: the tap that opened the list and the
    // choice itself.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), kTagSound), 2);

    Frames(20);
    OpenList();
    // The cooldown counts down with the game clock; a tenth of a second left still holds.
    TimeManager::Instance().TagTime = 0.1f;
    ASSERT_TRUE(driver.Click(ButtonOf(3)));
    // At most 0.1 rather than exactly 0.1, because the cooldown may run down a little while the
    // tap is played; a restart would show 5.
    EXPECT_LE(TimeManager::Instance().TagTime, 0.1f) << "ignored during the cooldown, not restarted";
    EXPECT_TRUE(Panel().OpenScroll());
    // A character not owned is ignored too.
    TimeManager::Instance().TagTime = 0.0f;
    // With the cooldown at zero, ownership alone can refuse this tap. The list stays open after
    // it, so the next tap needs no reopening.
    ASSERT_TRUE(driver.Click(ButtonOf(2)));
    EXPECT_FLOAT_EQ(TimeManager::Instance().TagTime, 0.0f);
    ASSERT_TRUE(driver.Click(ButtonOf(3)));
    EXPECT_FLOAT_EQ(TimeManager::Instance().TagTime, 5.0f) << "accepted once the cooldown is over";
}

TEST_F(UTagUITest, ACharacterGrantedWhileTheListIsOpenCanBeTaggedAtOnce)
{
    OpenList();
    ASSERT_TRUE(driver.Click(ButtonOf(2)));
    Frames(1);
    ASSERT_FLOAT_EQ(TimeManager::Instance().TagTime, 0.0f) << "not owned yet";
    // Granted without reopening the panel, so the tap succeeds only if ownership is looked up then
    // and not remembered from when the list opened.
    Own(2, 1);
    ASSERT_TRUE(driver.Click(ButtonOf(2)));
    EXPECT_FLOAT_EQ(TimeManager::Instance().TagTime, 5.0f);
}

TEST_F(UTagUITest, ASlideReversedMidwayClosesFromWhereItIs)
{
    ASSERT_TRUE(driver.Click(Tag(UTagUI::kProfilePath)));
    Frames(6);
    const float midway = Height();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, UTagUI::kOpenHeight);
    ASSERT_TRUE(driver.Click(Tag(UTagUI::kProfilePath)));
    EXPECT_FALSE(Panel().OpenScroll());
    // A single frame tells a smooth reversal from a jump: a restart from the full height would
    // exceed midway, and snapping shut would give 0.
    Frames(1);
    EXPECT_LT(Height(), midway) << "closing starts from the current size";
    EXPECT_GT(Height(), 0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(Height(), 0.0f);
    EXPECT_FALSE(driver.IsVisible(Tag(UTagUI::kScrollPath)));
    EXPECT_TRUE(driver.IsVisible(Tag(UTagUI::kViewPath)));
}

// A main character the table does not hold (an edited save) leaves one character more than the list
// has buttons: the walk stops at the list's end, so the buttons show the table's first characters in
// table order, each shown, where they showed every other character before.
TEST_F(UTagUITest, AMainCharacterOutsideTheTableStillFitsTheList)
{
    constexpr std::int64_t kNoRow = 99;
    const CharacterTable& table = *DataManager::Find<CharacterTable>();
    ASSERT_EQ(table.Item(kNoRow), nullptr);
    Player::Data().SetMainCharacter(kNoRow);
    ASSERT_EQ(Player::Data().MainCharacter(), kNoRow);
    Panel().Disable();
    Panel().Enable();
    const auto& buttons = Panel().Buttons();
    ASSERT_EQ(buttons.size(), table.GetDataDic().size() - 1);
    std::size_t at = 0;
    for (const auto& [index, row] : table.GetDataDic())
    {
        // The table has one row more than there are buttons, so its last row gets none; without
        // this stop the index would run past the end of the list.
        if (at == buttons.size())
            break;
        EXPECT_EQ(buttons[at]->Index(), index) << "button " << at;
        EXPECT_TRUE(buttons[at]->gameObject().activeSelf()) << "button " << at;
        ++at;
    }
}

// The stage-shield relic in effect: each opening of the panel gives the hero standing now its
// shield picture 0.1 s later (a hero that arrived by a switch has none); without the relic the
// picture is hidden.
TEST_F(UTagUITest, EachOpeningShowsTheShieldOnTheHeroWhileTheRelicIsInEffect)
{
    RegisterBattleComponents();
    RegisterEffectComponents();
    EffectManager::Instance();
    auto handle = ActorManager::Instance().SpawnCharacter<Character>(1, {});
    // The spawned character may take some frames to become valid, so the wait is bounded at five
    // and the null check below reports a failure.
    for (int i = 0; i < 5 && !handle->IsValid(); ++i)
        Frames(1);
    Character* hero = handle->GetInstance();
    ASSERT_NE(hero, nullptr);
    Player::SetPlayerCharacter(hero);
    hero->Restart();
    engine::Transform& body = hero->Attachment().GetAttachmentElement(eAttachmentTarget::Body)->transform();
    ASSERT_EQ(body.childCount(), 0);

    // This flag is the only condition that differs between the two halves of the test: set, the
    // opening brings the shield; cleared, it hides it.
    StageManager::Instance().stageChange = true;
    Panel().Disable();
    Panel().Enable();
    Frames(3);
    EXPECT_EQ(body.childCount(), 0) << "not before 0.1 s";
    // At sixty frames a second, 3 frames are 0.05 s and these 6 more make 0.15 s, so the two
    // checks lie on either side of the 0.1 s delay.
    Frames(6);
    ASSERT_EQ(body.childCount(), 1);
    const auto* effect = body.GetChild(0).gameObject().GetComponent<BaseEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Index(), 73);
    EXPECT_TRUE(body.GetChild(0).gameObject().activeSelf());

    StageManager::Instance().stageChange = false;
    Panel().Disable();
    Panel().Enable();
    Frames(9);
    // The picture is still a child of the body, only inactive, so it is hidden and not destroyed.
    EXPECT_FALSE(body.GetChild(0).gameObject().activeSelf());
}

// The open list is what the player looks at: the back key closes it and opens no quit popup.
TEST_F(UTagUITest, TheBackKeyClosesTheOpenListInsteadOfOpeningTheQuitPopup)
{
    OpenList();
    driver.BackKey();
    // Long enough for the list to slide shut, and for a wrongly opened quit popup to be seen.
    Frames(20);
    EXPECT_FALSE(Panel().OpenScroll());
    EXPECT_FALSE(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::ExitUI)->IsActive());
    driver.BackKey();
    Frames(1);
    EXPECT_TRUE(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::ExitUI)->IsActive())
        << "with nothing open the key asks to quit";
}

} // namespace
