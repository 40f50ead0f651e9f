/*
 * Drives InputManager with a fake touch screen and follows a hold from charging to charged,
 * release and cool-down. The helpers set the finger's flags and step frames; the tests read the
 * manager's state, the camera's size and the states reported to a listener. Charging needs a
 * listener, an open field and an enemy to fight, so tests take these away one at a time.
 */
#include "battle/presentation/InputManager.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/InputFieldLink.h"
#include "battle/presentation/OrthographicCamera.h"
#include "battle/presentation/SpecialAttackManager.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace battle_test
{
namespace
{

// The touch screen, set by the test frame by frame.
class FakeField final : public InputFieldLink
{
public:
    int TouchCount() const override { return touches; }
    bool IsPrimaryHeld() const override { return held; }
    bool IsPrimaryDown() const override { return down; }
    bool IsPrimaryReleased() const override { return released; }
    bool IsOverInterface() const override { return overInterface; }
    bool IsSubScreenOpen() const override { return subScreen; }

    // Plain fields that a test may change at any moment; the manager reads them through the
    // overrides above.
    int touches = 0;
    bool held = false;
    bool down = false;
    bool released = false;
    bool overInterface = false;
    bool subScreen = false;
};

class InputManagerTest : public BattleWorld
{
protected:
    // One fixed step per frame.
    InputManagerTest()
    {
        // At 0.02 s a frame, 50 frames make a second, which turns the hold times below into exact
        // frame counts.
        clock().SetFrameDelta(0.02);
        camera = CameraManager::Instance().Camera();
        input = &InputManager::Instance();
        input->SetFieldLink(&field);
        hero = SpawnHero(1);
        hero->StatComponent().AttackSpeed(-1000.0f);
        StatusScaler scaler = Scaler(1000.0);
        scaler.AttackDamage = 0.0;
        slime = SpawnEnemy(1001, {3.0f, 0.0f, 0.0f}, scaler);
        // A hold needs something to fight: the last case of the cut-short test removes this slime
        // and the charge ends.
        hero->Controller().Target = slime;
    }

    // Not part of the constructor, because one test needs the time before anyone listens.
    void Listen()
    {
        input->InputMouse.Add([this](InputStateType state, float) { reports.push_back(state); });
    }
    // The down flag lasts one frame, as for a real touch, while held and the touch count stay set
    // until Release.
    void Press()
    {
        field.touches = 1;
        field.held = true;
        field.down = true;
        Frames(1);
        field.down = false;
    }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 0.3 s gives
    // 15 frames.
    void Hold(double seconds) { Frames(static_cast<std::int64_t>(seconds / 0.02 + 0.5)); }
    void Release()
    {
        field.touches = 0;
        field.held = false;
        field.released = true;
        Frames(1);
        field.released = false;
    }
    float Size() const { return camera->orthographicSize; }

    FakeField field;
    OrthographicCamera* camera = nullptr;
    InputManager* input = nullptr;
    Character* hero = nullptr;
    Monster* slime = nullptr;
    std::vector<InputStateType> reports;
};

TEST_F(InputManagerTest, AHoldChargesZoomsInAndItsReleaseIsCountedThenCoolsDown)
{
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(hero, nullptr);
    quest.condition = eQuestType::ChargingKill;
    Listen();
    const float size = Size();
    EXPECT_FLOAT_EQ(input->cameraSize, size);
    EXPECT_EQ(ActorManager::Links().ChargeInput, input);

    Press();
    EXPECT_FALSE(input->IsPointerDownOnField()); // only in the frame it went down
    Hold(0.12);
    EXPECT_EQ(input->currentState, InputStateType::Charging);
    EXPECT_TRUE(input->IsCharging());
    Hold(0.8);
    // The finger has been down for 47 frames, 0.94 s, and the charge is not full yet. Ten more
    // bring it to 1.14 s, when it is.
    EXPECT_FALSE(input->charged);
    EXPECT_LT(Size(), size);
    EXPECT_GE(Size(), size - 0.5f);
    Hold(0.2);
    EXPECT_TRUE(input->charged);
    Hold(0.5);
    // The zoom ends about 0.8 below the starting size; the release puts the size back within one
    // frame.
    EXPECT_NEAR(Size(), size - 0.8f, 0.01f);

    Release();
    EXPECT_EQ(input->currentState, InputStateType::ChargingDelay);
    EXPECT_FLOAT_EQ(Size(), size);
    EXPECT_FLOAT_EQ(input->currentChargeTime, 0.0f);
    EXPECT_EQ(input->chargingCount, 1);
    EXPECT_EQ(quest.refreshes, 1);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back(), InputStateType::Charged);

    // A hold right after is ignored until the cool-down has passed.
    reports.clear();
    Press();
    // The finger stays down through the cool-down. After 0.32 s nothing has been reported, and 0.4
    // s later the same hold is charging without a new press.
    Hold(0.3);
    EXPECT_TRUE(reports.empty());
    Hold(0.4);
    EXPECT_EQ(input->currentState, InputStateType::Charging);
}

TEST_F(InputManagerTest, AHoldEndsWithoutAChargeWhenCutShort)
{
    struct Case
    {
        const char* name;
        int cut; // 0: released early, 1: a second finger, 2: the hero has nothing left to fight
    };
    // The order matters: the last case removes the only enemy, so no hold could charge after it.
    const Case cases[] = {{"released before a second", 0}, {"a second finger", 1}, {"no enemy left", 2}};
    Listen();
    const float size = Size();
    for (const Case& c : cases)
    {
        Press();
        Hold(0.5);
        ASSERT_EQ(input->currentState, InputStateType::Charging) << c.name;
        ASSERT_LT(Size(), size) << c.name;
        if (c.cut == 0)
            Release();
        else if (c.cut == 1)
        {
            // The first finger is still held; the higher touch count alone ends the charge.
            field.touches = 2;
            Frames(1);
        }
        else
        {
            slime->Clean(0.0f);
            Frames(3);
        }
        EXPECT_EQ(input->currentState, InputStateType::None) << c.name;
        EXPECT_EQ(reports.back(), InputStateType::None) << c.name;
        // A finger still down starts over in the same frame, one frame's zoom in.
        EXPECT_NEAR(Size(), size, 0.01f) << c.name;
        EXPECT_FALSE(input->charged) << c.name;
        // Only a hold that reached full charge is counted, so this stays at 0 in all three cases.
        EXPECT_EQ(input->chargingCount, 0) << c.name;
        Release();
    }
}

TEST_F(InputManagerTest, WithoutAListenerOrUnderAScreenTheHoldStaysAtNone)
{
    const float size = Size();
    // Nobody listens yet, so a hold of 1.5 s, long enough for a full charge, neither changes the
    // state nor zooms.
    Press();
    Hold(1.5);
    EXPECT_EQ(input->currentState, InputStateType::None);
    EXPECT_FLOAT_EQ(Size(), size);
    Release();

    Listen();
    field.subScreen = true;
    Press();
    Hold(1.5);
    Release();
    // Under an open sub screen the listener gets nothing at all, not even a report of None.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(input->currentState, InputStateType::None);
}

TEST_F(InputManagerTest, ATapOnTheFieldIsSeenInTheFrameItWentDownAndNotOnTheInterface)
{
    field.down = true;
    // No frame is stepped between setting the flags and asking, so the answer comes straight from
    // the field.
    EXPECT_TRUE(input->IsPointerDownOnField());
    field.overInterface = true;
    EXPECT_FALSE(input->IsPointerDownOnField());
    // Its idle neighbour only reports ready.
    EXPECT_TRUE(SpecialAttackManager::Instance().IsLoad);
}

} // namespace
} // namespace battle_test
