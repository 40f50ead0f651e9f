/*
 * Locks and unlocks buttons of the game UI by their path. Locking turns the button's own
 * interaction off and lets a GuideLockHook on the same object answer the press; unlocking reverses
 * both. Buttons are looked up afresh on each call, so nothing here holds on to one that has gone.
 */
#include "ui/hud/GuideButtons.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GuideLockHook.h"

engine::ui::Selectable* GuideButtons::Find(const std::string& path)
{
    GameUI* game = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    engine::Transform* found = game ? game->transform().Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<engine::ui::Selectable>() : nullptr;
}

// An empty result means the path led to no Selectable. Locking twice is harmless: the existing
// hook is reused and takes the newer callback.
GuideButtonLink::Locked GuideButtons::LockButton(const std::string& path, std::function<void()> onPressedDown)
{
    engine::ui::Selectable* button = Find(path);
    if (!button)
        return {};
    // Not interactable: the button shows its disabled tint and ignores the press but for the hook.
    button->SetInteractable(false);
    engine::GameObject& go = button->gameObject();
    GuideLockHook* hook = go.GetComponent<GuideLockHook>();
    if (!hook)
        hook = &go.AddComponent<GuideLockHook>();
    hook->onPressedDown = std::move(onPressedDown);
    hook->SetEnabled(true);
    ShowLockMark(*button, true);
    return {button, hook};
}

void GuideButtons::UnlockButton(const std::string& path)
{
    engine::ui::Selectable* button = Find(path);
    if (!button)
        return;
    button->SetInteractable(true);
    ShowLockMark(*button, false);
    if (GuideLockHook* hook = button->gameObject().GetComponent<GuideLockHook>())
    {
        // The hook stays on the object, emptied and switched off, ready for the next lock.
        // Clearing the callback also releases whatever it captured.
        hook->onPressedDown = nullptr;
        hook->SetEnabled(false);
    }
}

void GuideButtons::ShowLockMark(engine::ui::Selectable& button, bool on)
{
    // A layout without the mark is left as it is.
    if (engine::Transform* mark = button.transform().Find(kLockMark))
        mark->gameObject().SetActive(on);
}

void GuideButtons::RestoreButton(const std::string& path)
{
    // Our buttons have no separate transition or navigation switch: the unlocked button is whole.
    UnlockButton(path);
}
