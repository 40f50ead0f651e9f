#pragma once

#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/StoreGoodsTooltip.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class ContentSizeFitter;
class GridLayoutGroup;
class ScrollRect;
} // namespace engine::ui
class UStorePackageElement;

// The store's Package tab: a horizontally scrolling grid of package cards. Cards whose purchases
// are used up are hidden and the grid shrinks to the cards that are left; while the tab is open it
// follows every purchase.
class UStorePackageContents : public UBaseSubUI
{
public:
    static constexpr const char* kContent = "Viewport/Content";
    static constexpr const char* kGrid = "Viewport/Content/Packages";

    void InitReference() override;
    // Shows the cards that can still be bought.
    void Enable() override;
    void Disable() override;
    void OnChangedPurchasing(std::int64_t index);
    // The shown card named `name`, scrolled into view; null when the tab does not show it.
    engine::RectTransform* ScrollTo(std::string_view name);

    const std::vector<UStorePackageElement*>& Cards() const { return _packageElement; }
    // Shown cards that sit in the grid, and the grid's width for them.
    int ShownInGrid() const { return _enalbeCount; }
    float GridWidth() const;

private:
    bool InGrid(const UStorePackageElement& card) const;
    void ResizeGrid();
    void OpenTooltip(eAssetType type, engine::RectTransform& anchor) { _tooltip.Open(type, anchor); }

    StoreGoodsTooltip _tooltip;
    std::vector<UStorePackageElement*> _packageElement;
    engine::ui::ContentSizeFitter* _contentSizeFilter = nullptr;
    engine::ui::GridLayoutGroup* _refreshFilter = nullptr;
    engine::ui::ScrollRect* _scroll = nullptr;
    engine::Vector2 _sizeDelta;
    int _enalbeCount = 0;
    engine::Connection _purchases;
};
