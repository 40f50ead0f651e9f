/*
 * Keeps a list of flying coins and draws them with the read-out line. The two SpawnAsset overloads
 * add coins; each frame Collect ages them, drops the finished ones, then draws the line and the
 * coins in flight. A coin starts in world units or in reference pixels, and its fromWorld flag
 * decides how Collect turns that into a screen position. The random seed carries over between
 * spawns, so the same sequence of calls gives the same scatter.
 */
#include "ui/hud/SimpleFieldWidgets.h"

#include "core/DigitExtension.h"
#include "engine/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/FontMetrics.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/hud/BattleViewDrawSource.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace
{
using namespace engine::render;

// Flight time of one coin, counted from the end of its own delay.
constexpr float kCoinSeconds = 0.8f;
// Where the coins fly to: the gold on the read-out line (reference pixels from the top left).
constexpr engine::Vector2 kGoldCounter{400.0f, 22.0f};

// Depth and layer are the same for all keys made here, so the order number alone ranks them: 10
// for the strip, 11 for its texts and icon, 12 for the coins on top.
SortKey Key(int order)
{
    return {BattleViewDrawSource::kInterfaceDepth, SortingLayers::IndexOf("UI"), order};
}
} // namespace

SimpleFieldWidgets::SimpleFieldWidgets(const engine::ui::FontMetrics* metrics) : _metrics(metrics) {}

void SimpleFieldWidgets::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY)
{
    // From where the pointer is, in reference pixels from the top left.
    const float scale = 960.0f / static_cast<float>(std::max(1, engine::Input::screenHeight()));
    // The starting point when there is no touch, halfway down the 960 reference height.
    engine::Vector2 from{270, 480};
    if (!engine::Input::touches().empty())
    {
        const engine::Vector2 p = engine::Input::touches().front().position;
        // Touches count y up from the bottom, so it is flipped. On a screen 1920 high the scale is
        // 0.5, and a touch at (400, 1500) becomes (200, 210).
        from = {p.x * scale, 960.0f - p.y * scale};
    }
    // However large the count, at most 12 coins fly; zero or less adds none.
    for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 12); ++i)
    {
        // A linear congruential step; the unsigned product wraps at 32 bits, which is well
        // defined.
        _coinSeed = _coinSeed * 1103515245u + 12345u;
        // The remainder runs from 0 to 2000, which maps to -1 to 1: 1500 gives 0.5.
        const float rx = static_cast<float>((_coinSeed >> 8) % 2001) / 1000.0f - 1.0f;
        const float ry = static_cast<float>((_coinSeed >> 4) % 2001) / 1000.0f - 1.0f;
        // The spread is scaled by 100 because this start is in pixels: a spreadX of 0.5 scatters
        // up to 50 either way. Each coin leaves 0.04 s after the one before, so the twelfth waits
        // 0.44 s.
        _coins.push_back({false,
                          from,
                          {rx * spreadX * 100, ry * spreadY * 100},
                          type == eAssetType::Gem,
                          0.04f * static_cast<float>(i),
                          0});
    }
}

// Same scatter and delays as the other overload, but start and spread stay in world units and z is
// dropped.
void SimpleFieldWidgets::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                                    engine::Vector3 worldPosition)
{
    for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 12); ++i)
    {
        _coinSeed = _coinSeed * 1103515245u + 12345u;
        const float rx = static_cast<float>((_coinSeed >> 8) % 2001) / 1000.0f - 1.0f;
        const float ry = static_cast<float>((_coinSeed >> 4) % 2001) / 1000.0f - 1.0f;
        _coins.push_back({true,
                          {worldPosition.x, worldPosition.y},
                          {rx * spreadX, ry * spreadY},
                          type == eAssetType::Gem,
                          0.04f * static_cast<float>(i),
                          0});
    }
}

float SimpleFieldWidgets::TextWidth(const std::string& text, float size) const
{
    // The rough width takes 0.55 of the font size per byte: four bytes at size 20 give 44.
    return _metrics ? _metrics->MeasureWidth(text, size) : static_cast<float>(text.size()) * size * 0.55f;
}

