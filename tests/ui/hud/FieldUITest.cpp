/*
 * Runs the widgets shown over the battlefield against spawned actors: HP bars, damage numbers, the
 * flash, speech bubbles, asset notices and the charge gauge. A test spawns actors or calls the
 * field layer, steps some frames, then reads the active widgets and the made and pool counts.
 * Widgets are pooled: one that finishes is hidden and handed out again. Waits are counted at 60
 * frames a second, and two clocks matter: SetTimeFlow(false) stops game time, which freezes the
 * damage numbers, while the HP trail and the asset notices go on with the engine's frames.
 */
#include "FieldUIWorld.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/InputManager.h"
#include "battle/presentation/OrthographicCamera.h"
#include "core/DigitExtension.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UExitUI.h"
#include "ui/hud/FieldUIChargingGauge.h"
#include "ui/hud/FieldUI_BGEffect.h"
#include "ui/hud/FieldUI_DamageText.h"
#include "ui/hud/FieldUI_HPBar.h"
#include "ui/hud/FieldUI_ObtainedAssets.h"
#include "ui/hud/FieldUI_SpeachBubble.h"
#include "ui/hud/USafeAreaFieldUI.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace hud_test
{
namespace
{

class FieldUITest : public FieldUIWorld
{
protected:
    // Passes false to leave out inactive objects, so widgets waiting in the pool are not counted
    // as showing.
    template <typename T>
    std::vector<T*> Showing() const
    {
        return field->gameObject().GetComponentsInChildren<T>(false);
    }
    // Finds the active bar whose target is this very actor. Null means no bar is showing for it,
    // which the death test relies on.
    FieldUI_HPBar* BarOf(const Actor& actor) const
    {
        for (FieldUI_HPBar* bar : Showing<FieldUI_HPBar>())
            if (bar->Target() == &actor)
                return bar;
        return nullptr;
    }
    // Reads the fill of a child image by name. The child and its Image must exist, as neither
    // pointer is checked.
    static float Fill(const FieldUI_HPBar& bar, const char* child)
    {
        return bar.transform().Find(child)->gameObject().GetComponent<engine::ui::Image>()->fillAmount();
    }
    static const engine::ui::Label& Text(const engine::Component& widget, const char* child)
    {
        return *widget.transform().Find(child)->gameObject().GetComponent<engine::ui::Label>();
    }
};

TEST_F(FieldUITest, TheTrailWaitsAQuarterSecondAfterAHitThenClosesAndFollowsAHealAtOnce)
{
    ASSERT_NE(SpawnHero(), nullptr);
    Monster* slime = SpawnMonster(kSlime);
    ASSERT_NE(slime, nullptr);
    FieldUI_HPBar* bar = BarOf(*slime);
    ASSERT_NE(bar, nullptr);
    // No fighting: the HP changes only as the test says; the trail runs on frame time.
    SetTimeFlow(false);
    // Taken while the slime is still unhurt, so it serves as the full HP and the fills below are
    // plain fractions of it.
    const double max = slime->StatComponent().HP();
    slime->SetHP(max * 0.5);
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(*bar, "Img_ProgressImg"), 0.5f) << "the bar drops at once";
    // With the frame above this makes 14 frames, about 0.23 s, just short of the quarter second.
    // Three more make 17, about 0.28 s, just past it.
    Frames(13);
    EXPECT_FLOAT_EQ(Fill(*bar, "Img_ProgressTrail"), 1.0f) << "the trail waits";
    Frames(3);
    EXPECT_LT(Fill(*bar, "Img_ProgressTrail"), 1.0f) << "then closes in";
    Frames(120);
    EXPECT_NEAR(Fill(*bar, "Img_ProgressTrail"), 0.5f, 0.001f);

    // A heal above the trail takes the trail along; the next drop is followed without a delay.
    slime->SetHP(max * 0.8);
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(*bar, "Img_ProgressTrail"), 0.8f);
    // The trail stands at 0.8 and has to be lower after a single frame; had the delay started
    // anew, it would still read 0.8 here.
    slime->SetHP(max * 0.6);
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(*bar, "Img_ProgressImg"), 0.6f);
    EXPECT_LT(Fill(*bar, "Img_ProgressTrail"), 0.8f);
}

