/*
 * Runs the stage manager through whole stage changes and checks the steps on the way: cover, wait,
 * stopped game time, cleaning, set-up, hero and process. The modes are recording frameworks and
 * the links lead to one recorder, so the calls and their order can be read back. A change spreads
 * over many frames, so tests either stop at a chosen frame or let FinishChange run to the end.
 * Hero, relics and stage index come from the player data, which must be set before the change that
 * should use it.
 */
#include "battle/stages/StageManager.h"

#include "StageWorld.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "battle/presentation/ScreenTransitionProcess.h"
#include "core/TimeManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace battle_test
{
namespace
{

constexpr eContentsType kModes[] = {eContentsType::Normal,      eContentsType::BossRush,
                                    eContentsType::GoldDungeon, eContentsType::TownOffense,
                                    eContentsType::SBD,         eContentsType::AbsoluteRing};

// The stage manager with a recording framework for every mode and recording links.
class StageManagerTest : public StageWorld
{
protected:
    StageManagerTest()
    {
        for (const eContentsType mode : kModes)
        {
            auto framework = std::make_unique<RecordingFramework>();
            // The plain pointer is taken before ownership moves to the manager; it is valid as
            // long as the manager keeps the framework.
            modes[mode] = framework.get();
            Stages().RegisterFramework(mode, std::move(framework));
        }
    }

    // A failed ASSERT_TRUE in here leaves this helper but not the calling test, which goes on with
    // its next line.
    void ChangeTo(eContentsType type, std::int64_t index)
    {
        Stages().SetupStage(type, index);
        ASSERT_TRUE(FinishChange());
    }
    static BaseCamera& Camera(eCameraType type) { return *CameraManager::Instance().GetCamera(type); }

    std::map<eContentsType, RecordingFramework*> modes;
};

TEST_F(StageManagerTest, TheFirstSetUpBringsTheHeroAndStartsTheStageWhileASecondRequestIsDropped)
{
    Stages().SetupStage(eContentsType::Normal, 5);
    Stages().SetupStage(eContentsType::BossRush, 1); // the same frame: dropped
    EXPECT_TRUE(Stages().IsChanging());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"tag off", "guide off"}));
    EXPECT_EQ(Camera(eCameraType::MainCamera).FadeProcess()->Coverage(), 0.0f); // no cover at first

    // One second of waiting with the screen open; then game time stops for the set-up.
    Frames(30);
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_TRUE(modes[eContentsType::Normal]->setups.empty());
    // 30 + 35 frames are just over the one second of waiting. The set-up has been entered with
    // game time stopped, but the process must not start before the change is complete.
    Frames(35);
    EXPECT_EQ(modes[eContentsType::Normal]->setups, std::vector<std::int64_t>{5});
    EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_TRUE(modes[eContentsType::Normal]->processes.empty());

    ASSERT_TRUE(FinishChange());
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_EQ(modes[eContentsType::Normal]->processes, std::vector<std::int64_t>{5});
    EXPECT_EQ(modes[eContentsType::Normal]->cleans, 0); // nothing was played before
    EXPECT_TRUE(modes[eContentsType::BossRush]->setups.empty());
    EXPECT_EQ(Stages().ContentsType(), eContentsType::Normal);
    EXPECT_EQ(Stages().ContentsIndex(), 5);
    EXPECT_FALSE(Stages().IsBGMChange());

    Actor* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Index(), 1);
    EXPECT_EQ(hero->CharacterType(), eCharacterType::Main);
    EXPECT_EQ(hero->transform().position(), engine::Vector3{});
    EXPECT_EQ(CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera)->FollowTarget(), hero);
    EXPECT_TRUE(BackgroundManager::Instance().IsActive());
    EXPECT_EQ(BackgroundManager::Instance().CurrentBackground(), eBackground::Forest_Afternoon);
    EXPECT_EQ(recorder.Count("partners"), 1);
    EXPECT_EQ(recorder.Count("slots"), 1);
    // The guide may start once the uncover has played.
    Frames(120);
    EXPECT_EQ(recorder.Count("guide on"), 1);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(StageManagerTest, TheCoverDependsOnTheModesLeftAndEntered)
{
    struct Case
    {
        eContentsType prev, curr;
        eCameraFadeType fade;
        float duration;
        bool coversInterface;
    };
    using C = eContentsType;
    // In these cases the dummy mode SBD on either side decides the cover, even against BossRush.
    // The town mode gets its own wipe when it is left but not when it is entered from BossRush.
    // AbsoluteRing is covered like another normal stage: short, and with the interface left
    // visible.
    const Case cases[] = {
        {C::Normal, C::Normal, eCameraFadeType::BandWipe, 1.0f, false},
        {C::Normal, C::AbsoluteRing, eCameraFadeType::BandWipe, 1.0f, false},
        {C::SBD, C::Normal, eCameraFadeType::BattleWipeExtreme, 1.5f, true},
        {C::Normal, C::SBD, eCameraFadeType::BattleWipeExtreme, 1.5f, true},
        {C::BossRush, C::SBD, eCameraFadeType::BattleWipeExtreme, 1.5f, true},
        {C::Normal, C::BossRush, eCameraFadeType::Rubicks, 1.5f, true},
        {C::BossRush, C::TownOffense, eCameraFadeType::Rubicks, 1.5f, true},
        {C::TownOffense, C::Normal, eCameraFadeType::BattleWipe, 1.5f, true},
        {C::GoldDungeon, C::Normal, eCameraFadeType::Rubicks, 1.5f, true},
    };
    for (const Case& c : cases)
    {
        ChangeTo(c.prev, 1);
        // Drops the calls of the change that led to the starting mode, so the menu count belongs
        // to the change under test.
        recorder.calls.clear();
        Stages().SetupStage(c.curr, 1);
        const BaseCamera& world = Camera(eCameraType::MainCamera);
        const BaseCamera& ui = Camera(eCameraType::UICamera);
        const std::string label =
            std::to_string(static_cast<int>(c.prev)) + " to " + std::to_string(static_cast<int>(c.curr));
        // Read before any frame runs, while the cover just chosen is still set on the cameras.
        EXPECT_EQ(world.CurrentFadeType(), c.fade) << label;
        EXPECT_FLOAT_EQ(world.FadeProcess()->Duration(), c.duration) << label;
        EXPECT_EQ(ui.CurrentFadeType(), c.coversInterface ? c.fade : eCameraFadeType::End) << label;
        // The menus go away only when a content mode is entered under a long cover.
        const bool menusHidden = c.coversInterface && c.curr != C::Normal;
        EXPECT_EQ(recorder.Count("menus off"), menusHidden ? 1 : 0) << label;
        ASSERT_TRUE(FinishChange());
        // The clean counts add up over the cases, so this asks for more than zero and not for an
        // exact number.
        EXPECT_EQ(modes[c.prev]->cleans > 0, true) << label;
        // The music question follows the mode alone: Normal to AbsoluteRing counts as a change
        // although its cover is the one of Normal to Normal.
        EXPECT_EQ(Stages().IsBGMChange(), c.prev != c.curr) << label;
    }
}

