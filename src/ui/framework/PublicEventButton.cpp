/*
 * Turns the five pointer callbacks into events that others can subscribe to. They carry no
 * arguments, so a subscriber learns what happened but not where.
 */
#include "ui/framework/PublicEventButton.h"

void PublicEventButton::OnPointerClick(engine::ui::PointerEventData&)
{
    OnPointerClickEvent.Raise();
}

void PublicEventButton::OnPointerUp(engine::ui::PointerEventData&)
{
    OnPointerUpEvent.Raise();
}

void PublicEventButton::OnPointerDown(engine::ui::PointerEventData&)
{
    OnPointerDownEvent.Raise();
}

void PublicEventButton::OnPointerEnter(engine::ui::PointerEventData&)
{
    OnPointerEnterEvent.Raise();
}

void PublicEventButton::OnPointerExit(engine::ui::PointerEventData&)
{
    OnPointerExitEvent.Raise();
}
