#pragma once

#include "core/Enums.h"
#include "ui/framework/UItemDetailBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class TreasureData;
}
class SwitchButton;

// The panel in which treasures of one type are bought (at 3.33 times their first level's cost),
// enhanced to level 100 in one or two of the treasure metals, and put in or taken out of the
// type's slot. It changes the save directly and commits once, 1 s after it closes, when anything
// changed.
class UTreasureUI_ItemDetail : public UItemDetailBase<Data::TreasureData>
{
public:
    static constexpr std::int64_t kMaxLevel = 100;
    static constexpr float kCommitDelay = 1.0f;
    static constexpr const char* kElement = "ItemDetailRect/TreasureElement/";
    static constexpr const char* kButtons = "ItemDetailRect/ButtonsRect/";
    static constexpr const char* kItems = "ItemsListRect/ItemsRect";
    static constexpr std::int32_t kEnhanceKey = 246;
    static constexpr std::int32_t kMaxLevelKey = 247;
    static constexpr std::int32_t kBuyKey = 501;
    static constexpr std::int32_t kNotOwnedKey = 163;
    static constexpr std::int32_t kBuyCostKey = 164;
    static constexpr std::int32_t kEnhanceCostKey = 162;
    static constexpr std::int32_t kReleaseKey = 2048;
    static constexpr std::int32_t kEquipKey = 2044;
    static constexpr std::int32_t kOwnEffectKey = 1007;
    static constexpr std::array<std::int32_t, 6> kTypeKeys = {9645, 9646, 9647, 9648, 9649, 9650};
    static constexpr std::int32_t kEnhanceSound = 20001;
    static constexpr std::int32_t kRefusedSound = 20011;

    // A cost of the shown treasure in one metal, and whether the player is short of it.
    struct AssetsConditionElement
    {
        eAssetType asset = eAssetType::TreasureBronze;
        bool isShort = false;
        double amount = 0.0;
    };

    // The treasure screen's redraw, run after every change.
    void Initialize(std::function<void()> redrawAction);
    void InitReference() override;
    // Opens on a type: its equipped treasure, else its first.
    void Enable(eTreasureType type);
    void Enable() override;
    void Disable() override;

    void ExecuteReinforce();
    void OnPurchased();
    void OnEquippedTreasure();
    const std::vector<AssetsConditionElement>& AssetsConditionElements() const
    {
        return _assetsConditionElements;
    }

protected:
    void OnRefresh() override;

private:
    friend class ExtensionComponents;
    void RedrawTreasureTypeState(eTreasureType type);
    void Redraw(const Data::TreasureData& row) override;
    void RedrawAssetsStateWithText(const Data::TreasureData& row);
    int SlotState(int position) const override;
    // Pays every entry; false, paying nothing, when one is short (with the lack notice).
    bool Pay(bool refusedSound);
    void UpdateCombatPowerAndRedraw();

    bool NeedToCommitData = false;
    const Data::TreasureData* PrevData = nullptr;
    int _currentTypeToInt = 0;
    std::int64_t _currentDataLevel = -1;
    std::vector<AssetsConditionElement> _assetsConditionElements;
    std::function<void()> TreasureRectRedrawAction;

    engine::ui::Button* _leftButton = nullptr;
    engine::ui::Button* _rightButton = nullptr;
    engine::ui::Image* _selectedTreasureImage = nullptr;
    engine::ui::Label* _selectedTreasureTxt_Name = nullptr;
    engine::ui::Label* _selectedTreasureTxt_Level = nullptr;
    engine::ui::Label* _selectedTreasureTxt_Description = nullptr;
    engine::ui::Label* _selectedTreasureTxt_OwnEffect_Title = nullptr;
    engine::ui::Label* _selectedTreasureTxt_OwnEffect_Value = nullptr;
    engine::ui::Label* _selectedTreasureTxt_EquipState = nullptr;
    engine::ui::Label* _purchaseText = nullptr;
    engine::ui::Label* _maxlevelText = nullptr;
    engine::ui::Label* _reinforceText = nullptr;
    engine::GameObject* _maxlevelButton = nullptr;
    SwitchButton* _reinforceButton = nullptr;
    SwitchButton* _purchaseButton = nullptr;
    SwitchButton* _equipButton = nullptr;
    engine::ui::Label* _bottomRectTypeText = nullptr;
    engine::GameObject* _requiredAssetsRect = nullptr;
    engine::ui::Label* _requiredAssetsTitleText = nullptr;
    std::array<engine::GameObject*, 2> _requiredAssetCosts{};
    std::array<engine::ui::Image*, 2> _requiredAssetCosts_Image{};
    std::array<engine::ui::Label*, 2> _requiredAssetCosts_Txt{};
    std::vector<engine::ui::Image*> _slotBorderImg;
    std::vector<engine::GameObject*> _slotLock;
    std::vector<engine::ui::Label*> _lockText;
    // Template field: the frames of a slot not equipped and of the equipped one.
    std::vector<std::string> _slotBorder;
};
