/*
 * Checks what world sprites and skeleton figures add to the draw list, and which animation a
 * figure picks from its animator. The drawing tests place objects in front of a fixed orthographic
 * camera on a 100 x 100 target, build the frame over a null backend and compare item bounds,
 * order, textures and colours. Their fixture catches warnings so that tests can count them. The
 * animation tests build no draw list: they set animator parameters, run frames and read what plays
 * on track 0.
 */
#include "engine/render/WorldDrawSource.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "support/EngineFixture.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::render
{
namespace
{

using testing_support::PngHeader;

// Supplies a camera whose view the tests can change before a build; its Collect is empty, so it
// adds no items itself.
class FixedCamera final : public DrawSource
{
public:
    void AddCameras(DrawContext& context) override { context.cameras.push_back(view); }
    void Collect(DrawContext&) override {}
    CameraView view;
};

class WorldDrawSourceTest : public testing_support::EngineFixture
{
protected:
    WorldDrawSourceTest()
    {
        Resources::SetRoot(assets.Path());
        camera.view.orthographicSize = 5.0f; // 10 pixels a unit on a 100 x 100 target
        drawer.AddSource(camera);
        drawer.AddSource(world);
    }
    // The sink captures this, so the previous one goes back before the members it writes to are
    // destroyed.
    ~WorldDrawSourceTest() override { Log::SetSink(previous); }

    const DrawList& Build() { return drawer.Build(100, 100, 0.0, 1.0f / 60.0f); }

    // layer is the object's layer, which the camera's culling mask tests; sorting layer and order
    // are set separately, on the returned renderer.
    SpriteRenderer& Sprite(Vector3 at, Vector2 size, int layer = 0)
    {
        GameObject& o = GameObject::Create("sprite");
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.size = size;
        return s;
    }

    testing_support::TempDir assets;
    FixedCamera camera;
    WorldDrawSource world;
    FrameDrawer drawer{std::make_unique<NullRenderBackend>()};
    std::vector<std::string> warnings;
    // Declared after warnings because this initialiser installs the sink that writes to it.
    Log::Sink previous = Log::SetSink(
        [this](Log::Level level, std::string_view m)
        {
            if (level == Log::Level::Warning)
                warnings.emplace_back(m);
        });
};

TEST_F(WorldDrawSourceTest, SpritesLandWhereTheCameraSeesThemInLayerOrder)
{
    SpriteRenderer& front = Sprite({1, 2, 0}, {2, 2});
    front.sortingOrder = 5;
    SpriteRenderer& back = Sprite({-3, 0, 0}, {1, 1});
    back.sortingLayerName = "Background";
    back.sortingOrder = 100;
    Sprite({0, 0, 0}, {1, 1}).gameObject().SetActive(false);
    Sprite({40, 0, 0}, {1, 1});                    // outside the view
    Sprite({0, 0, 0}, {1, 1}, 5).sortingOrder = 9; // a layer the camera does not draw
    // Clears bit 5 alone, so sprites on layer 0 still draw.
    camera.view.cullingMask = ~(1u << 5);

    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 2u);
    // The sorting layer outranks the order: back comes first although its order is 100 against 5.
    EXPECT_EQ(list.items()[0].key.layer, SortingLayers::IndexOf("Background"));
    // World (0,0) is pixel (50,50) and y is turned over, so (1,2) becomes (60,30) and a box of 20
    // around it starts at (50,20).
    EXPECT_EQ(list.Bounds(list.items()[1]), (PixelRect{50, 20, 20, 20}));
    EXPECT_EQ(list.Bounds(list.items()[0]), (PixelRect{15, 45, 10, 10}));
}

TEST_F(WorldDrawSourceTest, ChildrenFollowTheirParentsMoveAndScale)
{
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({1, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("child", &parent.transform());
    // The parent's scale doubles this offset: x is 1 + 2 x 1 = 3 and y is 2 x 1 = 2, which is
    // pixel (80,30).
    child.transform().SetLocalPosition({1, 1, 0});
    child.AddComponent<SpriteRenderer>().size = {1, 1};
    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 1u);
    // Centre at (3, 2) world, 2 units wide.
    EXPECT_EQ(list.Bounds(list.items()[0]), (PixelRect{70, 20, 20, 20}));
}

TEST_F(WorldDrawSourceTest, AFigureWithoutItsPartsDrawsItsColourAndAShadowAndSaysSoOnce)
{
    SpriteRenderer& body = Sprite({0, 1, 0}, {1, 2});
    body.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& skeleton = body.gameObject().AddComponent<SkeletonAnimation>();
    skeleton.figure = "Sprite/Figure/Nobody";
    // With the build below this makes four frames, so a warning repeated on each would push the
    // count past two.
    for (int i = 0; i < 3; ++i)
        Build();
    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[0].key.order, WorldDrawSource::kShadowOrder);
    EXPECT_EQ(list.items()[1].texture, kNoTexture);
    EXPECT_EQ(list.vertices()[list.items()[1].firstVertex].color, Color32::From(body.color));
    // Standing on the box's bottom edge (y = 0 world: pixel row 50).
    EXPECT_NEAR(list.Bounds(list.items()[1]).bottom(), 50.0f, 0.5f);
    EXPECT_EQ(warnings.size(), 2u); // its body and the shared shadow, once each
}

TEST_F(WorldDrawSourceTest, AFigureDrawsItsBodyImageInItsBoxAndItsSkinSwapsIt)
{
    // Written before the first build looks for them. The default skin uses body and gold uses
    // body_gold, and the texture paths carry no extension.
    assets.Write("Sprite/Figure/Pip/body.png", PngHeader(64, 128));
    assets.Write("Sprite/Figure/Pip/body_gold.png", PngHeader(64, 64));
    assets.Write("Sprite/Figure/shadow.png", PngHeader(32, 8));
    SpriteRenderer& body = Sprite({0, 1, 0}, {1, 2});
    auto& skeleton = body.gameObject().AddComponent<SkeletonAnimation>();
    skeleton.figure = "Sprite/Figure/Pip";
    skeleton.skins = {"default", "gold"};
    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 2u);
    const TextureId image = list.items()[1].texture;
    EXPECT_EQ(drawer.textures().info(image).path, "Sprite/Figure/Pip/body");
    EXPECT_NE(list.items()[0].texture, kNoTexture);
    const PixelRect box = list.Bounds(list.items()[1]);
    // A 64 x 128 image has the same shape as the 1 x 2 box, so the ratio is 2.
    EXPECT_NEAR(box.h / box.w, 2.0f, 0.1f);

    skeleton.SetSkin("gold");
    const DrawList& gold = Build();
    EXPECT_EQ(drawer.textures().info(gold.items()[1].texture).path, "Sprite/Figure/Pip/body_gold");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(WorldDrawSourceTest, AHitFlashesTheFigureAndADeathFadesIt)
{
    SpriteRenderer& body = Sprite({0, 1, 0}, {1, 2});
    auto& skeleton = body.gameObject().AddComponent<SkeletonAnimation>();
    skeleton.animations = {{"idle", 1.0f}, {"hit", 0.3f}, {"die", 1.0f}};
    skeleton.SetAnimation(0, "hit", false);
    const DrawList& hit = Build();
    ASSERT_EQ(hit.items().size(), 3u); // shadow, body, flash
    EXPECT_EQ(hit.items()[2].blend, BlendMode::Add);

    skeleton.SetAnimation(0, "die", false);
    skeleton.Advance(0.9f);
    const DrawList& dying = Build();
    // Nine tenths into a death of one second, alpha must be below 80 of 255.
    EXPECT_LT(dying.vertices()[dying.items()[1].firstVertex].color.a, 80);
}

class FigureFollowTest : public testing_support::EngineFixture
{
protected:
    FigureFollowTest()
    {
        // Both components sit on one object; the fixture keeps plain pointers to them and deletes
        // neither.
        GameObject& o = GameObject::Create("skeleton");
        animator = &o.AddComponent<Animator>();
        skeleton = &o.AddComponent<SkeletonAnimation>();
        skeleton->figure = "Sprite/Figure/Pip";
        skeleton->animations = {
            {"idle", 1.0f}, {"move", 0.8f}, {"attack", 0.5f}, {"hit", 0.3f}, {"die", 1.0f}};
    }
    // An empty track has no current entry, so it reads as an empty name instead of following a
    // null pointer.
    std::string Playing() const { return skeleton->GetCurrent(0) ? skeleton->GetCurrent(0)->animation : ""; }

    Animator* animator;
    SkeletonAnimation* skeleton;
};

TEST_F(FigureFollowTest, TheAnimatorsStateAndTriggersPickTheAnimation)
{
    Frames(1);
    EXPECT_EQ(Playing(), "idle");
    animator->SetInteger("State", 1);
    Frames(1);
    EXPECT_EQ(Playing(), "move");
    int completed = 0;
    animator->SetTrigger("RangeAttackTrigger2");
    Frames(1);
    ASSERT_EQ(Playing(), "attack");
    // Hooked on the entry of this attack, after the assertion above has shown that it is playing.
    skeleton->GetCurrent(0)->Complete += [&](auto&) { ++completed; };
    Frames(31); // half a second: the attack ends, the state's loop comes back
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Playing(), "move");
    animator->SetTrigger("Die");
    // Two seconds is twice the death's length: it must hold and not give way to the move loop,
    // although State is still 1.
    Frames(120);
    EXPECT_EQ(Playing(), "die");
    EXPECT_FALSE(skeleton->GetCurrent(0)->loop);
    // A pooled actor comes back for a new life.
    animator->SetInteger("State", 0);
    Frames(1);
    EXPECT_EQ(Playing(), "idle");
}

