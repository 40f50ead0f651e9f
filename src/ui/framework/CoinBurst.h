#pragma once

#include "core/Enums.h"

#include <cstdint>

// The burst of a claimed reward: icons of the good spring up around the middle of the battle view
// (the main camera's position; the pointer's without a camera) and fly to the good's counter.
class CoinBurst
{
public:
    static void FromMainCamera(eAssetType type, std::int64_t count, float spreadX, float spreadY);
};
