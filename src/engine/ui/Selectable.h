#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine::ui
{

class Graphic;
class Image;

enum class Transition
{
    None,
    ColorTint,
    SpriteSwap,
};

// Tints per state, times the multiplier; they go to the target graphic's tint, never its colour.
struct ColorBlock
{
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    bool operator==(const ColorBlock&) const = default;
};

// Sprites per state for sprite swaps (empty: the image's own sprite).
struct SpriteState
{
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    bool operator==(const SpriteState&) const = default;
};

// The base of everything a player presses: the interactable switch, the state (normal,
// highlighted, pressed, disabled) shown through a colour or sprite transition, and pointer
// handlers a derived class overrides. For each event the toolkit's own work (state, listeners,
// value changes) runs first, then the override: down, up and click reach it only while
// interactable, enter and exit always.
class Selectable : public UIBehaviour, public IPointerHandler
{
public:
    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Disabled,
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, enabled and shown.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(ColorBlock colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState state);
    // The graphic the transitions act on (the node's own graphic unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    SelectionState currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(PointerEventType type, PointerEventData& data) final;

protected:
    // Overridable handlers, after the toolkit's work.
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}

    // The widget's own reactions (Button, Toggle, Slider, Scrollbar), only while interactable.
    virtual void Clicked(PointerEventData&) {}
    virtual void Pressed(PointerEventData&) {}
    virtual void Dragged(PointerEventData&) {}
    virtual unsigned ExtraPointerEvents() const { return 0; }

    void RefreshVisuals() override { ApplyState(); }
    void ApplyState();

private:
    friend class UIComponents;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    std::string targetGraphicPath_;
    mutable Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

} // namespace engine::ui