TEST_F(FieldUITest, ABossShowsItsHPAsANumberAndMonstersTakeTheMonsterBar)
{
    Character* hero = SpawnHero();
    Monster* slime = SpawnMonster(kSlime);
    Monster* boss = SpawnMonster(kBoss, {6, 0, 0});
    ASSERT_TRUE(hero && slime && boss);
    Frames(1);
    struct Case
    {
        const Actor* actor;
        bool number;
        // Index into the bar's gaugeColor: 0 for the hero, 1 for monsters. The boss shares 1 and
        // differs only in showing its number.
        std::size_t look;
    };
    for (const Case& c : {Case{hero, false, 0}, Case{slime, false, 1}, Case{boss, true, 1}})
    {
        const FieldUI_HPBar* bar = BarOf(*c.actor);
        ASSERT_NE(bar, nullptr);
        const engine::ui::Label& hp = Text(*bar, "Text_HP");
        EXPECT_EQ(hp.enabled(), c.number);
        if (c.number)
        {
            EXPECT_EQ(hp.text(), DigitExtension::ToCurrencyString(c.actor->CurrentHP()));
        }
        const auto* fill =
            bar->transform().Find("Img_ProgressImg")->gameObject().GetComponent<engine::ui::Image>();
        EXPECT_EQ(fill->color(), bar->gaugeColor[c.look]);
    }
}

TEST_F(FieldUITest, ADeadMonstersBarGoesOnTheNextPassAndServesTheNextMonster)
{
    ASSERT_NE(SpawnHero(), nullptr);
    Monster* slime = SpawnMonster(kSlime);
    ASSERT_NE(slime, nullptr);
    const int made = field->MadeCount(EFieldUIType::HPBar);
    ASSERT_NE(BarOf(*slime), nullptr);
    // Only the state changes and the HP stays full, so a bar that watched the HP alone would never
    // leave.
    slime->Controller().State(eFSMState::Death);
    Frames(1);
    EXPECT_EQ(BarOf(*slime), nullptr) << "its HP never reached 0";
    EXPECT_EQ(field->PoolCount(EFieldUIType::HPBar), 1u);
    // The pool holds one bar at this point. The new monster must take it, which leaves the made
    // count as it was and the pool empty.
    Monster* next = SpawnMonster(kSlime, {5, 0, 0});
    ASSERT_NE(next, nullptr);
    EXPECT_NE(BarOf(*next), nullptr);
    EXPECT_EQ(field->MadeCount(EFieldUIType::HPBar), made) << "taken from the pool";
    EXPECT_EQ(field->PoolCount(EFieldUIType::HPBar), 0u);
}

TEST_F(FieldUITest, AnActorRestartedAtEveryStageChangeKeepsItsOneBar)
{
    Character* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    Frames(1);
    const int made = field->MadeCount(EFieldUIType::HPBar);
    FieldUI_HPBar* bar = BarOf(*hero);
    ASSERT_NE(bar, nullptr);
    SetTimeFlow(false);
    // Each round halves the HP first, so that the return to 1.0 proves the restart reached the
    // same bar and did not just leave it untouched. A bar added per restart would show in the two
    // counts after the loop.
    for (int stage = 0; stage < 5; ++stage)
    {
        hero->SetHP(hero->StatComponent().HP() * 0.5);
        Frames(1);
        ASSERT_FLOAT_EQ(Fill(*bar, "Img_ProgressImg"), 0.5f);
        hero->Restart();
        Frames(1);
        EXPECT_FLOAT_EQ(Fill(*bar, "Img_ProgressImg"), 1.0f) << "the restarted hero's bar is full again";
    }
    const auto shown = Showing<FieldUI_HPBar>();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [&](const FieldUI_HPBar* b) { return b->Target() == hero; }),
              1);
    EXPECT_EQ(field->MadeCount(EFieldUIType::HPBar), made);
}

