#include "ui/framework/PanelSlide.h"

#include "engine/RectTransform.h"

#include <algorithm>

void PanelSlide::Bind(engine::RectTransform& rect)
{
    _rectTransform = &rect;
    _deltaAnchoredPosition[0] = rect.anchoredPosition();
    _deltaAnchoredPosition[1] = _deltaAnchoredPosition[0];
}

void PanelSlide::Start(bool in)
{
    _isOpen = in;
    _accelerationAmount = 0.0f;
    _openElapsed = 0.0f;
    if (_rectTransform == nullptr)
        return;
    // A screen bound before the canvas was laid out knows its width only now.
    const engine::Vector2 open = _deltaAnchoredPosition[0];
    _deltaAnchoredPosition[1] = {open.x + _rectTransform->rect().width, open.y};
    // The panel shows where the slide starts until its first step, not where it stood.
    _rectTransform->SetAnchoredPosition(_deltaAnchoredPosition[in ? 1 : 0]);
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
