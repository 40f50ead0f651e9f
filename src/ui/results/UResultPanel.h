#pragma once

#include "ui/framework/UBaseSubUI.h"

class UResultUI;
namespace engine
{
class Animator;
}

// The contract of every panel of the result overlay: bound once by the overlay, opened through a
// typed operation that ends in the argument-less Enable, and closed only through its own Disable,
// which runs the panel's close effects exactly once and hides the overlay.
class UResultPanel : public UBaseSubUI
{
public:
    // The overlay that owns the panel; set when the overlay binds it.
    void AttachOverlay(UResultUI& overlay) { _overlay = &overlay; }
    UResultUI* Overlay() const { return _overlay; }

    // Called by the panel's opening clip at its end, and by clips that burst the effects.
    virtual void OnFinishiStartAnimation() {}
    virtual void PlayParticles() {}

protected:
    // Hides the overlay without touching any panel (a panel's own Disable calls this).
    void HideOverlay();
    // The panel's animator (its own object), with its clip events bound to the two calls above;
    // nullptr when the panel has none.
    engine::Animator* BindAnimator();

private:
    UResultUI* _overlay = nullptr;
};
