/*
 * Moves one anchor of its rectangle whenever the safe area is announced, from Awake until
 * OnDestroy disconnects it.
 */
#include "ui/framework/ULetterBox.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/framework/USafeArea.h"

void ULetterBox::Awake()
{
    _subscription = USafeArea::onChangeSafeArea().Connect(
        engine::Delegate<void(engine::Vector2, engine::Vector2)>::Bind<&ULetterBox::UpdateLetterBox>(*this));
}

void ULetterBox::OnDestroy()
{
    _subscription.Disconnect();
}

void ULetterBox::UpdateLetterBox(engine::Vector2 min, engine::Vector2 max)
{
    auto* panel = dynamic_cast<engine::RectTransform*>(&transform());
    if (!panel)
        return;
    if (_direction == LetterBoxDirection::Right)
        panel->SetAnchorMin({max.x, 0.0f});
    else
        panel->SetAnchorMax({min.x, 1.0f});
    // With no size delta and no offset the rectangle spans exactly its anchors, so the bar ends at
    // the safe area's edge.
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
}