TEST_F(StageManagerTest, ALockedStageHoldsTheChangeBeforeItsNextStep)
{
    Stages().LockStage = true;
    Stages().SetupStage(eContentsType::Normal, 1);
    Frames(300);
    EXPECT_TRUE(recorder.calls.empty()); // not even the tag panel went away
    Stages().LockStage = false;
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(modes[eContentsType::Normal]->processes.size(), 1u);

    // Locked during the cover: the set-up waits for the lock to clear.
    Stages().SetupStage(eContentsType::Normal, 2);
    // Half a second into a cover of one second, so the lock falls in the middle of it.
    Frames(30);
    Stages().LockStage = true;
    Frames(300);
    EXPECT_EQ(modes[eContentsType::Normal]->setups.size(), 1u);
    // Game time stops with the set-up, so the battle goes on while the lock holds the change back.
    EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
    EXPECT_TRUE(Stages().IsChanging());
    Stages().LockStage = false;
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(modes[eContentsType::Normal]->setups, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(StageManagerTest, ADeadHeroIsReportedAtTheChangeUnlessTheDummyModeIsLeft)
{
    ChangeTo(eContentsType::Normal, 1);
    Hero()->Death();
    ChangeTo(eContentsType::Normal, 2);
    // The report comes with the change of stage; the new hero then stands in for the dead one.
    EXPECT_EQ(recorder.Count("defeat"), 1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NE(Hero()->FSMState(), eFSMState::Death); // a new hero stands in the field

    ChangeTo(eContentsType::SBD, 1);
    Hero()->Death();
    ChangeTo(eContentsType::Normal, 3);
    // The count is still 1: neither entering SBD with a living hero nor leaving it with a dead one
    // adds a report.
    EXPECT_EQ(recorder.Count("defeat"), 1);
}

TEST_F(StageManagerTest, AnotherMainCharacterReplacesTheHeroAndTheMonstersOfTheModeAreCleaned)
{
    ChangeTo(eContentsType::Normal, 1);
    Actor* first = Hero();
    // The ID is kept because the actor itself is removed by the change; afterwards the manager is
    // asked for the ID.
    const std::uint32_t firstID = first->WorldID();
    Monster* enemy = SpawnEnemy(1001, {20.0f, 0.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    // The mode cleans the actors it knows of, so the monster has to be entered in its list by
    // hand.
    modes[eContentsType::Normal]->AddSpawnedActor(*enemy);
    EXPECT_TRUE(ActorManager::Links().Stage->IsActorRemained());

    Player::Data().SetMainCharacter(2);
    Player::Data().SetCurrentStageIndex(7);
    // Restart takes no stage: it reads index 7, and the new main character, from the player data
    // set above.
    Stages().Restart();
    ASSERT_TRUE(FinishChange());
    EXPECT_EQ(modes[eContentsType::Normal]->setups.back(), 7);
    EXPECT_EQ(Manager().GetActor(firstID), nullptr);
    EXPECT_EQ(Manager().GetActor(enemy->WorldID()), nullptr);
    EXPECT_FALSE(Stages().IsActorRemained());
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->Index(), 2);
}

TEST_F(StageManagerTest, TheReviewRequestAndTheLevelUpOffersOpenOnce)
{
    Stages().SetupStage(eContentsType::BossRush, 23);
    // Noted as soon as the change is requested, before a frame has run. Stage 23 of the normal
    // mode does not ask again.
    EXPECT_EQ(recorder.Count("review"), 1);
    ASSERT_TRUE(FinishChange());
    ChangeTo(eContentsType::Normal, 23);
    EXPECT_EQ(recorder.Count("review"), 1);

    // Character 2 owned and the 14th stage reached: its offer opens once.
    SnapshotData& data = Player::Data();
    data.CharacterLevelDictionary()["2"] = 1;
    data.CharacterLevelDictionary()["3"] = 1;
    data.SetCurrentStageIndex(14);
    Stages()._rosePopup = true;
    ChangeTo(eContentsType::Normal, 14);
    EXPECT_EQ(recorder.Count("offer 2"), 1);
    EXPECT_EQ(recorder.Count("offer 3"), 1);
    EXPECT_FALSE(Stages()._rosePopup);
    // The same stage and the same owned characters, but the offers have been shown and stay away.
    ChangeTo(eContentsType::Normal, 14);
    EXPECT_EQ(recorder.Count("offer 2"), 1);

    // Enough level-up packages bought: no offer at all.
    engine::PlayerPrefs::Reset();
    data.PurchasingState()["leveluppackage_01"] = 5;
    ChangeTo(eContentsType::Normal, 14);
    EXPECT_EQ(recorder.Count("offer 2"), 1);
}

TEST_F(StageManagerTest, EquippedStageRelicsShieldTheHeroAndHasteItAfterSevenSeconds)
{
    SnapshotData& data = Player::Data();
    data.RelicLevelDictionary()["14"] = 1;
    data.RelicLevelDictionary()["19"] = 1;
    // The relics must be in their slots before the change, which is when the stage applies them.
    data.SelectRelicArray()[3] = 14;
    data.SelectRelicArray()[4] = 19;
    ChangeTo(eContentsType::Normal, 1);
    Actor* hero = Hero();
    EXPECT_TRUE(Stages().stageChange);
    // The shield is 5.25 % of the hero's health: 1000 health would give 52.5.
    EXPECT_DOUBLE_EQ(hero->StatComponent().Shield(), hero->StatComponent().HP() * 5.25f * 0.01);
    BaseEffect* mark = EffectManager::Instance().GetEffect(1);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Index(), 73);
    EXPECT_TRUE(mark->gameObject().activeSelf());
    EXPECT_EQ(mark->transform().parent()->gameObject().name(), "Body");

    // The haste comes after seven seconds of game time; a pause does not count.
    const float speed = hero->StatComponent().AttackSpeed();
    TimeManager::Instance().IsActiveTimeFlow = false;
    // Ten seconds of pause, longer than the whole delay, so a timer that ignored the pause would
    // already have fired.
    Frames(600);
    TimeManager::Instance().IsActiveTimeFlow = true;
    Frames(6 * 60);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), speed);
    // 360 + 61 frames are just over seven seconds of game time.
    Frames(61);
    EXPECT_FLOAT_EQ(hero->StatComponent().AttackSpeed(), speed + 0.104f);

    // The next stage shows the same mark again; without the relic it goes back to its pool.
    ChangeTo(eContentsType::Normal, 2);
    EXPECT_TRUE(mark->gameObject().activeSelf());
    // One live effect shows that the second stage did not add a mark beside the first.
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 1u);
    // Just relic 19 is taken out while relic 14 stays in its slot, so the mark and the stageChange
    // flag belong to relic 19.
    data.SelectRelicArray()[4] = 0;
    ChangeTo(eContentsType::Normal, 3);
    EXPECT_FALSE(Stages().stageChange);
    EXPECT_FALSE(mark->gameObject().activeSelf());
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 0u);
}

