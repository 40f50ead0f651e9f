/*
 * Opens the shared tooltip for a kind of goods and remembers having done so. Open sets the flag
 * only once the tooltip has been asked to show, and Close and IsOpen rely on it to leave the
 * tooltip alone when this object has not opened it.
 */
#include "ui/screens/store/StoreGoodsTooltip.h"

#include "core/ClientConst.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/store/StoreSupport.h"

void StoreGoodsTooltip::Open(eAssetType type, engine::RectTransform& anchor)
{
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(type);
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    if (found == assets.end() || tooltip == nullptr)
        return;
    tooltip->EnableTooltipWithTitleAndImage_AutoPos(ResultAssets::Sprite(found->second.IconPath),
                                                    found->second.NameKey, found->second.DescribeKey, false,
                                                    false, anchor);
    _isOpenTooltip = true;
}

void StoreGoodsTooltip::Close()
{
    // IsOpen has already found a tooltip, so the pointer needs no second check.
    if (IsOpen())
        StoreSupport::Tooltip()->DisableTooltip();
    _isOpenTooltip = false;
}

bool StoreGoodsTooltip::IsOpen() const
{
    const UTooltipUI* tooltip = _isOpenTooltip ? StoreSupport::Tooltip() : nullptr;
    return tooltip != nullptr && tooltip->IsEnabled;
}
