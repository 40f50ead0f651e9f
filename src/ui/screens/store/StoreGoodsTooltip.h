#pragma once

#include "core/Enums.h"

namespace engine
{
class RectTransform;
}

// The goods tooltip of a store tab: the name, picture and description of a kind of goods, next to
// the slot that was tapped. The tooltip closes itself on the next touch; the tab closes the one it
// opened when the tab closes.
class StoreGoodsTooltip
{
public:
    void Open(eAssetType type, engine::RectTransform& anchor);
    void Close();
    bool IsOpen() const;

private:
    bool _isOpenTooltip = false;
};
