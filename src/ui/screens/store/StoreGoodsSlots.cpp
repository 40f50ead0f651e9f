/*
 * Connects a card's slot objects to the goods of its product. Bind collects the controls of each
 * slot and checks that there are enough of them; Fill then writes amounts, icons and tap handlers,
 * and can be repeated. Bind has to run first, since Fill on an empty slot list shows nothing.
 */
#include "ui/screens/store/StoreGoodsSlots.h"

#include "data/PurchasingData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/screens/store/StoreGoods.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Throws instead of returning null, so the slot's button, label and icon can be used in Fill
// without checks.
template <typename T>
T& Need(engine::Transform& at, std::string_view path, const std::string& where)
{
    engine::Transform* found = path.empty() ? &at : at.Find(path);
    T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (component == nullptr)
        throw std::runtime_error(fmt::format("screen '{}': '{}/{}' is missing or lacks its component", where,
                                             at.gameObject().name(), path));
    return *component;
}
} // namespace

void StoreGoodsSlots::Bind(engine::Transform& card, const Data::PurchasingData& row, const std::string& where)
{
    // Binding again replaces the old slots instead of adding to them.
    _slots.clear();
    // A card without the layer gets no slots, which passes only if the product has no goods.
    if (engine::Transform* layer = card.Find(kLayer))
        for (int i = 0; i < layer->childCount(); ++i)
        {
            engine::Transform& slot = layer->GetChild(i);
            // The cast gives null for a child that is no RectTransform; Fill then leaves out its
            // tooltip handler.
            _slots.push_back({dynamic_cast<engine::RectTransform*>(&slot),
                              &Need<engine::ui::Button>(slot, "", where),
                              &Need<engine::ui::Label>(slot, "Text_Amount", where),
                              &Need<engine::ui::Image>(slot, "Icon", where)});
        }
    if (row.AssetTypeList.size() > _slots.size())
        throw std::runtime_error(
            fmt::format("screen '{}': product {} gives {} kinds of goods but the card has {} slots", where,
                        row.Index, row.AssetTypeList.size(), _slots.size()));
}

void StoreGoodsSlots::Fill(const Data::PurchasingData& row, bool plunderBlank, const OpenTooltip& open)
{
    // With 3 slots and 2 goods, slots 0 and 1 are filled and slot 2 is hidden.
    const std::size_t shown = std::min(_slots.size(), row.AssetTypeList.size());
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        Slot& slot = _slots[i];
        slot.button->gameObject().SetActive(i < shown);
        if (i >= shown)
            continue;
        const auto& [type, values] = row.AssetTypeList[i];
        const StoreGoods::Look look = StoreGoods::Of(type, values, plunderBlank);
        slot.amount->SetText(look.amount);
        if (!look.icon.empty())
            slot.icon->SetSprite(look.icon);
        // Without this, each further Fill would add another handler and one tap would open the
        // tooltip several times.
        slot.button->onClick.Clear();
        if (look.tooltip && open && slot.rect)
            slot.button->onClick.Add([open, type = type, rect = slot.rect] { open(type, *rect); });
    }
}
