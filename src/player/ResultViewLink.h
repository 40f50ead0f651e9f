#pragma once

#include "core/Enums.h"
#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <vector>

// The panels of the result overlay that the player model opens.
class ResultViewLink
{
public:
    virtual ~ResultViewLink() = default;

    // The items drawn from a reward box, one entry per distinct item with its copies.
    virtual void ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards) = 0;
    // The panel of a character just obtained.
    virtual void ViewCharacterResult(std::int64_t characterIndex) = 0;
};
