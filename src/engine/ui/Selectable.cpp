/*
 * Turns pointer events and the interactable switch into one selection state and shows it on a
 * target graphic. HandlePointerEvent records whether the pointer is inside and down, ApplyState
 * derives the state afresh and sets a tint or an override sprite, and the hooks for derived
 * classes run after that. Setters for the look queue a refresh, while SetInteractable applies the
 * state at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui
{

void Selectable::SetInteractable(bool on)
{
    if (on == interactable_)
        return;
    interactable_ = on;
    ApplyState();
}

bool Selectable::IsInteractable() const
{
    return interactable_ && isActiveAndEnabled();
}

void Selectable::SetTransition(Transition t)
{
    transition_ = t;
    QueueRefresh();
}

void Selectable::SetColors(ColorBlock colors)
{
    colors_ = colors;
    QueueRefresh();
}

void Selectable::SetSpriteState(SpriteState state)
{
    spriteState_ = std::move(state);
    QueueRefresh();
}

// The object's own graphic is used only when no path is stored. A path that does not resolve gives
// null, so the transition does not land on a different graphic.
Graphic* Selectable::targetGraphic() const
{
    if (Graphic* g = Resolve(targetGraphicPath_, targetGraphic_))
        return g;
    if (targetGraphicPath_.empty())
        return GetComponent<Graphic>();
    return nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic_ = graphic;
    targetGraphicPath_.clear();
    QueueRefresh();
}

Image* Selectable::image() const
{
    return dynamic_cast<Image*>(targetGraphic());
}

// The order of the tests is the priority: disabled hides a held press, and a press hides the
// hover.
Selectable::SelectionState Selectable::currentState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// With Transition::None neither branch runs, and the graphic keeps whatever it was last given.
void Selectable::ApplyState()
{
    const SelectionState state = currentState();
    Graphic* g = targetGraphic();
    if (!g)
        return;
    if (transition_ == Transition::ColorTint)
    {
        Color c = colors_.normalColor;
        switch (state)
        {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
        }
        // The multiplier scales alpha too: the default disabled alpha of 0.5 becomes 1 with a
        // multiplier of 2.
        const float m = colors_.colorMultiplier;
        g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
    }
    else if (transition_ == Transition::SpriteSwap)
    {
        if (Image* img = image())
        {
            const std::string* sprite = nullptr;
            if (state == SelectionState::Highlighted)
                sprite = &spriteState_.highlightedSprite;
            else if (state == SelectionState::Pressed)
                sprite = &spriteState_.pressedSprite;
            else if (state == SelectionState::Disabled)
                sprite = &spriteState_.disabledSprite;
            img->SetOverrideSprite(sprite ? *sprite : std::string());
        }
    }
}

unsigned Selectable::HandledPointerEvents() const
{
    return (PointerEventType::Enter | PointerEventType::Exit | PointerEventType::Down | PointerEventType::Up |
            PointerEventType::Click) |
           ExtraPointerEvents();
}

void Selectable::HandlePointerEvent(PointerEventType type, PointerEventData& data)
{
    // Read once before the hooks run, so a widget that switches itself off in Pressed still gets
    // its OnPointerDown.
    const bool live = IsInteractable();
    switch (type)
    {
    case PointerEventType::Enter:
        // Tracked even while not interactable, so the highlight is right as soon as the widget is
        // switched on again.
        pointerInside_ = true;
        ApplyState();
        OnPointerEnter(data);
        return;
    case PointerEventType::Exit:
        pointerInside_ = false;
        ApplyState();
        OnPointerExit(data);
        return;
    case PointerEventType::Down:
        pointerDown_ = live;
        ApplyState();
        if (live)
        {
            Pressed(data);
            OnPointerDown(data);
        }
        return;
    case PointerEventType::Up:
        // Cleared whether or not the widget is live; otherwise one disabled during a press would
        // come back looking pressed.
        pointerDown_ = false;
        ApplyState();
        if (live)
            OnPointerUp(data);
        return;
    case PointerEventType::Click:
        if (live)
        {
            Clicked(data);
            OnPointerClick(data);
        }
        return;
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
        if (live)
            Dragged(data);
        return;
    case PointerEventType::EndDrag:
    case PointerEventType::Scroll:
        return;
    }
}

} // namespace engine::ui
