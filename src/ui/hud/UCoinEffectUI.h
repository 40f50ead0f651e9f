#pragma once

#include "core/Enums.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "player/CoinEffectLink.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace engine
{
class RectTransform;
}

// The icons of gained goods: a burst springs up around a point and flies to the good's counter,
// speeding up as it goes. The counter is re-read every frame, so icons follow it when it moves.
// Icons are pooled per good and never destroyed.
class UCoinEffectUI : public UBaseSubUI, public CoinEffectLink
{
public:
    static constexpr const char* kTemplatePath = "UI/DynamicAssets/";
    // Flight distances and speeds are in units of a tenth of the screen's height, the scale the
    // tuning was made for.
    static constexpr float kUnitsPerScreenHeight = 10.0f;
    // The most icons one grant sends flying, however much it gives: the icons only show that goods
    // came, and one per unit of a large amount would stall the game.
    static constexpr std::int64_t kMaxIconsPerGrant = 30;

    void InitReference() override;
    void Enable() override;
    void Disable() override {}

    // CoinEffectLink: from the pointer (the screen's middle without one), or from a world point
    // seen through the main camera.
    void SpawnAsset(eAssetType type, std::int64_t count, float spawnOffsetX, float spawnOffsetY) override;
    void SpawnAsset(eAssetType type, std::int64_t count, float spawnOffsetX, float spawnOffsetY,
                    engine::Vector3 worldPosition) override;
    // From a screen point in pixels (origin lower left); at most kMaxIconsPerGrant icons.
    void SpawnAssetAtScreen(eAssetType type, std::int64_t count, float spawnOffsetX, float spawnOffsetY,
                            engine::Vector2 screenPosition);

    bool IsSupported(eAssetType type) const { return _kinds.contains(type); }
    std::size_t InFlight(eAssetType type) const;
    std::size_t Idle(eAssetType type) const;
    // Where an icon of the good flies to now, in screen pixels.
    engine::Vector2 DestinationOf(eAssetType type) const;

    float _speed = 0.9f;
    float _accelerationAddToSec = 7.0f;
    float _accelerationMulToSec = 2.0f;
    float _limitSpeed = 0.0f;

private:
    struct Kind
    {
        engine::Ref<engine::GameObject> pivot;
        // The top bar's counter of the good, when the top bar has one.
        const char* counterPath = nullptr;
        std::string templatePath;
        std::deque<engine::Ref<engine::GameObject>> queue;
        std::map<std::uint32_t, engine::Ref<engine::GameObject>> flying;
        std::uint32_t nextId = 0;
    };
    engine::Routine IESpawnAsset(eAssetType type, engine::Vector2 screenPosition);
    engine::GameObject* DestinationObject(const Kind& kind) const;

    std::map<eAssetType, Kind> _kinds;
    engine::Random _random;
};
