/*
 * Steps a camera through fixed frames and compares its position with the place where it should
 * rest behind an actor. Each frame moves an eased point three quarters of the way to the followed
 * actor, and the camera stands at that point plus a constant offset and any shake. The tests first
 * let this settle, then change one thing, such as the actor's position, the followed actor, the
 * follow switch or a shake, and measure the first frame or the settled end.
 */
#include "battle/presentation/MainCamera.h"

#include "BattleWorld.h"
#include "battle/presentation/CameraManager.h"
#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace
{

constexpr engine::Vector3 kDepth{0.0f, 0.0f, -10.0f};

class MainCameraTest : public battle_test::BattleWorld
{
protected:
    // One fixed step per frame.
    MainCameraTest() { clock().SetFrameDelta(0.02); }

    MainCamera& World() { return *CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera); }
    // A training dummy (it never walks) standing at a position.
    Actor& MakeActor(engine::Vector3 position)
    {
        Actor* dummy = Await(Manager().SpawnMonster<Actor>(40001, position));
        EXPECT_NE(dummy, nullptr);
        dummy->transform().SetPosition(position);
        return *dummy;
    }
    static engine::Vector3 Resting(engine::Vector3 actor)
    {
        // The place the camera comes to once the eased point has reached the actor.
        return actor + ClientConst::ViewOffset() + kDepth;
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f)
    {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
};

TEST_F(MainCameraTest, SettingTheActorSnapsThenSwingsPastAndSettles)
{
    MainCamera& camera = World();
    const engine::Vector3 hero{5.0f, 0.0f, 0.0f};
    camera.SetActor(&MakeActor(hero));
    EXPECT_TRUE(camera.IsFollowTargetPosition());
    ExpectNear(camera.transform().position(), Resting(hero));

    // The eased position starts at the camera, so the first step lands a quarter of the offset
    // beyond the resting place (the fraction is 15 x 0.05 = 0.75 at the base move speed).
    Frames(1);
    // With O for offset plus depth, the eased point goes from hero + O to hero + 0.25 O in one
    // step. The camera adds O again and stands at hero + 1.25 O, which is 0.25 O past its rest.
    const engine::Vector3 beyond = Resting(hero) + (ClientConst::ViewOffset() + kDepth) * 0.25f;
    ExpectNear(camera.transform().position(), beyond);
    Frames(30);
    ExpectNear(camera.transform().position(), Resting(hero));
}

TEST_F(MainCameraTest, TheCameraEasesAfterAWalkingActor)
{
    MainCamera& camera = World();
    Actor& hero = MakeActor({0.0f, 0.0f, 0.0f});
    camera.SetActor(&hero);
    Frames(30);
    hero.transform().SetPosition({4.0f, 0.0f, 0.0f});
    Frames(1);
    // One step from 0 toward 4 covers 0.75 of the way: 3. TargetPosition is this eased point and
    // not the actor's own position.
    EXPECT_NEAR(camera.TargetPosition().x, 3.0f, 1e-4f);
    Frames(30);
    ExpectNear(camera.transform().position(), Resting({4.0f, 0.0f, 0.0f}));
}

TEST_F(MainCameraTest, WithFollowingOffTheCameraNeitherMovesNorShakes)
{
    MainCamera& camera = World();
    Actor& hero = MakeActor({0.0f, 0.0f, 0.0f});
    camera.SetActor(&hero);
    Frames(30);
    camera.SetIsFollowTargetPosition(false);
    const engine::Vector3 still = camera.transform().position();
    hero.transform().SetPosition({10.0f, 0.0f, 0.0f});
    camera.Shake(1.0f, 1.0f);
    Frames(20);
    // Exact equality is meant here: with following off not even a tiny drift is accepted.
    EXPECT_EQ(camera.transform().position(), still);
    EXPECT_EQ(camera.ShakeOffset(), engine::Vector3::zero());
}

TEST_F(MainCameraTest, TheShakeAddsToTheFollowedPlace)
{
    MainCamera& camera = World();
    camera.SetActor(&MakeActor({0.0f, 0.0f, 0.0f}));
    // Settling first leaves the shake as the sole difference from the resting place.
    Frames(40);
    camera.Shake(1.0f, 0.5f);
    Frames(10);
    ExpectNear(camera.transform().position(), Resting({0.0f, 0.0f, 0.0f}) + camera.ShakeOffset());
    EXPECT_GT(camera.ShakeOffset().magnitude(), 0.0f);
}

TEST_F(MainCameraTest, ATagChangesTheFollowedActorWithoutAJump)
{
    MainCamera& camera = World();
    camera.SetActor(&MakeActor({0.0f, 0.0f, 0.0f}));
    Frames(30);
    Actor& partner = MakeActor({8.0f, 0.0f, 0.0f});
    camera.SetTagActor(&partner);
    EXPECT_EQ(camera.FollowTarget(), &partner);
    // No frame has run since the tag, so this shows that SetTagActor itself leaves the camera in
    // place, whereas SetActor snaps it at once.
    ExpectNear(camera.transform().position(), Resting({0.0f, 0.0f, 0.0f}));
    Frames(1);
    // The easing goes on from the old actor's place: 0.75 of the way from 0 to 8 is 6.
    EXPECT_NEAR(camera.TargetPosition().x, 6.0f, 1e-3f);
}

} // namespace
