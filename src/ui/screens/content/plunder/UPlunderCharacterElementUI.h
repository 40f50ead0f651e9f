#pragma once

#include "core/Enums.h"
#include "engine/Color.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Data
{
class PlunderData;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// One character's tile in the plunder assignment panel: portrait, grade, level, bonus type, and
// whether it works at a building (this one or another), or is not owned.
class UPlunderCharacterElementUI : public UBaseSubUI
{
public:
    // (character index, tile position) of a tapped tile.
    using Selected = std::function<void(std::int64_t, int)>;

    static constexpr const char* kIcon = "MaskRect/Img_Icon";
    static constexpr const char* kBorder = "Border";
    static constexpr const char* kInvasionStateText = "Border/InvasionStateText";
    static constexpr const char* kDisabledBG = "DisabledBG";
    static constexpr const char* kTypeIcon = "TypeIcon";
    static constexpr const char* kLevelText = "Text_Level";
    static constexpr const char* kGradeText = "Text_Grade";
    static constexpr const char* kSelectingUI = "SelectingUI";
    static constexpr std::int32_t kWorkingKey = 303;
    static constexpr std::int32_t kNotOwnedKey = 163;

    // Binds the tile to character `characterIndex` at `position` among the tiles.
    void Initialize(std::int64_t characterIndex, Selected onSelected, int position);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Shows the character against building `data`.
    void Redraw(const Data::PlunderData& data);
    void TurnOnOffSelectingUI(bool on);

    std::int64_t CharacterIndex() const { return _characterIndex; }
    bool PlayerOwnedCharacter() const;

protected:
    void OnRefresh() override;

private:
    friend class PlunderComponents;

    // Sprite i of the border and of the tile: 0 free or not owned, 1 here, 2 at another building.
    void SetLook(std::size_t state);

    std::int64_t _characterIndex = -1;
    std::string _characterIndexString;
    ePlunderBonusType _characterBonusType{};
    int _position = -1;
    Selected _onSelected;
    std::vector<std::string> _borderSpr;
    std::vector<std::string> _elementSpr;

    SwitchButton* _button = nullptr;
    engine::ui::Image* _elementImg = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _borderImg = nullptr;
    engine::ui::Label* _invasionStateText = nullptr;
    engine::GameObject* _disabledBG = nullptr;
    engine::ui::Image* _typeIcon = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _gradeText = nullptr;
    engine::GameObject* _selectingUI = nullptr;
    engine::Color _badgeColor;
};