TEST_F(FieldUITest, DamageNumbersTakeTheirColourAndTextFromTheHit)
{
    const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1},
        gold{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    struct Case
    {
        double damage;
        bool critical;
        eCharacterType type;
        engine::Color colour;
        std::string text;
    };
    // Negative damage is a heal: -50 gives a green "50" without the sign, and green wins even over
    // a critical hit. Otherwise a critical is gold on both sides, and a plain hit is white on an
    // enemy and red on the main character. Hits on the main character carry no text in this label.
    for (const Case& c :
         {Case{0, false, eCharacterType::Enemy, white, "0"},
          Case{1234, true, eCharacterType::Enemy, gold, DigitExtension::ToCurrencyString(1234)},
          Case{-50, false, eCharacterType::Enemy, green, DigitExtension::ToCurrencyString(50)},
          Case{-50, true, eCharacterType::Main, green, DigitExtension::ToCurrencyString(50)},
          Case{10, false, eCharacterType::Main, red, ""}, Case{10, true, eCharacterType::Main, gold, ""}})
    {
        field->SetDamageText2(1, 2, 0, c.damage, c.critical, c.type);
        const auto showing = Showing<FieldUI_DamageText>();
        ASSERT_EQ(showing.size(), 1u);
        const auto& label = *showing.front()->gameObject().GetComponentInChildren<engine::ui::Label>();
        EXPECT_EQ(label.color(), c.colour) << c.damage;
        EXPECT_EQ(label.text(), c.text) << c.damage;
        // 125 frames are a little over two seconds. The number has to be gone before the next
        // case, which expects to find exactly one showing.
        Frames(125);
        EXPECT_TRUE(Showing<FieldUI_DamageText>().empty()) << "gone after two seconds";
    }
}

TEST_F(FieldUITest, NumbersAndTheFlashStandStillWhileCombatIsPaused)
{
    field->SetDamageText2(1, 2, 0, 99, false, eCharacterType::Enemy);
    field->SetBGEffect();
    Frames(10);
    SetTimeFlow(false);
    // Ten frames have let the number start moving. The 300 that follow are five seconds, far
    // beyond its two-second life, so it can only survive if its timer stands still as well as its
    // position.
    FieldUI_DamageText* number = Showing<FieldUI_DamageText>().front();
    const engine::Vector3 at = number->transform().position();
    Frames(300);
    ASSERT_EQ(Showing<FieldUI_DamageText>().size(), 1u);
    EXPECT_EQ(number->transform().position(), at);
    EXPECT_EQ(Showing<FieldUI_BGEffect>().size(), 1u);
    SetTimeFlow(true);
    // Time runs again, and 125 frames are enough for whatever was left of both lifetimes.
    Frames(125);
    EXPECT_TRUE(Showing<FieldUI_DamageText>().empty());
    EXPECT_TRUE(Showing<FieldUI_BGEffect>().empty());
}

TEST_F(FieldUITest, ThePoolGrowsToTheNumbersShowingAtOnceAndThenServesFromItsQueue)
{
    // One number is requested per frame and each lives about two seconds, so the count showing
    // levels off near 120, well under the 200 requests. The peak is measured after each request
    // and before the frame that may retire some.
    std::size_t most = 0;
    for (int i = 0; i < 200; ++i)
    {
        field->SetDamageText2(0, 0, 0, i, false, eCharacterType::Enemy);
        most = std::max(most, Showing<FieldUI_DamageText>().size());
        Frames(1);
    }
    EXPECT_EQ(field->MadeCount(EFieldUIType::DamageText), static_cast<int>(most));
    EXPECT_LT(most, 200u);
    Frames(130);
    EXPECT_EQ(field->PoolCount(EFieldUIType::DamageText), most) << "every one came back";
    // No frame passes between these requests, so all 50 are out at once. The pool holds more than
    // that, so none has to be made.
    for (int i = 0; i < 50; ++i)
        field->SetDamageText2(0, 0, 0, i, false, eCharacterType::Enemy);
    EXPECT_EQ(field->MadeCount(EFieldUIType::DamageText), static_cast<int>(most)) << "none made";
}

