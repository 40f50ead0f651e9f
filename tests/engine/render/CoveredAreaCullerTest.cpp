#include "engine/render/CoveredAreaCuller.h"

#include <gtest/gtest.h>

namespace engine::render
{
namespace
{

constexpr TextureId kOpaque = 1, kSeeThrough = 2;

DrawState At(int order, TextureId texture = kNoTexture)
{
    return DrawState::Of(SortKey{0, 0, order}, texture);
}

CoveredAreaCuller Cull(DrawList& list)
{
    list.Sort();
    CoveredAreaCuller culler;
    culler.Run(list, [](TextureId id) { return id == kOpaque; });
    return culler;
}

// The sky and the ground of the stage over the camera's clear colour and the segment behind.
TEST(CoveredAreaCullerTest, WhatALaterOpaqueRectangleHidesIsLeftOutOrCutBack)
{
    DrawList list;
    list.Reset(100, 200);
    list.AddRect(At(0), {0, 0, 100, 200}, {0, 0, 255, 255});     // 0 clear: sky and ground hide it
    list.AddRect(At(1, kOpaque), {-50, 0, 100, 120}, {});        // 1 segment behind, left half hidden
    list.AddRect(At(2, kOpaque), {20, 0, 100, 100}, {});         // 2 sky of the segment in front
    list.AddRect(At(3, kOpaque), {0, 90, 100, 110}, {});         // 3 ground
    list.AddRect(At(4, kSeeThrough), {10, 10, 30, 30}, {});      // 4 a figure over the sky
    list.AddRect(At(5), {40, 40, 10, 10}, {255, 255, 255, 128}); // 5 a see-through mark
    list.AddRect(At(6, kSeeThrough), {0, 0, 100, 200}, {});      // 6 no occluder: see-through
    const CoveredAreaCuller culler = Cull(list);
    const auto order = [&](int wanted) -> std::uint32_t
    {
        for (std::uint32_t i = 0; i < list.items().size(); ++i)
            if (list.items()[i].key.order == wanted)
                return i;
        return 0;
    };
    EXPECT_TRUE(culler.cut(order(0)).hidden);
    const auto& behind = culler.cut(order(1));
    ASSERT_TRUE(behind.trimmed) << "the ground covers its bottom, the sky its right";
    EXPECT_FALSE(behind.hidden);
    // Left of the target is off screen; x from 0 to the sky's edge (plus a pixel), y down to the ground.
    EXPECT_FLOAT_EQ(behind.rect.x, 0.0f);
    EXPECT_FLOAT_EQ(behind.rect.right(), 21.0f);
    EXPECT_FLOAT_EQ(behind.rect.bottom(), 91.0f);
    EXPECT_FLOAT_EQ(behind.u0, 0.5f) << "the texture follows the cut";
    EXPECT_FLOAT_EQ(behind.u1, 71.0f / 100.0f);
    EXPECT_FLOAT_EQ(behind.v1, 91.0f / 120.0f);
    for (int kept : {2, 3, 4, 5, 6})
        EXPECT_FALSE(culler.cut(order(kept)).hidden) << kept;
    EXPECT_EQ(culler.hiddenCount(), 1);
}

// Blended, tinted, clipped-away and small pieces never hide anything.
TEST(CoveredAreaCullerTest, OnlyOpaqueLargeRectanglesHide)
{
    struct Case
    {
        const char* what;
        DrawState state;
        Color32 color;
        PixelRect rect;
    };
    DrawState added = At(1, kOpaque);
    added.blend = BlendMode::Add;
    DrawState clipped = At(1, kOpaque);
    clipped.clipped = true;
    clipped.clip = {0, 0, 10, 10};
    const Case cases[] = {
        {"see-through texture", At(1, kSeeThrough), {}, {0, 0, 100, 100}},
        {"half alpha", At(1, kOpaque), {255, 255, 255, 128}, {0, 0, 100, 100}},
        {"added", added, {}, {0, 0, 100, 100}},
        {"clipped to a corner", clipped, {}, {0, 0, 100, 100}},
        {"small", At(1), {}, {30, 30, 11, 11}},
    };
    for (const Case& c : cases)
    {
        DrawList list;
        list.Reset(100, 100);
        list.AddRect(At(0), {35, 35, 5, 5}, {});
        list.AddRect(c.state, c.rect, c.color);
        const CoveredAreaCuller culler = Cull(list);
        EXPECT_FALSE(culler.cut(0).hidden) << c.what;
    }
}

} // namespace
} // namespace engine::render
