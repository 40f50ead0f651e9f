#pragma once

#include "battle/actors/FieldUILink.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/render/DrawSource.h"
#include "player/CoinEffectLink.h"

#include <string>
#include <vector>

namespace engine::ui
{
class FontMetrics;
}

// The battle's field widgets in their plainest form, until the field HUD exists: HP bars over the
// actors, rising damage numbers, speech bubbles, the coins flying to the gold read-out, the boss
// kill's flash, and one line with the stage and the gold at the top. Widgets age with the frame's
// unscaled time, so a fixed-step run draws the same every time.
class SimpleFieldWidgets final : public FieldUILink, public CoinEffectLink, public engine::render::DrawSource
{
public:
    // Text is centred with `metrics` (the window's font chain); without it, by a rough width.
    explicit SimpleFieldWidgets(const engine::ui::FontMetrics* metrics = nullptr);

    // Registers as the actors' field HUD (replacing any other).
    void Attach();
    void Detach();

    // FieldUILink
    void SetHPBar(Actor& actor) override;
    void SetDamageText2(float x, float y, float z, double damage, bool isCritical,
                        eCharacterType type) override;
    void InitChargingGauge(Actor& hero) override;
    engine::Routine ChargingGaugeBG(Actor& hero) override;
    void SetSpeachBubble(Actor& actor, const std::string& text) override;
    bool UsedEnemy() const override;
    bool UsedAlly() const override;
    void SetBGEffect() override;

    // CoinEffectLink
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) override;
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                    engine::Vector3 worldPosition) override;

    void Collect(engine::render::DrawContext& context) override;

    int liveWidgets() const
    {
        return static_cast<int>(_bars.size() + _numbers.size() + _bubbles.size() + _coins.size());
    }

private:
    struct Number
    {
        engine::Vector2 world;
        std::string text;
        bool critical = false;
        bool heal = false;
        bool onAlly = false;
        float age = 0;
    };
    struct Bubble
    {
        engine::Ref<Actor> actor;
        std::string text;
        bool enemy = false;
        float age = 0;
    };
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
    std::vector<engine::Ref<Actor>> _bars;
    std::vector<Number> _numbers;
    std::vector<Bubble> _bubbles;
    std::vector<Coin> _coins;
    float _flash = 0;
    std::uint32_t _coinSeed = 1;
    bool _attached = false;
};
