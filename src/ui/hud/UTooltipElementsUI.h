#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/hud/TooltipRedrawInvoker.h"
#include "ui/hud/eTooltipType.h"

#include <optional>
#include <string>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

// One tooltip layout: title, description, an optional item picture and OK button, sized to its
// texts by its rule and placed at its anchor.
class UTooltipElementsUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    virtual void Redraw();

    void SetType(eTooltipType type) { _elementType = type; }
    eTooltipType ElementType() const { return _elementType; }
    void SetInvoker(TooltipRedrawInvoker invoker) { _redrawInvoker = invoker; }
    // Keys, place and button; then redrawn.
    void SetTooltipOption(int titleIdx, int descriptionIdx, const engine::RectTransform& anchor,
                          bool useButton);
    void SetTooltipOptionWithSprite(int titleIdx, int descriptionIdx, const engine::RectTransform& anchor,
                                    bool useButton, const std::string& sprite);
    engine::RectTransform& Background() const { return *_background; }
    engine::RectTransform& DescriptionBackground() const { return *_descriptionBG; }

private:
    void OnClickOK();

    eTooltipType _elementType = eTooltipType::End;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _description = nullptr;
    engine::ui::Label* _buttonText = nullptr;
    engine::ui::Button* _confirmBtn = nullptr;
    engine::RectTransform* _background = nullptr;
    engine::RectTransform* _descriptionBG = nullptr;
    int _currentTitle_Local_Idx = -1;
    int _currentDialogue_Local_Idx = -1;
    bool _isRequiredButton = false;
    // Where the widget it explains is; the box is placed there, then kept on screen.
    engine::Vector3 _anchorPosition;
    std::optional<TooltipRedrawInvoker> _redrawInvoker;
    engine::ui::Image* _itemImage = nullptr;
};
