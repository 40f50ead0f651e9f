/*
 * Drives the switch from two layout positions read once: the places of the handle and the text at
 * set-up stand for the on state, and their negations for off. Pointer events and IsOn set a target
 * for the handle, and the per-frame step brings it there. Initialize has to run before IsOn, which
 * uses the offsets and parts it stores.
 */
#include "ui/framework/SlideToggle.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace
{
engine::RectTransform* RectOf(engine::Transform* t)
{
    return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
}
} // namespace

void SlideToggle::Initialize()
{
    _sliderImg = gameObject().GetComponent<engine::ui::Image>();
    _handleImg = RectOf(transform().Find("Handle"));
    if (engine::Transform* text = transform().Find("Text_State"))
        _stateText = text->gameObject().GetComponent<engine::ui::Label>();
    if (_handleImg)
        _handleOffset = _handleImg->anchoredPosition();
    if (_stateText)
        _textOffset = _stateText->rectTransform().anchoredPosition();
}

void SlideToggle::IsOn(bool isOn)
{
    _isOn = isOn;
    if (_sliderImg && !_sliderImgArr[isOn ? 1 : 0].empty())
        _sliderImg->SetSprite(_sliderImgArr[isOn ? 1 : 0]);
    // Off mirrors on: a handle laid out at (30, 0) goes to (-30, 0).
    _targetHandlePosition = isOn ? _handleOffset : -_handleOffset;
    if (_stateText)
    {
        _stateText->SetText(LocalizingManager::GetLocalizing(isOn ? kOnKey : kOffKey));
        _stateText->rectTransform().SetAnchoredPosition(isOn ? _textOffset : -_textOffset);
        _stateText->gameObject().SetActive(true);
    }
}

void SlideToggle::OnPointerDown(engine::ui::PointerEventData&)
{
    if (_stateText)
        _stateText->gameObject().SetActive(false);
    _targetHandlePosition = {0, 0};
}

void SlideToggle::OnPointerUp(engine::ui::PointerEventData&)
{
    // Applies the unchanged state again, so the handle leaves the middle and the hidden text comes
    // back even when no click follows.
    IsOn(_isOn);
}

void SlideToggle::OnPointerClick(engine::ui::PointerEventData&)
{
    IsOn(!_isOn);
}

void SlideToggle::OnEnable()
{
    engine::ui::Button::OnEnable();
    // Jumps to the target, so a toggle shown again does not finish an old slide.
    if (_handleImg)
        _handleImg->SetAnchoredPosition(_targetHandlePosition);
}

void SlideToggle::LateUpdate()
{
    if (!_handleImg)
        return;
    const engine::Vector2 p = _handleImg->anchoredPosition();
    // With a target of 40, a handle at 0 goes to 20, 30, then 35.
    _handleImg->SetAnchoredPosition(p + (_targetHandlePosition - p) * 0.5f);
}
