#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/StoreGoodsTooltip.h"

#include <cstdint>
#include <vector>

class UStoreAssetElement;

// The store's Weekly tab, and the base of the Daily tab: fixed offers whose purchase counts the
// week (or the day) resets. Cards never hide; while the tab is open it follows every purchase.
class UStoreWeeklyContents : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void OnChangedPurchasing(std::int64_t index);

    const std::vector<UStoreAssetElement*>& Cards() const { return _weeklyElement; }

private:
    StoreGoodsTooltip _tooltip;
    // Every card below the tab, hidden ones too.
    std::vector<UStoreAssetElement*> _weeklyElement;
    engine::Connection _purchases;
};