TEST_F(StageManagerTest, TheModeTimerCountsGameTimeAndShowsWholeSecondsLeft)
{
    RecordingFramework& mode = *modes[eContentsType::Normal];
    clock().SetFrameDelta(0.5);
    mode.StartTimer(3.0f);
    Frames(1);
    // The display rounds to the nearest second, with a half going up: 2.5 shows 3, and 2.4 in the
    // next part shows 2. Rounding always up or always down would fail one of the two.
    EXPECT_EQ(mode.TimeSecond, 3); // 2.5 s left
    EXPECT_FLOAT_EQ(mode.TimeAmount(), 0.5f / 3.0f);
    EXPECT_FALSE(mode.IsOverTime());

    clock().SetFrameDelta(0.2);
    mode.StartTimer(2.6f);
    Frames(1);
    EXPECT_EQ(mode.TimeSecond, 2); // 2.4 s left

    TimeManager::Instance().IsActiveTimeFlow = false;
    // Twenty frames of 0.2 s are 4 s, more than the timer has, so counting during the pause would
    // end it.
    Frames(20);
    EXPECT_FLOAT_EQ(mode.ElapsedTime(), 0.2f);
    TimeManager::Instance().IsActiveTimeFlow = true;
    // 0.2 + 4.0 s go past the 2.6 s; the share of time is held at 1 and the seconds at 0.
    Frames(20);
    EXPECT_TRUE(mode.IsOverTime());
    EXPECT_FALSE(mode.IsTimerRunning());
    EXPECT_EQ(mode.TimeSecond, 0);
    EXPECT_FLOAT_EQ(mode.TimeAmount(), 1.0f);

    // A stopped timer keeps its times.
    mode.StartTimer(10.0f);
    Frames(2);
    mode.StopTimer();
    // Five more frames would add a whole second to the 0.4 s if the timer still ran.
    Frames(5);
    EXPECT_FLOAT_EQ(mode.ElapsedTime(), 0.4f);
    EXPECT_FALSE(mode.IsTimerRunning());
}

TEST_F(StageManagerTest, ExitStageEndsTheSlowMotionAndActsAfterItsGameTime)
{
    RecordingFramework& mode = *modes[eContentsType::Normal];
    TimeManager::Instance().SetElastedTimeScale(0.2f);
    bool acted = false;
    // The routine runs up to its first wait inside this call, so the time scale is back at 1
    // without a frame. The action writes to a local variable, so it must not run after the test
    // has returned.
    Stages().StartStageRoutine(mode.ExitStage([&acted] { acted = true; }, 1.0f), "exit");
    EXPECT_FLOAT_EQ(TimeManager::Instance().ElastedTimeScale(), 1.0f);
    Frames(30);
    TimeManager::Instance().IsActiveTimeFlow = false;
    Frames(100);
    EXPECT_FALSE(acted);
    TimeManager::Instance().IsActiveTimeFlow = true;
    // 30 + 25 = 55 frames of game time are short of the 60 in one second, and the ten after them
    // cross it. The 100 paused frames count for nothing.
    Frames(25);
    EXPECT_FALSE(acted);
    Frames(10);
    EXPECT_TRUE(acted);
}

} // namespace
} // namespace battle_test
