#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;

// One equip slot of the treasure screen, one per treasure type: the equipped treasure's icon,
// name and level on a frame that shows its maximum, or an empty plate with a plus sign; a tap opens
// the detail panel on the slot's type.
class UTreasureItemUI : public UBaseSubUI
{
public:
    static constexpr const char* kButton = "BGButton";
    static constexpr const char* kIcon = "BGButton/TreasureImage";
    static constexpr const char* kPlus = "BGButton/PlusIcon";
    static constexpr const char* kLamp = "LampImg";
    static constexpr const char* kName = "NameText";
    static constexpr const char* kLevel = "LevelText";
    static constexpr const char* kBorder = "Border";
    static constexpr std::int32_t kMaxLevelKey = 247;

    void Initialize(eTreasureType type, std::function<void(eTreasureType)> callback);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // State, then looks.
    void Redraw();

    // Sprite indexes of the lamp's looks.
    std::int32_t Lamp_TurnOff_Hash = 0;
    std::int32_t Lamp_TurnOn_Hash = 1;

private:
    friend class ExtensionComponents;
    void RedrawState();
    void RedrawSprites();

    bool _isHoldingTreasure = false;
    std::int64_t _currentHoldingTreasureIndex = -1;
    int _typeToSelectedArrayIndex = 0;
    eTreasureType _type = eTreasureType::Doll;
    std::function<void(eTreasureType)> ButtonPressedUp_DetailUI_Callback;
    engine::ui::Image* _treasureImage = nullptr;
    engine::GameObject* _plusImageObj = nullptr;
    SwitchImage* _lampImage = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::GameObject* _treasureBorder = nullptr;
    engine::ui::Image* _BGBorderImg = nullptr;
    // Template: holding below the maximum, holding at it, empty.
    std::vector<std::string> _BGBorderSpr;
};