TEST_F(FieldUITest, BubblesRaiseTheirSidesFlagUntilTheyClose)
{
    Character* hero = SpawnHero();
    Monster* slime = SpawnMonster(kSlime);
    ASSERT_TRUE(hero && slime);
    field->SetSpeachBubble(*hero, "Onward!");
    field->SetSpeachBubble(*slime, "Intruder!");
    EXPECT_TRUE(field->UsedAlly());
    EXPECT_TRUE(field->UsedEnemy());
    ASSERT_EQ(Showing<FieldUI_SpeachBubble>().size(), 2u);
    // The hero's bubble was requested first, so the front one is expected to be his.
    const auto& text = Text(*Showing<FieldUI_SpeachBubble>().front(), "Text");
    EXPECT_EQ(text.text(), "Onward!");
    // Ends one bubble early through its owner's death. The flags are kept per side, so the ally's
    // has to stay up until its own time runs out.
    slime->Controller().State(eFSMState::Death);
    Frames(1);
    EXPECT_FALSE(field->UsedEnemy()) << "its monster died";
    EXPECT_TRUE(field->UsedAlly());
    Frames(5 * 60);
    EXPECT_FALSE(field->UsedAlly()) << "five seconds on";
    EXPECT_TRUE(Showing<FieldUI_SpeachBubble>().empty());
}

TEST_F(FieldUITest, AnActorWithoutABubblePointGetsNoBubbleAndLeavesNoFlag)
{
    ASSERT_NE(SpawnHero(), nullptr);
    Monster* slime = SpawnMonster(kSlime);
    ASSERT_NE(slime, nullptr);
    AttachmentElement* point = slime->Attachment().GetAttachmentElement(eAttachmentTarget::SpeachBubble);
    ASSERT_NE(point, nullptr);
    // Destroyed at once rather than at the end of the frame, so the point is already missing when
    // the bubble looks for it on the next line.
    engine::GameObject::DestroyImmediate(&point->gameObject());
    field->SetSpeachBubble(*slime, "Intruder!");
    EXPECT_FALSE(field->UsedEnemy());
    EXPECT_TRUE(Showing<FieldUI_SpeachBubble>().empty());
    // The bubble is taken out before the missing point is noticed, so it must be handed back. A
    // pool count of 0 here would mean a widget lost on every such call.
    EXPECT_EQ(field->PoolCount(EFieldUIType::SpeachBubble), 1u) << "straight back to its pool";
}

TEST_F(FieldUITest, ObtainedAssetNoticesRiseAndGoWithinASecondEvenWhileCombatIsPaused)
{
    USafeAreaFieldUI* notices = UIManager::Instance().SafeAreaFieldUI();
    ASSERT_NE(notices, nullptr);
    // The notices take a RectTransform to start from, and the cast is unchecked: it holds because
    // a menu button lives on a canvas.
    auto& block = static_cast<engine::RectTransform&>(driver.Find(Menu("Btn_Status"))->transform());
    SetTimeFlow(false);
    notices->NotifyObtainedAsset(block, eAssetType::Gem, 3);
    auto showing = notices->gameObject().GetComponentsInChildren<FieldUI_ObtainedAssets>(false);
    ASSERT_EQ(showing.size(), 1u);
    EXPECT_EQ(Text(*showing.front(), "ValueText").text(), "+3");
    const float startY = showing.front()->transform().position().y;
    Frames(30);
    EXPECT_GT(showing.front()->transform().position().y, startY) << "it rises on frame time";
    // 30 and 32 frames make 62, just over one second.
    Frames(32);
    EXPECT_TRUE(notices->gameObject().GetComponentsInChildren<FieldUI_ObtainedAssets>(false).empty());
    // A notice for a resource goes through another call but draws on the same pool, so the made
    // count stays at 1.
    notices->NotifyObtainedResource(block, "Sprite/Effect/Coin", 5);
    EXPECT_EQ(notices->MadeCount(), 1) << "the same notice again";
}

