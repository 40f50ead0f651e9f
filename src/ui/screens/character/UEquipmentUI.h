#pragma once

#include "core/Enums.h"
#include "core/UpgradeResultStruct.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class GradeButton;
class SwitchButton;

// The weapon or armor screen of the information tab: every item of its kind in a grid (locked
// until owned), the tapped item's panel, and equip, auto-equip and level-up-all. The two screens
// differ only in the values of their Kind.
class UEquipmentUI : public UBaseSubUI
{
public:
    struct Kind
    {
        std::int32_t type; // the equipment rows' Type
        std::int32_t titleKey;
        eAttentionType attention; // the level-up-all red dot
        eAttentionType autoAttention;
        int iconType; // what the host redraws on back
    };
    static constexpr std::string_view kAutoPath = "Btn_SummonEquipment";
    static constexpr std::string_view kUpgradeAllPath = "Btn_UpgradeAll";
    static constexpr std::string_view kBackPath = "Btn_Back";
    static constexpr std::string_view kExitPath = "Btn_Exit";
    static constexpr std::string_view kEquipPath = "Btn_Equip";
    static constexpr std::string_view kFocusPath = "FocusInfoRect";
    static constexpr std::string_view kInventoryPath = "InventoryRect";
    // The grid cell of item `index`, below the inventory.
    static std::string CellName(std::int64_t index);

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void OnFocusIndex(std::int64_t index);
    void DrawInventory();
    void EffectTextRedraw(std::int64_t index, std::int64_t level);
    void OnUpgradeAll();
    void SetUpgradeAllAttention(eAttentionType type, bool on);
    // The owned item an auto-equip takes: the highest owned index among the kind's rows, 0 when none.
    std::int64_t AutoEquipIndex() const;
    std::int64_t FocusIndex() const { return _focustIndex; }
    const Kind& kind() const { return _kind; }

protected:
    explicit UEquipmentUI(Kind kind) : _kind(kind) {}
    void OnRefresh() override;

private:
    void OnEquip();
    void OnAutoEquip();
    void OnBack();
    void OnExit();
    void Equip(std::int64_t index);
    static std::string GreenValue(const std::string& effect);

    Kind _kind;
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Image* _autoBtnImg = nullptr;
    GradeButton* _gradeButton = nullptr;
    SwitchButton* _equipButton = nullptr;
    engine::ui::Label* _equipNameText = nullptr;
    engine::ui::Label* _gradeText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Label* _ownEffectText = nullptr;
    engine::ui::Label* _ownEffectInfoText = nullptr;
    engine::ui::Label* _equipEffcetText = nullptr;
    engine::ui::Label* _equipEffectInfoText = nullptr;
    engine::ui::Label* _equipText = nullptr;
    SwitchButton* _summonButton = nullptr;
    SwitchButton* _allUpgradeButton = nullptr;
    engine::ui::Label* _summonText = nullptr;
    engine::ui::Label* _allUpgradeText = nullptr;
    engine::ui::Image* _progressAmount = nullptr;
    std::map<std::int64_t, GradeButton*> _inventoryDictionary;
    std::int64_t _focustIndex = 0;
    engine::GameObject* _Img_Attention = nullptr;
    std::vector<engine::Connection> _connections;

    friend class CharacterScreenComponents;
    // The auto-equip button's two looks: normal, and after an auto-equip.
    std::vector<std::string> _autoBtnSprites;
};
