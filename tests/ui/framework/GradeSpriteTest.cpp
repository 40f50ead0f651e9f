/*
 * Builds a grade tile from JSON and a passive icon by hand, calls their setters directly, and
 * reads the outcome back from the object tree: active flags, sprite names, colours, scales and
 * label text. The fixture registers the component types and installs a recording sound sink before
 * a test body runs. Make then parses the tile, puts it under the fixture's canvas and initializes
 * it, which is what lets Shown and the driver reach its parts by path. No frames are run here, so
 * each check reads what the setter did at once.
 */
#include "ui/framework/GradeSprite.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "player/SoundLink.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/UISound.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Keeps the sound indexes in playing order, so a test can compare a whole sequence, and an empty
// list means silence.
class Sounds final : public SoundLink
{
public:
    void PlaySFXMusic(std::int32_t soundIndex) override { played.push_back(soundIndex); }
    std::vector<std::int32_t> played;
};

// A tile as the result screens lay it out: corner, icon, glow line, count, white flash, burst.
constexpr const char* kTile = R"({"name": "Tile", "rect": {"sizeDelta": [120, 120]},
  "components": [{"type": "Image"}, {"type": "Animator"},
    {"type": "GradeSprite", "fields": {"gradeImageArray": ["Frame_Common", "Frame_Uncommon",
      "Frame_Rare", "Frame_Epic", "Frame_Legendary", "Frame_Mystic", "Frame_Exotic"]}}],
  "children": [
    {"name": "Img_Icon", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]},
    {"name": "Img_Line", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image"}]},
    {"name": "Text_Count", "rect": {"sizeDelta": [120, 30]}, "components": [{"type": "Label"}]},
    {"name": "FadeBG", "rect": {"sizeDelta": [120, 120]}, "components": [{"type": "Image"}]},
    {"name": "ExplosionParticle", "rect": {}, "components": [{"type": "ParticleSystem"}]}]})";

class GradeSpriteTest : public testing_support::UiFixture
{
protected:
    GradeSpriteTest()
    {
        FrameworkComponents::Register();
        UISound::SetSink(&sounds);
    }
    // The sink points at a member of this fixture. The destructor's body runs before the members
    // are destroyed, so clearing it here leaves no pointer to a dead object behind.
    ~GradeSpriteTest() override { UISound::SetSink(nullptr); }
    GradeSprite& Make(bool particles)
    {
        auto loaded = engine::Template::Parse(kTile, "tile");
        // ASSERT_TRUE would not compile here: it returns without a value, and this function must
        // return a reference.
        EXPECT_TRUE(loaded.errors.empty());
        engine::GameObject& go = loaded.value->Instantiate(&canvasObject->transform());
        return go.GetComponent<GradeSprite>()->Initialize(particles);
    }
    // Reads the child's own flag, not whether its parents are active, so it still answers for a
    // part of a tile that is switched off. The child must exist, as the found object is used
    // without a check.
    bool Shown(const char* child) { return driver.Find(std::string("Canvas/Tile/") + child)->activeSelf(); }
    Sounds sounds;
};

TEST_F(GradeSpriteTest, TheTileDrawsFromItsValues)
{
    GradeSprite& tile = Make(true);
    // Nothing in kTile marks these children inactive, so it is Make's Initialize that has to hide
    // them.
    EXPECT_FALSE(Shown("Img_Line"));
    EXPECT_FALSE(Shown("Text_Count"));
    EXPECT_FALSE(Shown("FadeBG"));
    tile.Enable("Icons/AssetIcons/Gem");
    EXPECT_EQ(driver.Find("Canvas/Tile/Img_Icon")->GetComponent<engine::ui::Image>()->sprite(),
              "Icons/AssetIcons/Gem");
    tile.SetText("12");
    EXPECT_EQ(driver.Text("Canvas/Tile/Text_Count"), "12");

    struct Case
    {
        eGradeType grade;
        const char* corner;
        bool line;
    };
    // Each corner is the entry of gradeImageArray named after the grade, and the line is off for
    // Common and Rare but on for Epic and Exotic. Exotic comes last and leaves the line shown, so
    // the check after Disable sees a real change.
    for (const Case& c :
         {Case{eGradeType::Common, "Frame_Common", false}, Case{eGradeType::Rare, "Frame_Rare", false},
          Case{eGradeType::Epic, "Frame_Epic", true}, Case{eGradeType::Exotic, "Frame_Exotic", true}})
    {
        tile.SetGrade(c.grade);
        EXPECT_EQ(driver.Find("Canvas/Tile")->GetComponent<engine::ui::Image>()->sprite(), c.corner);
        EXPECT_EQ(Shown("Img_Line"), c.line) << c.corner;
        if (c.line)
        {
            // The glow colour is held in bytes and the image colour in floats from 0 to 1, hence
            // the division: a byte of 51 becomes 0.2. The tolerance absorbs the rounding.
            const Color32 glow = ClientConst::GradeGlowColorCode().at(c.grade);
            const engine::Color line =
                driver.Find("Canvas/Tile/Img_Line")->GetComponent<engine::ui::Image>()->color();
            EXPECT_NEAR(line.r, glow.r / 255.0f, 1e-6f);
            EXPECT_NEAR(line.b, glow.b / 255.0f, 1e-6f);
        }
    }
    tile.Disable();
    EXPECT_FALSE(driver.Find("Canvas/Tile")->activeSelf());
    EXPECT_FALSE(Shown("Img_Line"));
}