// Whatever else starts or clears track 0, the state's loop takes it back on the next frame.
TEST_F(FigureFollowTest, TheStatesLoopTakesTrackZeroBack)
{
    animator->SetInteger("State", 1);
    Frames(1);
    ASSERT_EQ(Playing(), "move");
    Frames(10);
    skeleton->SetAnimation(0, "idle", true);
    Frames(1);
    EXPECT_EQ(Playing(), "move");
    skeleton->ClearTrack(0);
    Frames(1);
    EXPECT_EQ(Playing(), "move");
    animator->SetFloat("MoveSpeed", 2.0f); // a parameter the choice does not read
    Frames(1);
    EXPECT_EQ(Playing(), "move");
    animator->SetInteger("State", 0);
    Frames(1);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(FigureFollowTest, NewAnimationsTakeOverAtOnce)
{
    animator->SetInteger("State", 1);
    Frames(1);
    ASSERT_EQ(Playing(), "move");
    skeleton->animations = {{"idle", 2.0f}, {"death", 1.0f}};
    Frames(1);
    // State is still 1, but the new set has no move, so idle plays; the duration of 2 below shows
    // that it comes from the new set.
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(skeleton->GetCurrent(0)->duration, 2.0f);
    AnimationSet copy = skeleton->animations;
    skeleton->animations = {{"move", 0.8f}};
    Frames(1);
    EXPECT_EQ(Playing(), "move");
    skeleton->animations = copy; // back to a set the figure has seen
    animator->SetTrigger("Die");
    Frames(1);
    // This set says death where the fixture's set says die; the same trigger finds either.
    EXPECT_EQ(Playing(), "death");
}

} // namespace
} // namespace engine::render
