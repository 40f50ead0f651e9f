/*
 * Gives result panels their link back to the overlay and wires their animation clips to
 * overridable calls.
 */
#include "ui/results/UResultPanel.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "ui/results/UResultUI.h"

void UResultPanel::HideOverlay()
{
    if (_overlay)
        _overlay->HideOverlay();
}

engine::Animator* UResultPanel::BindAnimator()
{
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator)
        return nullptr;
    // The event names must match those in the clips letter for letter. Both handlers are virtual,
    // so a derived panel's override runs.
    animator->BindEvent("OnFinishiStartAnimation",
                        engine::Delegate<void()>::Bind<&UResultPanel::OnFinishiStartAnimation>(*this));
    animator->BindEvent("PlayParticles", engine::Delegate<void()>::Bind<&UResultPanel::PlayParticles>(*this));
    return animator;
}
