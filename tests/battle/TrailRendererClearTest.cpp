/*
 * Hides and shows an object with a TrailRendererClear whose trail sits on a child, and counts how
 * often that trail is cleared.
 */
#include "battle/effects/TrailRendererClear.h"

#include "engine/GameObject.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class TrailRendererClearTest : public testing_support::EngineFixture
{
};

TEST_F(TrailRendererClearTest, TheTrailIsClearedEachTimeTheObjectIsHidden)
{
    engine::GameObject& coin = engine::GameObject::Create("Coin");
    engine::GameObject& trailObject = engine::GameObject::Create("Trail", &coin.transform());
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    coin.AddComponent<TrailRendererClear>();
    Frames(1);
    coin.SetActive(false);
    EXPECT_EQ(trail.clearCount(), 1);
    coin.SetActive(true);
    coin.SetActive(false);
    // Showing and hiding again add just one, so showing the object must not clear the trail.
    EXPECT_EQ(trail.clearCount(), 2);
}

} // namespace