// The field layer lives in the battle's world: its numbers draw under every screen of the game
// canvas, the quit popup included.
TEST_F(FieldUITest, DamageNumbersDrawUnderTheScreensOfTheGameCanvas)
{
    field->SetDamageText2(1, 2, 0, 1234, true, eCharacterType::Enemy);
    UIManager::Instance().Exit()->Enable();
    Frames(1);
    // The null backend needs no window or device; the test reads only the draw list, where a later
    // item is drawn over an earlier one.
    engine::render::FrameDrawer drawer(std::make_unique<engine::render::NullRenderBackend>());
    engine::render::CanvasDrawSource canvases;
    drawer.AddSource(canvases);
    const engine::render::DrawList& list = drawer.Build(540, 960, 0, 0);
    const std::string number = DigitExtension::ToCurrencyString(1234);
    int numberAt = -1, popupAt = -1;
    // Keeps the last place of the number but the first place of the popup's title. The comparison
    // below then holds for every copy of either text.
    for (std::size_t i = 0; i < list.items().size(); ++i)
    {
        const auto& item = list.items()[i];
        if (!item.text)
            continue;
        if (list.text(item).text == number)
            numberAt = static_cast<int>(i);
        if (list.text(item).text == driver.Text(Safe("UExitUI/ExitBox/Text_Title")) && popupAt < 0)
            popupAt = static_cast<int>(i);
    }
    // The source is declared after the drawer and so is destroyed before it; taking it out first
    // leaves the drawer with no dangling source.
    drawer.RemoveSource(canvases);
    ASSERT_GE(numberAt, 0) << "the number is drawn";
    ASSERT_GE(popupAt, 0) << "the popup is drawn";
    EXPECT_LT(numberAt, popupAt);
}

// Adds a hero and the charge gauge bound to him. Charging is driven in three ways: by raising the
// mouse input event, by running the ChargingGaugeBG coroutine on the hero, or by calling UpdateUI
// directly.
class ChargeGaugeTest : public FieldUITest
{
protected:
    ChargeGaugeTest()
    {
        InputManager::Instance();
        hero = SpawnHero();
        gauge = field->ChargingGauge();
        camera = CameraManager::Instance().Camera();
        // A constructor cannot use the ASSERT macros, so a failed spawn just leaves null pointers,
        // and each test asserts them before it goes on.
        if (hero && gauge)
            field->InitChargingGauge(*hero);
    }
    static float Scale() { return TimeManager::Instance().ElastedTimeScale(); }
    // Counts the plays of sound 20038, which is expected once for each charge that reaches full.
    int FullSounds() const
    {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), 20038));
    }

    Character* hero = nullptr;
    FieldUIChargingGauge* gauge = nullptr;
    OrthographicCamera* camera = nullptr;
};

TEST_F(ChargeGaugeTest, AFullHoldSlowsTheBattleOnceAndGivesTheCameraBackItsFirstSize)
{
    ASSERT_TRUE(hero && gauge && camera);
    // Taken before any charge, since this is the size the camera must return to.
    const float size = camera->orthographicSize;
    auto& input = InputManager::Instance().InputMouse;
    // A full hold is reported on every frame while it lasts.
    bool slowed = false;
    // The reported value climbs from 1.0 to 1.78. Going past full must neither start a second slow
    // motion nor play the sound again.
    for (int i = 0; i < 40; ++i)
    {
        input.Raise(InputStateType::Charging, 1.0f + 0.02f * static_cast<float>(i));
        Frames(1);
        // Remembered across frames, because the slow motion starts and ends inside the loop and is
        // over by the time of the checks.
        slowed = slowed || Scale() == FieldUIChargingGauge::kSlowScale;
    }
    EXPECT_TRUE(slowed);
    EXPECT_FALSE(gauge->IsSlowMotionRunning());
    EXPECT_FLOAT_EQ(camera->orthographicSize, size) << "not a size caught in the middle of a zoom";
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(FullSounds(), 1);

    // The charge attack waits for the slow motion already spent on this charge: none again.
    engine::Coroutine wait = hero->StartCoroutine(field->ChargingGaugeBG(*hero));
    // The coroutine has nothing to wait for, so it finishes inside StartCoroutine itself without a
    // single frame passing.
    EXPECT_FALSE(hero->IsRunning(wait));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    input.Raise(InputStateType::None, 0.0f);
    // Dropping to 0 ends the charge. Without that the next full report would count as part of the
    // old one and slow nothing.
    gauge->UpdateUI(0.0f);
    input.Raise(InputStateType::Charging, 1.0f);
    EXPECT_TRUE(gauge->IsSlowMotionRunning()) << "a new charge slows again";
    EXPECT_EQ(FullSounds(), 2);
}

