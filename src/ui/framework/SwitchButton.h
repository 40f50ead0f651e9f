#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <string>

// A button that shows an "on" or an "off" picture on its own image, and where the layout gives them
// its caption (the child "Text") in the colour that reads on that picture; it raises public pointer
// events, and a click never changes IsOn by itself.
class SwitchButton : public engine::ui::Button
{
public:
    void SetImage(bool isOn);
    bool IsOn() const { return _isOn; }

    engine::Event<> OnPointerDownEvent;
    engine::Event<> OnPointerUpEvent;
    engine::Event<> OnPointerExitEvent;

protected:
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;

private:
    friend class FrameworkComponents;
    std::string _onImage;
    std::string _offImage;
    std::int32_t _onClickSoundKey = 0;
    std::int32_t _offClickSoundKey = 0;
    // Clear: the caption keeps its colour.
    engine::Color _onCaptionColor{0, 0, 0, 0};
    engine::Color _offCaptionColor{0, 0, 0, 0};
    bool _isOn = false;
};
