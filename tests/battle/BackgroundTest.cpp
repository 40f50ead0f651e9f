/*
 * Checks that a segment's props get their drawing order from their height in the world while its
 * static scenery keeps the order it came with. The test builds a segment by hand, with one
 * container for each kind, and calls SetDynamicOrders once.
 */
#include "battle/presentation/Background.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class BackgroundTest : public testing_support::EngineFixture
{
protected:
    // Adds a sprite at the given height relative to its parent, optionally switched off.
    engine::SpriteRenderer& Prop(engine::GameObject& parent, float y, bool shown = true)
    {
        engine::GameObject& prop = engine::GameObject::Create("Prop", &parent.transform());
        prop.transform().SetLocalPosition({1.0f, y, 0.0f});
        prop.SetActive(shown);
        return prop.AddComponent<engine::SpriteRenderer>();
    }
};

TEST_F(BackgroundTest, PropsDrawByTheirHeightAndTheStaticLayersKeepTheirOrder)
{
    engine::GameObject& segment = engine::GameObject::Create("Harlem_Night_1");
    // The segment stands at y 3, so the local heights -2, 1.5 and 0 become 1, 4.5 and 3 in the
    // world. Orders taken from local heights would fail the checks.
    segment.transform().SetPosition({36.0f, 3.0f, 0.0f});
    Background& background = segment.AddComponent<Background>();
    // The containers are plain children, and the background is only able to find them by these
    // names.
    engine::GameObject& props =
        engine::GameObject::Create("DynamicSystemLayerContainer", &segment.transform());
    engine::GameObject& scenery = engine::GameObject::Create("StaticLayerContainer", &segment.transform());
    engine::SpriteRenderer& low = Prop(props, -2.0f);
    engine::SpriteRenderer& high = Prop(props, 1.5f);
    engine::SpriteRenderer& hidden = Prop(props, 0.0f, false);
    engine::SpriteRenderer& sky = Prop(scenery, 5.0f);
    sky.sortingOrder = -1000;

    background.SetDynamicOrders();
    EXPECT_EQ(low.sortingOrder, Utility::GetLayerOrder(1.0f));
    EXPECT_EQ(high.sortingOrder, Utility::GetLayerOrder(4.5f));
    // An inactive prop gets its order as well, so it is right when the prop is switched on later.
    EXPECT_EQ(hidden.sortingOrder, Utility::GetLayerOrder(3.0f));
    // A larger order draws in front, so the prop lower on the screen covers the one above it.
    EXPECT_GT(low.sortingOrder, high.sortingOrder);
    EXPECT_EQ(sky.sortingOrder, -1000);
    EXPECT_EQ(background.StaticLayerContainer(), &scenery.transform());
    // A container the segment does not have is reported as null.
    EXPECT_EQ(background.TopOrderLayerContainer(), nullptr);
}

} // namespace
