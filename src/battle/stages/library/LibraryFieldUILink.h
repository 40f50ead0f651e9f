#pragma once

#include "core/Enums.h"

#include <string>

namespace engine
{
class Transform;
}

// The library screen's notices and reward pickups, registered by the interface layer; without it
// the shelf still plays, only nothing is shown.
class LibraryFieldUILink
{
public:
    virtual ~LibraryFieldUILink() = default;

    // The "not enough" notice of an asset.
    virtual void NotifyLackOfAsset(eAssetType asset) = 0;
    // A pickup of an asset flying from a block.
    virtual void NotifyObtainedAsset(const engine::Transform& from, eAssetType asset, int amount) = 0;
    // A pickup of an item, shown by its icon address, flying from a block.
    virtual void NotifyObtainedResource(const engine::Transform& from, const std::string& icon,
                                        int amount) = 0;
};
