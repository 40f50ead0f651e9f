#include "ui/framework/PanelSlide.h"

#include "engine/RectTransform.h"

#include <algorithm>

void PanelSlide::Bind(engine::RectTransform& rect)
{
    _rectTransform = &rect;
    const engine::Vector2 open = rect.anchoredPosition();
    _deltaAnchoredPosition[0] = open;
    _deltaAnchoredPosition[1] = {open.x + rect.rect().width, open.y};
}

void PanelSlide::Start(bool in)
{
    // The width as laid out now: at binding the layout may not have sized the panel yet.
    if (_rectTransform != nullptr)
        _deltaAnchoredPosition[1] = {_deltaAnchoredPosition[0].x + _rectTransform->rect().width,
                                     _deltaAnchoredPosition[0].y};
    _isOpen = in;
    _accelerationAmount = 0.0f;
    _openElapsed = 0.0f;
}

bool PanelSlide::Step(float dt)
{
    if (!Running() || _rectTransform == nullptr)
        return false;
    _accelerationAmount += _isOpen ? dt : 2.0f * dt;
    _openElapsed += _accelerationAmount;
    const float t = std::clamp(_openElapsed, 0.0f, 1.0f);
    const engine::Vector2 from = _deltaAnchoredPosition[_isOpen ? 1 : 0];
    const engine::Vector2 to = _deltaAnchoredPosition[_isOpen ? 0 : 1];
    _rectTransform->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    return !_isOpen && !Running();
}
