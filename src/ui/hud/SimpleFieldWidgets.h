#pragma once

#include "engine/Vector2.h"
#include "engine/render/DrawSource.h"
#include "player/CoinEffectLink.h"

#include <string>
#include <vector>

namespace engine::ui
{
class FontMetrics;
}

// The coins flying to the gold read-out and one line with the stage and the gold at the top, in
// their plainest form until the top bar and the flying icons exist (the field widgets are the
// field layer's). Coins age with the frame's unscaled time, so a fixed-step run draws the same
// every time.
class SimpleFieldWidgets final : public CoinEffectLink, public engine::render::DrawSource
{
public:
    // Text is centred with `metrics` (the window's font chain); without it, by a rough width.
    explicit SimpleFieldWidgets(const engine::ui::FontMetrics* metrics = nullptr);

    // CoinEffectLink
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) override;
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                    engine::Vector3 worldPosition) override;

    void Collect(engine::render::DrawContext& context) override;

    int liveWidgets() const { return static_cast<int>(_coins.size()); }

private:
    struct Coin
    {
        bool fromWorld = false;
        engine::Vector2 start; // world units, or reference pixels from the top left
        engine::Vector2 spread;
        bool gem = false;
        float delay = 0;
        float age = 0;
    };

    float TextWidth(const std::string& text, float size) const;
    void Age(float delta);

    const engine::ui::FontMetrics* _metrics;
    std::vector<Coin> _coins;
    std::uint32_t _coinSeed = 1;
};
