#pragma once

#include "engine/Vector2.h"
#include "engine/ui/Button.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// An on/off slide switch: a click flips it after the click listeners ran on the old state; while
// held, the handle slides to the middle; the handle eases half the way to its target each frame.
class SlideToggle : public engine::ui::Button
{
public:
    // The state text's localisation keys.
    static constexpr std::int32_t kOnKey = 39508;
    static constexpr std::int32_t kOffKey = 39509;

    void Initialize();
    void IsOn(bool isOn);
    bool isOn() const { return _isOn; }
    engine::Vector2 targetHandlePosition() const { return _targetHandlePosition; }

protected:
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    friend class FrameworkComponents;
    bool _isOn = true;
    std::array<std::string, 2> _sliderImgArr; // [0] off, [1] on
    engine::ui::Image* _sliderImg = nullptr;
    engine::RectTransform* _handleImg = nullptr;
    engine::ui::Label* _stateText = nullptr;
    engine::Vector2 _handleOffset;
    engine::Vector2 _textOffset;
    engine::Vector2 _targetHandlePosition;
};