TEST_F(GradeSpriteTest, RevealStepsFlashPopAndBurstOnlyWithParticles)
{
    GradeSprite& tile = Make(true);
    tile.Enable("Icons/AssetIcons/Gem");
    tile.ImageDisble();
    EXPECT_FALSE(Shown("Img_Icon"));
    tile.EnableFadeBG();
    EXPECT_TRUE(Shown("FadeBG"));
    // Halfway from 0 to 1.6 is 0.8. The end points have only two components, and z is expected to
    // be 0 afterwards, not 1.
    tile.FadeBG_ScaleLearp({0, 0}, {1.6f, 1.6f}, 0.5f);
    EXPECT_NEAR(driver.Find("Canvas/Tile/FadeBG")->transform().localScale().x, 0.8f, 1e-6f);
    EXPECT_EQ(driver.Find("Canvas/Tile/FadeBG")->transform().localScale().z, 0.0f);
    // Without the clamp a t of 3 would give 4.8; held at 1 it gives the end point, 1.6.
    tile.FadeBG_ScaleLearp({0, 0}, {1.6f, 1.6f}, 3.0f);
    EXPECT_NEAR(driver.Find("Canvas/Tile/FadeBG")->transform().localScale().x, 1.6f, 1e-6f) << "t is clamped";
    // Alpha goes from 1 to 0, so a quarter of the way leaves 0.75.
    tile.FadeBG_AlphaLearp(engine::Color::white(), {1, 1, 1, 0}, 0.25f);
    EXPECT_NEAR(driver.Find("Canvas/Tile/FadeBG")->GetComponent<engine::ui::Image>()->color().a, 0.75f,
                1e-6f);
    tile.DisableFadeBG();
    tile.ImageEnable();
    EXPECT_FALSE(Shown("FadeBG"));
    EXPECT_TRUE(Shown("Img_Icon"));
    tile.PlayFadeInMusic();
    tile.PlayParticle();
    EXPECT_EQ(tile.ParticleBursts(), 1);
    // The list has not been cleared since the test began, so this also shows that the steps above
    // the two Play calls added no sound of their own.
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{10008, 20004}));

    // The first tile is removed at once, so the next one is the only Tile on the canvas. The
    // reference tile must not be used after this line, and the recorded sounds are cleared because
    // the silence check below needs an empty list.
    engine::GameObject::DestroyImmediate(&tile.gameObject());
    sounds.played.clear();
    GradeSprite& plain = Make(false);
    plain.PlayParticle();
    EXPECT_EQ(plain.ParticleBursts(), 0);
    EXPECT_TRUE(sounds.played.empty()) << "a tile without particles stays silent";
}

TEST_F(GradeSpriteTest, APassiveIconPicksItsPicturesByStatAndBindsOncePerStat)
{
    auto& node = Centered("Passive", nullptr, {0, 0}, {100, 100});
    auto& image = node.gameObject().AddComponent<engine::ui::Image>();
    auto& lock = Centered("Image_Lock", &node, {0, 0}, {100, 100});
    lock.gameObject().AddComponent<engine::ui::Image>();
    Centered("Text_UnlockLevel", &lock, {0, 0}, {100, 30}).gameObject().AddComponent<engine::ui::Label>();
    auto& passive = node.gameObject().AddComponent<CharacterPassiveButton>();
    passive.HPSprite = "HP";
    passive.HPGreySprite = "HP_Grey";
    passive.GoldObtainSptire = "Gold";
    passive.GoldObtainGreySptire = "Gold_Grey";

    passive.SetState(eStatusType::HPRate);
    passive.SetState(eStatusType::HPRate);
    EXPECT_EQ(passive.bindings(), 1) << "the same stat twice binds once";
    passive.SetLevel(30);
    // The expected text comes from the same localizing lookup with the level as its argument, so
    // the check does not depend on the wording of one language.
    EXPECT_EQ(driver.Text("Canvas/Passive/Image_Lock/Text_UnlockLevel"),
              LocalizingManager::GetLocalizing(525, 30));
    // SetImage chooses between the two pictures of the current stat and sets the lock the opposite
    // way: false gives the grey picture with the lock shown, true the plain one with it hidden.
    passive.SetImage(false);
    EXPECT_EQ(image.sprite(), "HP_Grey");
    EXPECT_TRUE(driver.Find("Canvas/Passive/Image_Lock")->activeSelf());
    passive.SetImage(true);
    EXPECT_EQ(image.sprite(), "HP");
    EXPECT_FALSE(driver.Find("Canvas/Passive/Image_Lock")->activeSelf());

    passive.SetState(eStatusType::GoldObtain);
    EXPECT_EQ(driver.Text("Canvas/Passive/Image_Lock/Text_UnlockLevel"), "") << "a new stat clears the level";
    passive.SetImage(true);
    EXPECT_EQ(image.sprite(), "Gold");
    // A stat without a pair of the layout's shows its own picture, never the last stat's.
    passive.SetState(eStatusType::AttackSpeed);
    passive.SetImage(true);
    EXPECT_EQ(image.sprite(), ClientConst::StatusSpritePath(eStatusType::AttackSpeed));
    // The flag runs the other way round in the path lookup: false for SetImage matches true for
    // StatusSpritePath.
    passive.SetImage(false);
    EXPECT_EQ(image.sprite(), ClientConst::StatusSpritePath(eStatusType::AttackSpeed, true));
}

} // namespace
