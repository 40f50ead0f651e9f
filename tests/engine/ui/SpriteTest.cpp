/*
 * Looks up a 96x48 picture by its path without the extension and checks the size and borders that
 * come back. Each test has a temporary folder as the resource root and may write a JSON data file
 * beside the picture. Log messages are collected, so a test can demand silence for good data and
 * one message for bad data. Look-ups are cached, so a test that rewrites the data calls
 * Sprite::Clear first.
 */
#include "engine/ui/Sprite.h"

#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace
{

class SpriteTest : public testing_support::UiFixture
{
protected:
    SpriteTest() : previousRoot_(Resources::Root())
    {
        Resources::SetRoot(assets.Path());
        previousSink_ = Log::SetSink([this](Log::Level, std::string_view m) { messages.emplace_back(m); });
        assets.Write("UI/Panel.png", testing_support::PngHeader(96, 48));
    }
    ~SpriteTest() override
    {
        // The sink captures this fixture, so it is taken out here, before the members are
        // destroyed and a later message could reach a dead vector.
        Log::SetSink(std::move(previousSink_));
        Resources::SetRoot(previousRoot_);
    }

    testing_support::TempDir assets;
    std::vector<std::string> messages;

private:
    std::filesystem::path previousRoot_;
    Log::Sink previousSink_;
};

TEST_F(SpriteTest, BordersAndScaleComeFromTheDataBesideThePicture)
{
    assets.Write("UI/Panel.sprite.json",
                 R"({"border": {"left": 10, "right": 20, "top": 5, "bottom": 15}, "scale": 4})");
    const Sprite* sprite = Sprite::Find("UI/Panel");
    ASSERT_NE(sprite, nullptr);
    // Size and borders are both multiplied by the scale: 96 x 4 = 384, 48 x 4 = 192, left 10 x 4 =
    // 40. The four edges differ, so a swapped pair would show.
    EXPECT_EQ(sprite->size, Vector2(384, 192));
    EXPECT_EQ(sprite->border, (RectOffset{40, 80, 20, 60}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SpriteTest, EveryLookUpGetsTheBordersHoweverOftenTheSpritesAreReloaded)
{
    assets.Write("UI/Panel.sprite.json",
                 R"({"border": {"left": 24, "right": 24, "top": 12, "bottom": 12}, "scale": 4})");
    auto& rt = Centered("Panel", nullptr, {}, {1000, 400});
    auto& image = rt.gameObject().AddComponent<Image>();
    image.SetType(ImageType::Sliced);
    image.SetSprite("UI/Panel");
    // A start looks the kit up several times and may drop the cache on the way (a new assets
    // folder); every look-up, the image's own included, reads the same data.
    for (int round = 0; round < 3; ++round)
    {
        Sprite::Clear();
        for (int lookUp = 0; lookUp < 2; ++lookUp)
        {
            const Sprite* sprite = Sprite::Find("UI/Panel");
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->size, Vector2(384, 192));
            EXPECT_EQ(sprite->border, (RectOffset{96, 96, 48, 48}));
        }
        // This compares pointers: the image must hold the cached sprite itself, not one from
        // before the Clear.
        ASSERT_EQ(image.activeSpriteInfo(), Sprite::Find("UI/Panel"));
        const auto& mesh = image.mesh();
        ASSERT_EQ(mesh.size(), 9u * 6u) << "drawn nine-sliced";
        // The lower-left corner keeps its size and shows the picture's own 24 x 12 pixel corner.
        EXPECT_FLOAT_EQ(mesh[2].position.x - mesh[0].position.x, 96);
        EXPECT_FLOAT_EQ(mesh[2].uv.x, 24.0f / 96.0f);
        // v runs down from the picture's top, so the corner's inner edge, 12 pixels above the
        // bottom, is at 1 - 12/48 = 0.75.
        EXPECT_FLOAT_EQ(mesh[2].uv.y, 1.0f - 12.0f / 48.0f);
        image.SetSprite({});
        image.SetSprite("UI/Panel");
    }
}

TEST_F(SpriteTest, APictureWithoutDataIsWholeAtItsPixelSize)
{
    const Sprite* sprite = Sprite::Find("UI/Panel");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, Vector2(96, 48));
    EXPECT_EQ(sprite->border, RectOffset{});
    EXPECT_TRUE(messages.empty());
    // This comes after the message check, so the test does not settle whether a missing picture is
    // logged.
    EXPECT_EQ(Sprite::Find("UI/None"), nullptr);
}

TEST_F(SpriteTest, DataThatCannotBeUsedIsReportedAndThePictureDrawnWhole)
{
    struct Case
    {
        const char* data;
        const char* mentions;
    };
    // One bad setting discards the whole file: the case with scale 0 has a usable left border of
    // 24, yet the border must stay empty. The size limit is on opposite edges together: 50 + 50 =
    // 100 exceeds 96, and 30 + 30 = 60 exceeds 48.
    const Case cases[] = {
        {R"([24])", "not an object"},
        {R"({"border": {"left": 24}, "scale": 0})", "\"scale\" is 0"},
        {R"({"scale": "4"})", "\"scale\" is \"4\""},
        {R"({"border": 24})", "\"border\" is not an object"},
        {R"({"border": {"left": -1}})", "border \"left\" is -1"},
        {R"({"border": {"middle": 3}})", "\"middle\", which is no edge"},
        {R"({"border": {"left": 50, "right": 50}})", "larger than the 96x48 picture"},
        {R"({"border": {"top": 30, "bottom": 30}})", "larger than the 96x48 picture"},
        {R"({"borders": {"left": 4}})", "\"borders\" is no sprite setting"},
        {R"({"border": {"left": 4})", "invalid JSON"},
    };
    for (const Case& c : cases)
    {
        // Without this the look-up could return the sprite cached for the case before and never
        // read the new data.
        Sprite::Clear();
        messages.clear();
        assets.Write("UI/Panel.sprite.json", c.data);
        const Sprite* sprite = Sprite::Find("UI/Panel");
        ASSERT_NE(sprite, nullptr) << c.data;
        EXPECT_EQ(sprite->size, Vector2(96, 48)) << c.data;
        EXPECT_EQ(sprite->border, RectOffset{}) << c.data;
        ASSERT_EQ(messages.size(), 1u) << c.data;
        EXPECT_NE(messages[0].find("UI/Panel.sprite.json"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.mentions), std::string::npos) << messages[0];
    }
}

} // namespace
