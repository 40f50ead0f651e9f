/*
 * Checks the quick slot row against a real skill from the table: the test moves the skill through
 * its phases by hand, runs a frame, and reads the state, sprites and fill the slot shows. The
 * fixture equips the skill in slot 0 of the save before opening the HUD and keeps a pointer to the
 * same table entry the slot draws from. Skill time passes through explicit Update calls, so tests
 * choose the exact moment to look at. Tests check that pointer first, since everything else
 * depends on it.
 */
#include "ui/hud/UQuickSlot.h"

#include "battle/skills/BaseSkill.h"
#include "core/AddressablesSystem.h"
#include "data/SkillTable.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace
{

// The id is used in two forms: as a number in the array of equipped skills, and as the text "1" as
// key of the skill levels.
constexpr std::int64_t kHail = 1;

class UQuickSlotTest : public testing_support::HudFixture
{
protected:
    UQuickSlotTest()
    {
        // Two pictures are registered: the plain one for a skill ready to use and the one ending
        // in _G for its cooldown. Slots report them without the .png ending.
        DataManager::Addressables().AddIcon("Icons/SkillIcons/Hail.png");
        DataManager::Addressables().AddIcon("Icons/SkillIcons/Hail_G.png");
        Save().SelectSkillArray()[0] = kHail;
        Save().SkillLevelDictionary().insert_or_assign("1", 1);
        Open();
        // The cast gives null if the entry is not a BaseSkill. A fatal assertion cannot be used in
        // a constructor, so the tests check the pointer themselves.
        skill = dynamic_cast<BaseSkill*>(DataManager::Find<SkillTable>()->Item(kHail));
    }
    // The icon registry is shared by the whole process, so the icons added here are taken out
    // again.
    ~UQuickSlotTest() override { DataManager::Addressables().Clear(); }

    engine::ui::Image& Image(const std::string& path) const
    {
        // The path is relative to the slot row, and must name an object that has an Image, as the
        // result is dereferenced at once.
        return *driver.Find(Slots(path))->GetComponent<engine::ui::Image>();
    }
    engine::Vector2 IconSize(int slot) const
    {
        // The size lives on RectTransform, not on the base transform; casting to a reference
        // throws if the object has another kind.
        return dynamic_cast<engine::RectTransform&>(driver.Find(Slots(Slot(slot) + "/Img_Icon"))->transform())
            .sizeDelta();
    }
    static std::string Slot(int i) { return "Slot" + std::to_string(i); }
    UQuickSlot& Row() const { return *driver.Find(Safe("UQuickSlotUI"))->GetComponent<UQuickSlot>(); }
    // Frees the skill the way its timers do: used, through its active time and its cooldown.
    void MakeReady()
    {
        // The long steps outlast the active time (3.5 s against 3 s) and then the cooldown; the
        // short ones give the skill a further update after each phase has run out.
        skill->Use();
        skill->Update(3.5f);
        skill->Update(0.1f);
        skill->Update(13.0f);
        skill->Update(0.1f);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(skill->IsPossibleUse());
    }

    // Points into the skill table and is not owned here. Loading the tables again makes new
    // entries, after which it must be looked up anew.
    BaseSkill* skill = nullptr;
};

TEST_F(UQuickSlotTest, LockedAndEmptySlotsShowTheLockOrNothing)
{
    ASSERT_TRUE(skill);
    const PlayerSkill& skills = Player::SnapshotDataProperty().Skill();
    ASSERT_FALSE(skills.SlotsAvailableState[1]);
    EXPECT_EQ(Row().ShownState(1), eSkillState::Locked);
    EXPECT_EQ(Image(Slot(1) + "/Img_Icon").sprite(), "Sprite/UI/Lock");
    // The lock picture has its own size, 110 by 154, while a skill icon is drawn at 170 by 170, so
    // the slot must resize the icon when its state changes.
    EXPECT_EQ(IconSize(1), (engine::Vector2{110, 154}));
    EXPECT_FALSE(Image(Slot(1) + "/Img_Fill").enabled());
    EXPECT_EQ(Image(Slot(1)).sprite(), "Sprite/UI/Panel_Dark");
    // A locked slot explains itself.
    ASSERT_TRUE(driver.Click(Slots(Slot(1))));
    ASSERT_EQ(tooltips.shown.size(), 1u);
    EXPECT_EQ(tooltips.shown[0].key, 397);
    // The tooltip is anchored to the tapped slot, so its name must match the slot's object name.
    EXPECT_EQ(tooltips.shown[0].anchor, Slot(1));

    // Emptying slot 0 leaves no icon and nothing to tap; equipping again redraws from the skill.
    Save().SelectSkillArray()[0] = 0;
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Blank);
    EXPECT_FALSE(Image(Slot(0) + "/Img_Icon").enabled());
    EXPECT_FALSE(driver.IsInteractable(Slots(Slot(0))));
    // The skill is made ready while no slot holds it, so the slot cannot have followed the change
    // and must read the state afresh once equipped.
    MakeReady();
    Save().SelectSkillArray()[0] = kHail;
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Possible);
    EXPECT_TRUE(Image(Slot(0) + "/Img_Icon").enabled());
    EXPECT_EQ(Image(Slot(0) + "/Img_Icon").sprite(), "Icons/SkillIcons/Hail");
}

