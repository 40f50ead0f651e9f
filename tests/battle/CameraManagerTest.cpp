/*
 * Checks how the camera manager builds the world and interface cameras, sizes their view and runs
 * fades over them. A fade request goes to the manager, which always drives the world camera and
 * includes the interface camera when the first argument is true. Coverage then moves with the
 * frame clock, and the callback runs at the end. The manager is a shared instance, so the tests
 * reach both cameras through it instead of keeping their own.
 */
#include "battle/presentation/CameraManager.h"

#include "BattleAssetsFixture.h"
#include "battle/presentation/MainCamera.h"
#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace
{

class CameraManagerTest : public battle_test::BattleAssetsFixture
{
protected:
    // A power of two per frame, so fade durations end on an exact frame.
    CameraManagerTest() { clock().SetFrameDelta(0.125); }

    CameraManager& Cameras() { return CameraManager::Instance(); }
    BaseCamera& World() { return *Cameras().GetCamera(eCameraType::MainCamera); }
    BaseCamera& Interface() { return *Cameras().GetCamera(eCameraType::UICamera); }
    // Coverage runs from 0, nothing hidden, to 1, fully covered.
    static float Coverage(BaseCamera& camera) { return camera.FadeProcess()->Coverage(); }
};

TEST_F(CameraManagerTest, BothCamerasAreMadeFromTheirTemplatesWithEveryTransition)
{
    CameraManager& cameras = Cameras();
    EXPECT_TRUE(cameras.IsLoad);
    BaseCamera& world = World();
    BaseCamera& ui = Interface();
    EXPECT_EQ(world.gameObject().name(), "MainCamera");
    EXPECT_EQ(ui.gameObject().name(), "UICamera");
    EXPECT_EQ(world.transform().parent(), &cameras.transform());
    EXPECT_EQ(cameras.Camera(), world.Camera());
    EXPECT_NE(cameras.GetCamera<MainCamera>(eCameraType::MainCamera), nullptr);
    // The typed lookup gives null when the camera exists but is of another class, so callers have
    // to check its result.
    EXPECT_EQ(cameras.GetCamera<MainCamera>(eCameraType::UICamera), nullptr);
    // Every fade type needs a child object of its own name under both cameras; a type added to the
    // enum without one in the templates fails here.
    for (int i = 0; i < kCameraFadeTypeCount; ++i)
    {
        const auto name = CameraFadeTypeName(static_cast<eCameraFadeType>(i));
        EXPECT_NE(world.transform().Find(name), nullptr) << name;
        EXPECT_NE(ui.transform().Find(name), nullptr) << name;
    }
    EXPECT_EQ(world.CurrentFadeType(), eCameraFadeType::BandWipe);
    EXPECT_FLOAT_EQ(ClientConst::ViewOffset().x, 8.0f);
    EXPECT_EQ(world.transform().position(), ClientConst::ViewOffset());
}

TEST_F(CameraManagerTest, TheOrthographicSizeFitsTheSafeAreaWidth)
{
    struct Case
    {
        engine::Vector2 safeArea;
        float size;
    };
    const Case cases[] = {
        {{1080.0f, 2160.0f}, 28.444445f},
        {{1080.0f, 1920.0f}, 25.283951f},
        {{1440.0f, 1440.0f}, 14.222222f},
    };
    // The size is about 14.2222 times height over width: 2160 / 1080 = 2 gives 28.4444, and a
    // square area gives 14.2222. A taller screen thus shows more height while the visible width
    // stays the same.
    for (const Case& c : cases)
        EXPECT_NEAR(BaseCamera::OrthographicSizeFor(c.safeArea), c.size, 1e-4f);
    EXPECT_NEAR(World().Camera()->orthographicSize, 28.444445f, 1e-4f);
}

TEST_F(CameraManagerTest, CoveringTheWorldOnlyLeavesTheInterfaceVisible)
{
    int done = 0;
    Cameras().FadeOn(false, eCameraFadeType::Fade, 0.5f, [&] { ++done; });
    EXPECT_TRUE(Cameras().IsFading());
    // At 0.125 s a frame the 0.5 s fade takes four frames, so three of them cover 0.75 and the
    // callback must still be waiting.
    Frames(3);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(Coverage(World()), 0.75f);
    Frames(1);
    EXPECT_EQ(done, 1);
    // The fade is over although the world stays covered: IsFading tells about movement, not about
    // coverage.
    EXPECT_FALSE(Cameras().IsFading());
    EXPECT_FLOAT_EQ(Coverage(World()), 1.0f);
    EXPECT_FLOAT_EQ(Coverage(Interface()), 0.0f);
    EXPECT_EQ(Interface().CurrentFadeType(), eCameraFadeType::End);
    // As many frames again as the fade took, to show that the callback does not repeat.
    Frames(4);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraManagerTest, WithTheInterfaceBothAreCoveredAndUncoveredTogether)
{
    int covered = 0;
    int uncovered = 0;
    Cameras().FadeOn(true, eCameraFadeType::WhiteFade, 0.25f, [&] { ++covered; });
    Frames(2);
    // Two cameras were faded, but the callback runs once for the request, not once per camera.
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(Coverage(World()), 1.0f);
    EXPECT_FLOAT_EQ(Coverage(Interface()), 1.0f);
    EXPECT_EQ(Interface().CurrentFadeType(), eCameraFadeType::WhiteFade);

    // Uncovering with what the world camera has: its transition and its duration.
    Cameras().FadeOff(true, [&] { ++uncovered; });
    // The 0.25 s are taken over from the covering, so one frame is half of the way back.
    Frames(1);
    EXPECT_FLOAT_EQ(Coverage(World()), 0.5f);
    EXPECT_FLOAT_EQ(Coverage(Interface()), 0.5f);
    Frames(1);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FLOAT_EQ(Coverage(World()), 0.0f);
    EXPECT_FLOAT_EQ(Coverage(Interface()), 0.0f);
}

TEST_F(CameraManagerTest, UncoveringWithoutTheInterfaceClearsItsTransition)
{
    Cameras().FadeOn(true, eCameraFadeType::Rubicks, 0.25f, nullptr);
    Frames(2);
    int done = 0;
    Cameras().FadeOff(false, eCameraFadeType::Zoom, 0.5f, [&] { ++done; });
    // No frame has run yet: the interface is uncovered at once, while the world camera plays its
    // 0.5 s.
    EXPECT_FLOAT_EQ(Coverage(Interface()), 0.0f);
    EXPECT_EQ(World().CurrentFadeType(), eCameraFadeType::Zoom);
    Frames(4);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraManagerTest, ANewFadeReplacesTheOnePlayingCallbackIncluded)
{
    int first = 0;
    int second = 0;
    Cameras().FadeOn(false, eCameraFadeType::Fade, 0.5f, [&] { ++first; });
    Frames(2);
    Cameras().FadeOn(false, eCameraFadeType::BandWipe, 0.5f, [&] { ++second; });
    // Five frames have now passed since the first fade began, one more than it needed, and its
    // callback stays silent. The second counts from its own start and is one frame short.
    Frames(3);
    EXPECT_EQ(second, 0);
    Frames(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
}

TEST_F(CameraManagerTest, AMissingCameraIsMadeAgainOnRequest)
{
    BaseCamera& ui = Interface();
    // The reference is dead from here on, so the camera is fetched anew and recognised by its
    // name.
    engine::GameObject::DestroyImmediate(&ui.gameObject());
    BaseCamera* again = Cameras().GetCamera(eCameraType::UICamera);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().name(), "UICamera");
}

TEST_F(CameraManagerTest, AHiddenCameraObjectReadsAsDisabled)
{
    EXPECT_TRUE(World().Enabled());
    World().SetCameraEnabled(false);
    EXPECT_FALSE(World().Enabled());
}

} // namespace
