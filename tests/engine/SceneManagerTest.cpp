/*
 * Loads scenes by name through registered builder functions, at once and asynchronously. Each
 * builder creates one named object, so finding that object tells whether its scene was built. The
 * tests check what survives a scene change and when an asynchronous load really switches.
 */
#include "engine/SceneManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

class SceneManagerTest : public testing_support::EngineFixture
{
protected:
    SceneManagerTest()
    {
        auto& scenes = engine().sceneManager();
        scenes.RegisterBuilder("LogoScene", [](Scene&) { GameObject::Create("Logo"); });
        scenes.RegisterBuilder("TitleScene", [](Scene&) { GameObject::Create("Title"); });
    }
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsPersistentObjects)
{
    auto& scenes = engine().sceneManager();
    ASSERT_TRUE(scenes.LoadScene("LogoScene"));
    // A Ref tests false once its object is gone, so it can be asked after the load, where a raw
    // pointer would dangle.
    Ref<GameObject> logo = GameObject::Find("Logo");
    auto& manager = GameObject::Create("Manager");
    GameObject::DontDestroyOnLoad(manager);
    Ref<GameObject> kept = &manager;

    ASSERT_TRUE(scenes.LoadScene("TitleScene"));
    EXPECT_FALSE(logo);
    EXPECT_TRUE(kept);
    EXPECT_EQ(scenes.GetActiveScene().name(), "TitleScene");
    EXPECT_NE(GameObject::Find("Title"), nullptr);
    // A name without a builder is reported by the return value.
    EXPECT_FALSE(scenes.LoadScene("Missing"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation)
{
    auto op = engine().sceneManager().LoadSceneAsync("TitleScene");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    Frames(4);
    EXPECT_FALSE(op->isDone());
    // Progress stops at 0.9 while activation is held back, and the builder has not run yet,
    // however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("Title"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough to build the scene and finish the operation.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Title"), nullptr);
}

} // namespace
} // namespace engine