TEST_F(UQuickSlotTest, AnEquippedSkillGoesThroughReadyInUseAndCoolingDownWithItsSpriteAndFill)
{
    ASSERT_TRUE(skill);
    MakeReady();
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Possible);
    EXPECT_EQ(Image(Slot(0)).sprite(), "Sprite/UI/Button_Normal");
    EXPECT_EQ(Image(Slot(0) + "/Img_Icon").sprite(), "Icons/SkillIcons/Hail");
    EXPECT_EQ(IconSize(0), (engine::Vector2{170, 170}));
    EXPECT_FLOAT_EQ(Image(Slot(0) + "/Img_Fill").fillAmount(), 0.0f);

    skill->Use();
    // Half of the 3 s active time: (3 - 1.5) / 3 leaves a fill of 0.5.
    skill->Update(1.5f);
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Using);
    EXPECT_EQ(Image(Slot(0)).sprite(), "Sprite/UI/Button_Pressed");
    // The reference is kept through the phases below because the same image is set up differently
    // for each: a vertical fill while in use, a radial one while cooling down.
    engine::ui::Image& fill = Image(Slot(0) + "/Img_Fill");
    EXPECT_EQ(fill.fillMethod(), engine::ui::FillMethod::Vertical);
    EXPECT_EQ(fill.fillOrigin(), engine::ui::Image::kOriginTop);
    EXPECT_FLOAT_EQ(fill.color().a, 0.4f);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.01f) << "half the active time is left";
    EXPECT_TRUE(driver.Find(Slots(Slot(0) + "/Glow"))->activeSelf());

    // 1.5 + 2.0 = 3.5 s is past the active time, and the next 3 s go into the cooldown without
    // finishing it.
    skill->Update(2.0f);
    skill->Update(3.0f);
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Cooltime);
    EXPECT_EQ(Image(Slot(0)).sprite(), "Sprite/UI/Panel");
    EXPECT_EQ(Image(Slot(0) + "/Img_Icon").sprite(), "Icons/SkillIcons/Hail_G");
    EXPECT_EQ(fill.fillMethod(), engine::ui::FillMethod::Radial360);
    EXPECT_EQ(fill.fillOrigin(), engine::ui::Image::kRadialTop);
    EXPECT_FALSE(fill.fillClockwise());
    EXPECT_NEAR(fill.fillAmount(), skill->CurrentCooltimeRate(), 1e-5);
    // Guards the comparison above: a rate stuck at a full 1.0 would satisfy it without any
    // cooldown having passed.
    EXPECT_LT(fill.fillAmount(), 1.0f);
    EXPECT_FALSE(driver.Find(Slots(Slot(0) + "/Glow"))->activeSelf());

    skill->Update(13.0f);
    skill->Update(0.1f);
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Possible);
    EXPECT_EQ(Image(Slot(0) + "/Img_Icon").sprite(), "Icons/SkillIcons/Hail");
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
}

TEST_F(UQuickSlotTest, ASlotFollowsItsSkillIntoTablesLoadedAgain)
{
    ASSERT_TRUE(skill);
    MakeReady();
    skill->Use();
    skill->Update(1.5f);
    Frames(1);
    // The old entry is left in use on purpose. Nothing updates it after the reload, so a slot
    // still tied to it would go on showing this state.
    ASSERT_EQ(Row().ShownState(0), eSkillState::Using);

    DataManager::LoadTables();
    auto* fresh = dynamic_cast<BaseSkill*>(DataManager::Find<SkillTable>()->Item(kHail));
    ASSERT_TRUE(fresh);
    // The reload must make a different object, or the test would not show that the slot switched
    // over.
    ASSERT_NE(fresh, skill);
    skill = fresh;
    MakeReady();
    Frames(1);
    EXPECT_EQ(Row().ShownState(0), eSkillState::Possible);
    EXPECT_FLOAT_EQ(Image(Slot(0) + "/Img_Fill").fillAmount(), 0.0f);
}

TEST_F(UQuickSlotTest, ATapWithNoHeroOnTheFieldCastsNothing)
{
    ASSERT_TRUE(skill);
    MakeReady();
    Frames(1);
    ASSERT_EQ(Player::PlayerCharacter().Get(), nullptr);
    // The click has to land on an enabled slot, so that the missing hero, not a dead button, is
    // what stops the cast.
    ASSERT_TRUE(driver.Click(Slots(Slot(0))));
    EXPECT_TRUE(skill->IsPossibleUse()) << "the skill was not used";
    EXPECT_EQ(skill->ProcessState(), eSkillState::Possible);
    EXPECT_EQ(Row().ShownPassiveState(), eSkillState::None) << "no hero, no unique skill to show";
    EXPECT_FALSE(driver.IsVisible(Slots("PassiveSlot/Img_Icon"))) << "nor a plain square for its picture";
}

TEST_F(UQuickSlotTest, TheAutoToggleFlipsTheSaveTheSpriteAndTheEffectTogether)
{
    // Starts from a known value so that the first tap turns it on and the second off, covering
    // both directions.
    Save().SetAutoSkill(false);
    for (bool expected : {true, false})
    {
        ASSERT_TRUE(driver.Click(Slots("Btn_Auto")));
        EXPECT_EQ(Save().AutoSkill(), expected);
        EXPECT_EQ(Image("Btn_Auto/Img_Combat").sprite(),
                  expected ? "Sprite/UI/Auto_On" : "Sprite/UI/Auto_Off");
        EXPECT_EQ(driver.Find(Slots("Btn_Auto/AutoOnEffect"))->activeSelf(), expected);
        EXPECT_EQ(driver.Find(Slots("Btn_Auto"))->GetComponent<SwitchButton>()->IsOn(), expected);
    }
}

} // namespace
