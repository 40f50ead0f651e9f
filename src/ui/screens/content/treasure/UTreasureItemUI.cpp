/*
 * Shows what is equipped in one treasure slot and reports taps with the slot's type. Initialize
 * fixes the type and callback but draws nothing; the owner calls Redraw for that, both at first
 * and after each change of equipment. Redraw works in two steps, RedrawState copying the equipped
 * index from the table into fields and RedrawSprites turning those fields into pictures and texts.
 */
#include "ui/screens/content/treasure/UTreasureItemUI.h"

#include "data/LocalizingManager.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// The last level still shown as a number: 99 reads "Lv.99", while 100 and above show the maximum
// text.
constexpr std::int64_t kHighestLevelBelowMax = 99;
}

void UTreasureItemUI::Initialize(eTreasureType type, std::function<void(eTreasureType)> callback)
{
    _type = type;
    // Types start at 1 and the table's equipped slots at 0, so type 1 looks at slot 0.
    _typeToSelectedArrayIndex = static_cast<int>(type) - 1;
    ButtonPressedUp_DetailUI_Callback = std::move(callback);
    UBaseSubUI::Initialize();
}

void UTreasureItemUI::InitReference()
{
    // RedrawSprites uses indexes 0 to 2 unchecked, so a wrong template stops here and not at some
    // later drawing.
    if (_BGBorderSpr.size() != 3)
        throw std::runtime_error(
            fmt::format("treasure slot '{}' needs three backgrounds", gameObject().name()));
    _BGBorderImg = &Require<engine::ui::Image>(kButton);
    _treasureImage = &Require<engine::ui::Image>(kIcon);
    _plusImageObj = &Child(kPlus);
    _lampImage = &Require<SwitchImage>(kLamp);
    _nameText = &Require<engine::ui::Label>(kName);
    _levelText = &Require<engine::ui::Label>(kLevel);
    _treasureBorder = &Child(kBorder);
    Require<engine::ui::Button>(kButton).onClick.Add(
        [this]
        {
            // Calling an empty std::function throws, so a slot set up without a callback ignores
            // the tap instead.
            if (ButtonPressedUp_DetailUI_Callback)
                ButtonPressedUp_DetailUI_Callback(_type);
        });
}

void UTreasureItemUI::Enable()
{
    gameObject().SetActive(true);
}

void UTreasureItemUI::Disable()
{
    gameObject().SetActive(false);
}

void UTreasureItemUI::Redraw()
{
    // State goes first, because the sprites are chosen from the fields it sets; the other way
    // round the slot would show the previous equipment.
    RedrawState();
    RedrawSprites();
}

void UTreasureItemUI::RedrawState()
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    _isHoldingTreasure = table.IsEquippedAnyTreasure(_typeToSelectedArrayIndex);
    // An empty slot stores -1, so no index from an earlier treasure stays behind.
    _currentHoldingTreasureIndex =
        _isHoldingTreasure ? table.GetEquippedIndexByType(_typeToSelectedArrayIndex) : -1;
}

void UTreasureItemUI::RedrawSprites()
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // The row is also null when the table has no entry for the equipped index, and the slot is
    // then drawn as empty.
    const Data::TreasureData* row = _isHoldingTreasure ? table.Item(_currentHoldingTreasureIndex) : nullptr;
    _treasureImage->gameObject().SetActive(row != nullptr);
    _treasureBorder->SetActive(row != nullptr);
    _plusImageObj->SetActive(row == nullptr);
    if (row == nullptr)
    {
        // An empty slot names its type.
        const auto at = static_cast<std::size_t>(_typeToSelectedArrayIndex);
        // An index outside the key list gives an empty name. A negative index is covered too,
        // since the cast turns it into a very large number.
        _nameText->SetText(at < UTreasureUI_ItemDetail::kTypeKeys.size()
                               ? LocalizingManager::GetLocalizing(UTreasureUI_ItemDetail::kTypeKeys[at])
                               : std::string());
        _levelText->gameObject().SetActive(false);
        _BGBorderImg->SetSprite(_BGBorderSpr[2]);
        _lampImage->SwitchSpriteWithoutCondition(Lamp_TurnOff_Hash);
        return;
    }
    _treasureImage->SetSprite(ResultAssets::Sprite(row->IconPath));
    _lampImage->SwitchSpriteWithoutCondition(Lamp_TurnOn_Hash);
    _nameText->SetText(LocalizingManager::GetLocalizing(row->NameKey));
    std::int64_t level = -1;
    const bool owned = table.TreasureExists_In_Inventory_TryGetLevel(row->Index, level);
    _levelText->gameObject().SetActive(owned);
    if (!owned)
        return;
    // The same test picks both text and frame: level 99 takes frame 0 and level 100 takes frame 1.
    const bool max = level > kHighestLevelBelowMax;
    _levelText->SetText(max ? LocalizingManager::GetLocalizing(kMaxLevelKey) : fmt::format("Lv.{}", level));
    _BGBorderImg->SetSprite(_BGBorderSpr[max ? 1 : 0]);
}