void SimpleFieldWidgets::Age(float delta)
{
    for (Coin& c : _coins)
        c.age += delta;
    // The delay counts towards a coin's life, so the twelfth of a batch is removed at 1.24 s.
    std::erase_if(_coins, [](const Coin& c) { return c.age >= c.delay + kCoinSeconds; });
}

void SimpleFieldWidgets::Collect(DrawContext& context)
{
    Age(context.deltaTime);
    DrawList& list = context.list;
    const float s = context.referenceScale;
    const int w = list.width(), h = list.height();
    const CameraView* world = BattleViewDrawSource::WorldCamera(context);
    // Dereferences the camera, which can be null, so callers test it first.
    auto toScreen = [&](engine::Vector2 p) { return world->WorldToTarget(p, w, h); };
    auto text = [&](int order, const std::string& t, float size, engine::Vector2 centre, Color32 colour,
                    Color32 outline)
    {
        TextRun run;
        run.text = t;
        run.fontSize = size * s;
        // Measured at the same scaled size as it is drawn, or the text would sit off centre. Only
        // x is centred; y is used as given.
        run.origin = {centre.x - TextWidth(t, size * s) * 0.5f, centre.y};
        run.color = colour;
        run.outlineColor = outline;
        run.outlineWidth = std::max(1.0f, 1.5f * s);
        list.AddText(DrawState::Of(Key(order)), std::move(run));
    };

    // If the picture is not found the id tests false, and icon and coins are drawn as plain
    // coloured rectangles.
    const TextureId coin = context.textures.Find("Sprite/Effect/Coin");

    // The read-out line, once there is a player to read.
    if (Player::SnapshotDataProperty().HasData())
    {
        list.AddRect(DrawState::Of(Key(10)), {0, 0, static_cast<float>(w), 34 * s}, Color32{12, 14, 22, 200});
        const SnapshotData& data = Player::Data();
        text(11, fmt::format("Stage {}", data.CurrentStageIndex()), 18, {120 * s, 23 * s},
             Color32{240, 240, 250, 255}, Color32{0, 0, 0, 255});
        // The icon covers x 337 to 357 in reference pixels, left of the amount, which is centred
        // on 410.
        list.AddRect(DrawState::Of(Key(11), coin), {kGoldCounter.x * s - 63 * s, 7 * s, 20 * s, 20 * s},
                     coin ? Color32{255, 255, 255, 255} : Color32{250, 200, 60, 255});
        text(11, DigitExtension::ToCurrencyString(data.Gold()), 18, {kGoldCounter.x * s + 10 * s, 23 * s},
             Color32{255, 222, 110, 255}, Color32{0, 0, 0, 255});
    }

    for (const Coin& c : _coins)
    {
        if (c.age < c.delay)
            continue;
        const float t = std::min(1.0f, (c.age - c.delay) / kCoinSeconds);
        // With a camera, a world start is projected again each frame, so it stays on its spot in
        // the world while the camera moves.
        engine::Vector2 from = c.fromWorld && world ? toScreen(c.start + c.spread) : (c.start + c.spread) * s;
        const engine::Vector2 to = kGoldCounter * s;
        // Out a little, then along to the counter.
        const float ease = t * t * (3 - 2 * t);
        // The ease is a smoothstep, slow at both ends: a quarter of the time covers about 0.16 of
        // the way, half the time covers half.
        const engine::Vector2 at = engine::Vector2::Lerp(from, to, ease);
        // Half the side length, shrinking from 11 to 7 reference pixels on arrival.
        const float r = (11 - 4 * t) * s;
        // Gems are the coin picture tinted blue until they have their own.
        const Color32 tint = !coin   ? (c.gem ? Color32{120, 200, 255, 255} : Color32{250, 200, 60, 255})
                             : c.gem ? Color32{140, 210, 255, 255}
                                     : Color32{255, 255, 255, 255};
        list.AddRect(DrawState::Of(Key(12), coin), {at.x - r, at.y - r, 2 * r, 2 * r}, tint);
    }
}
