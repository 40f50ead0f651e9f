/*
 * Steps through the opening's cut-scenes by tap, then runs the action handed to Enable. Taps come
 * in through HandlePointerEvent and the skip button through its own delegate; both end in
 * RunAfterAction, whose flag lets the action run once and makes later taps do nothing.
 */
#include "ui/hud/UOpeningUI.h"

#include "engine/Animator.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UISound.h"

#include <fmt/format.h>

void UOpeningUI::InitReference()
{
    _animator = gameObject().GetComponent<engine::Animator>();
    _button = &Require<engine::ui::Button>("ButtonRect/Button");
    _button->onClick.Add(engine::Delegate<void()>::Bind<&UOpeningUI::OnClickSkip>(*this));
}

void UOpeningUI::Enable(std::function<void()> afterAction)
{
    OnAfterAction = std::move(afterAction);
    gameObject().SetActive(true);
    if (!_fireEffect.empty())
        if (engine::GameObject* effect = OptionalChild(_fireEffect))
            effect->SetActive(false);
}

void UOpeningUI::Disable()
{
    gameObject().SetActive(false);
}

unsigned UOpeningUI::HandledPointerEvents() const
{
    return static_cast<unsigned>(engine::ui::PointerEventType::Click);
}

void UOpeningUI::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData&)
{
    if (type == engine::ui::PointerEventType::Click)
        OnClickOverlay();
}

void UOpeningUI::OnClickOverlay()
{
    if (_afterActionInvoked)
        return;
    // The count starts at 1, so taps one to four fire NextCutScene2 to NextCutScene5 and the fifth
    // ends the opening.
    if (_cutSceneCount != kCutScenes)
    {
        ++_cutSceneCount;
        UISound::Play(kTapSound);
        if (_animator)
            _animator->SetTrigger(fmt::format("NextCutScene{}", _cutSceneCount));
        return;
    }
    RunAfterAction();
}

void UOpeningUI::OnClickSkip()
{
    RunAfterAction();
}

void UOpeningUI::RunAfterAction()
{
    if (_afterActionInvoked)
        return;
    _afterActionInvoked = true;
    // The local copy keeps the callable alive if the action replaces OnAfterAction or destroys
    // this screen.
    if (const std::function<void()> action = OnAfterAction)
        action();
}
