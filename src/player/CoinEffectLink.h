#pragma once

#include "core/Enums.h"
#include "engine/Vector3.h"

#include <cstdint>

// The flying icons that carry granted goods to their counter on the top bar; presentation only.
class CoinEffectLink
{
public:
    virtual ~CoinEffectLink() = default;

    // `count` icons of the asset fly from the current pointer position, each started at a uniform
    // offset within plus or minus the two spreads.
    virtual void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) = 0;
    // The same from a world position (a dying monster's coins), converted to the screen.
    virtual void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                            engine::Vector3 worldPosition) = 0;
};
