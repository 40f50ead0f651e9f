/*
 * Declares the assignment panel and the state that links a clicked tile to a building's slot. The
 * detail screen opens it through Enable(data), and clicks then arrive at OnSelectedCharacter and
 * OnPressedEquipButton. The selection outlasts a close and is judged again for the next building,
 * while the equipped character is read afresh at each Enable(data).
 */
#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace Data
{
class PlunderData;
}
namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class PlayerPlunder;
class SwitchButton;
class UPlunderCharacterElementUI;

// The panel of the building detail in which the player picks the character that works at the
// building: a tile per playable character; assigning one takes it away from the building it
// worked at, assigning the building's own character again releases it.
class UPlunderCharacterRectlUI : public UBaseSubUI
{
public:
    static constexpr const char* kTileTemplate = "UI/ContentsElement/PlunderCharacterElement";
    static constexpr const char* kTitle = "SelectRect/TopRect/BG_Topic/Text_Subject";
    static constexpr const char* kTypeRect = "SelectRect/TypeRect";
    static constexpr const char* kRequiredLevel = "SelectRect/TypeRect/Text_level";
    static constexpr const char* kBuildingIcon = "SelectRect/TypeRect/BuildingIcon";
    static constexpr const char* kTypeText = "SelectRect/TypeRect/TypeText";
    static constexpr const char* kContent = "SelectRect/Scroll View/Viewport/Content";
    static constexpr const char* kEquip = "SelectRect/Btn_Equip";
    static constexpr const char* kExit = "SelectRect/Btn_Exit";
    // Serves as the panel's title and as the button's label while it offers assignment.
    static constexpr std::int32_t kAssignKey = 603304;
    static constexpr std::int32_t kReleaseKey = 2048;
    static constexpr std::int32_t kRequiredLevelKey = 603305;
    static constexpr std::int32_t kTypeTextKey = 603306;

    void InitReference() override;
    // Opens the panel for building `data`.
    void Enable(const Data::PlunderData& data);
    // Shows the panel with the building it already has; Enable(data) ends by calling this.
    void Enable() override;
    void Disable() override;

    void OnSelectedCharacter(std::int64_t characterIndex, int position);
    void OnPressedEquipButton();

    const Data::PlunderData* CurrentData() const { return _currentData; }
    // position is not checked, so it must be below TileCount().
    UPlunderCharacterElementUI& Tile(std::size_t position) const { return *_elementUIs[position]; }
    std::size_t TileCount() const { return _elementUIs.size(); }

private:
    PlayerPlunder* Plunder() const;
    void Redraw();
    void RedrawButton(bool on);
    void SetEquipLabel(std::int32_t key);

    // Not owned; it stays set after the panel closes and is null before the first Enable(data).
    const Data::PlunderData* _currentData = nullptr;
    // -1 before the first opening, 0 while the building has no worker, otherwise the worker's
    // character index.
    std::int64_t _currentEquippedCharacterIndex = -1;
    // Index into _elementUIs, or -1 until a tile is selected. It changes together with the
    // character index below, and the equip button does nothing while it is negative.
    int _currentSelectedArrayIndex = -1;
    std::int64_t _currentSelectedCharacterIndex = -1;
    // Kept in the order the character table is walked, which is also the position each tile
    // reports on a click.
    std::vector<UPlunderCharacterElementUI*> _elementUIs;

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Image* _typeImage = nullptr;
    engine::ui::Label* _requiredLevelText = nullptr;
    engine::ui::Image* _buildingIcon = nullptr;
    engine::ui::Label* _typeText = nullptr;
    // Has no path of its own: it is the first child of the type text.
    engine::ui::Image* _typeIcon = nullptr;
    engine::Transform* _content = nullptr;
    SwitchButton* _equipButton = nullptr;
    engine::ui::Label* _equipLabel = nullptr;
};