TEST_F(ChargeGaugeTest, TheChargeAndTheBossKillKeepTheirOwnTimeScales)
{
    ASSERT_TRUE(hero && gauge);
    using Holder = TimeManager::eTimeScaleHolder;
    TimeManager& clock = TimeManager::Instance();
    // Each holder has its own entry in the clock, and the lowest scale held applies. The charge's
    // scale is under 0.2, so it hides the boss's while both are held.
    clock.HoldTimeScale(Holder::BossKill, 0.2f);
    engine::Coroutine charge = hero->StartCoroutine(field->ChargingGaugeBG(*hero));
    EXPECT_FLOAT_EQ(Scale(), FieldUIChargingGauge::kSlowScale) << "the slower one wins";
    // The boss's slow-down ends during the charge: the charge keeps its own.
    clock.ReleaseTimeScale(Holder::BossKill);
    EXPECT_FLOAT_EQ(Scale(), FieldUIChargingGauge::kSlowScale);
    // Held again so that there is something for the end of the charge to leave alone: the scale
    // must come back to 0.2, not to 1.
    clock.HoldTimeScale(Holder::BossKill, 0.2f);
    // The limit of 120 frames turns a charge that never ends into a failed assertion rather than
    // an endless loop.
    for (int i = 0; i < 120 && hero->IsRunning(charge); ++i)
        Frames(1);
    ASSERT_FALSE(hero->IsRunning(charge));
    EXPECT_FLOAT_EQ(Scale(), 0.2f) << "the charge's end leaves the boss's slow-down alone";
    clock.ReleaseTimeScale(Holder::BossKill);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ChargeGaugeTest, AStoppedChargeStillGivesBackTheClockAndTheCamera)
{
    ASSERT_TRUE(hero && gauge && camera);
    const float size = camera->orthographicSize;
    engine::Coroutine charge = hero->StartCoroutine(field->ChargingGaugeBG(*hero));
    Frames(1);
    ASSERT_TRUE(gauge->IsSlowMotionRunning());
    // A stopped coroutine never reaches the end of its body, so giving back the clock and the
    // camera must not depend on getting there. It has to be done by the time this call returns, as
    // no frame follows.
    hero->StopCoroutine(charge);
    EXPECT_FALSE(gauge->IsSlowMotionRunning());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
}

TEST_F(ChargeGaugeTest, TheFullSoundPlaysOncePerCharge)
{
    ASSERT_TRUE(hero && gauge);
    // Half full makes no sound. The first 1.0 plays it, the second is the same charge, and only
    // the fall to 0 lets it play again.
    gauge->UpdateUI(0.5f);
    EXPECT_FLOAT_EQ(gauge->SliderValue(), 0.5f);
    gauge->UpdateUI(1.0f);
    gauge->UpdateUI(1.0f);
    EXPECT_TRUE(gauge->IsFull());
    EXPECT_EQ(FullSounds(), 1);
    gauge->UpdateUI(0.0f);
    EXPECT_FALSE(gauge->IsFull());
    gauge->UpdateUI(1.0f);
    EXPECT_EQ(FullSounds(), 2);
}

} // namespace
} // namespace hud_test
