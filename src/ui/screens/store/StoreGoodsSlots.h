#pragma once

#include "core/Enums.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Data
{
struct PurchasingData;
}
namespace engine
{
class RectTransform;
class Transform;
} // namespace engine
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

// The goods slots of a store card: each child of its "IconLayer" ("Slot1", "Slot2", ...; a
// button with an "Icon" and a "Text_Amount") shows one kind of goods of the card's product. Cards
// of the package, daily and weekly tabs share them.
class StoreGoodsSlots
{
public:
    static constexpr const char* kLayer = "IconLayer";
    using OpenTooltip = std::function<void(eAssetType, engine::RectTransform&)>;

    // Binds the slots below `card`; a product with more goods than slots fails loudly (`where`
    // names the card), since the player would not see everything the product gives.
    void Bind(engine::Transform& card, const Data::PurchasingData& row, const std::string& where);
    // Slot i shows goods i; slots past the goods are hidden. A slot of a kind with a tooltip opens it.
    void Fill(const Data::PurchasingData& row, bool plunderBlank, const OpenTooltip& open);
    std::size_t Count() const { return _slots.size(); }

private:
    struct Slot
    {
        engine::RectTransform* rect = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Label* amount = nullptr;
        engine::ui::Image* icon = nullptr;
    };
    std::vector<Slot> _slots;
};
