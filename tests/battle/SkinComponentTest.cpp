/*
 * Watches how a monster is drawn: its tint and squash during a blink, its sorting order, its skin
 * and its base colour. Each test spawns one monster, calls its skin component directly and reads
 * the result from the renderer, the skeleton or the transform. Blinks and sorting orders need
 * frames to run before they show, while a restart takes effect at once.
 */
#include "battle/actors/SkinComponent.h"

#include "BattleWorld.h"
#include "core/Utility.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class SkinComponentTest : public BattleWorld
{
protected:
    Monster* Slime()
    {
        // A monster without attack damage, set far out at x 60.
        StatusScaler scaler = Scaler(1.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler);
    }
    static engine::Color Tint(Actor& actor)
    {
        SkinComponent& skin = actor.SkinComponent();
        // Reads the colour from the renderer, so the tests see what is drawn and not what the
        // component remembers.
        return skin.MeshRenderer()->GetColor(skin.DarkColorID());
    }
};

TEST_F(SkinComponentTest, ABlinkWhileOneRunsKeepsTheFirstColourAndTime)
{
    Monster* slime = Slime();
    SkinComponent& skin = slime->SkinComponent();
    skin.BlinkSkins({0.5f, 0.5f, 0.5f, 0.0f}, 0.1f);
    Frames(3); // the squash plays
    const float squashed = slime->transform().localScale().y;
    // This one asks for another colour and a full second; were it taken, the blink would still be
    // running at the checks below.
    skin.BlinkSkins({0.0f, 0.3f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Tint(*slime), (engine::Color{0.5f, 0.5f, 0.5f, 0.0f}));
    Frames(4); // 0.12 s: the first blink's time is up
    EXPECT_FALSE(skin.IsBlinking());
    EXPECT_EQ(Tint(*slime), skin.OriginTint());
    // The scale was sampled in mid-blink, which proves that the squash really played.
    EXPECT_NE(squashed, 1.0f);
}

TEST_F(SkinComponentTest, AMonsterThatMovesUpOneUnitIsDrawnTwentyOrdersFurtherBack)
{
    Monster* slime = Slime();
    Frames(1);
    const int before = slime->SkinComponent().MeshRenderer()->sortingOrder;
    EXPECT_EQ(before, Utility::GetLayerOrder(slime->transform().position().y));
    slime->transform().Translate({0.0f, 1.0f, 0.0f});
    // The order follows the position with the next frame, not with the move itself.
    Frames(1);
    EXPECT_EQ(slime->SkinComponent().MeshRenderer()->sortingOrder, before - 20);
}

TEST_F(SkinComponentTest, AnEmptyOrUnknownSkinNameLeavesTheSkin)
{
    Monster* slime = Slime();
    engine::SkeletonAnimation* skeleton = slime->SkinComponent().Skeleton();
    ASSERT_NE(skeleton, nullptr);
    slime->SkinComponent().SetSkin("Default");
    EXPECT_EQ(skeleton->skin(), "Default");
    // The count shows that a refused name does not even put the skeleton back into its setup pose.
    const int poses = skeleton->setupPoseCount();
    slime->SkinComponent().SetSkin("");
    slime->SkinComponent().SetSkin("NoSuchSkin");
    EXPECT_EQ(skeleton->skin(), "Default");
    EXPECT_EQ(skeleton->setupPoseCount(), poses);
}

TEST_F(SkinComponentTest, ARestartDuringABlinkRestoresTheTintAndScaleAtOnce)
{
    Monster* slime = Slime();
    slime->SkinComponent().BlinkSkins({0.5f, 0.5f, 0.5f, 0.0f}, 1.0f);
    Frames(3);
    // Only 3 frames of a one-second blink have passed, so it is the restart that ends it.
    slime->Restart();
    EXPECT_FALSE(slime->SkinComponent().IsBlinking());
    EXPECT_EQ(Tint(*slime), slime->SkinComponent().OriginTint());
    EXPECT_EQ(slime->transform().localScale().y, 1.0f);
    Frames(3); // no squash follows
    EXPECT_EQ(slime->transform().localScale().y, 1.0f);
}

TEST_F(SkinComponentTest, ARestartWithoutABlinkLeavesTheScale)
{
    Monster* slime = Slime();
    // A scale no blink has caused: a restart resets the height only when it has a blink to end.
    slime->transform().SetLocalScale({-1.0f, 0.9f, 1.0f});
    slime->Restart();
    EXPECT_EQ(slime->transform().localScale().y, 0.9f);
}

TEST_F(SkinComponentTest, AnEnemysBaseTintComesFromItsRow)
{
    Monster* slime = Slime();
    // Takes the colour from the monster's row and also applies it to the renderer, as both checks
    // show.
    slime->SkinComponent().SetOriginTintColor();
    EXPECT_EQ(slime->SkinComponent().OriginTint(), DataManager::Get<MonsterTable>().Item(1001)->InitColor);
    EXPECT_EQ(Tint(*slime), slime->SkinComponent().OriginTint());
}

} // namespace
} // namespace battle_test
