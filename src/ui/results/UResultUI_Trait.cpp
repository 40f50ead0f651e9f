/*
 * Asks for confirmation before a reroll and runs it when the player agrees. The caller hands its
 * reroll to Enable, which wraps it with the close into ChangeAction; the change button runs that
 * action, while the cancel button goes straight to Disable. InitReference must come first, since
 * the refresh at each opening writes through the labels it finds.
 */
#include "ui/results/UResultUI_Trait.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <stdexcept>

namespace
{
constexpr std::int32_t kTitleKey = 1130;
constexpr std::int32_t kExplanationKey = 1127;
constexpr std::int32_t kChangeKey = 1128;
constexpr std::int32_t kCancelKey = 1129;
} // namespace

void UResultUI_Trait::InitReference()
{
    _titleText = Child("Img_Title").GetComponentInChildren<engine::ui::Label>(true);
    _explanationText = &Require<engine::ui::Label>("Text_Explanation");
    _changeText = Child("Btn_Change").GetComponentInChildren<engine::ui::Label>(true);
    _cancelText = Child("Btn_Cancel").GetComponentInChildren<engine::ui::Label>(true);
    // These three come from searches that may yield null, so they are checked once here and
    // OnRefresh can use them unchecked.
    if (!_titleText || !_changeText || !_cancelText)
        throw std::runtime_error("screen 'TraitResult': the title or a button lacks its text");
    Require<engine::ui::Button>("Btn_Change")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Trait::OnClickChange>(*this));
    Require<engine::ui::Button>("Btn_Cancel")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Trait::Disable>(*this));
}

// An empty changeAction is allowed: the change button then just closes the panel.
void UResultUI_Trait::Enable(std::function<void()> changeAction)
{
    // The reroll, then the close: one action made anew at every opening.
    ChangeAction = [this, reroll = std::move(changeAction)]
    {
        if (reroll)
            reroll();
        Disable();
    };
    Enable();
}

// Does nothing while no action has been set. Opening through the plain Enable keeps the action of
// the last opening.
void UResultUI_Trait::OnClickChange()
{
    // A copy: the close inside may be followed by a new opening that replaces the action.
    if (const std::function<void()> action = ChangeAction)
        action();
}

void UResultUI_Trait::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultUI_Trait::Disable()
{
    gameObject().SetActive(false);
    HideOverlay();
}

void UResultUI_Trait::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _explanationText->SetText(LocalizingManager::GetLocalizing(kExplanationKey));
    _changeText->SetText(LocalizingManager::GetLocalizing(kChangeKey));
    _cancelText->SetText(LocalizingManager::GetLocalizing(kCancelKey));
}
