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

bool GuideButtons::LockButton(const std::string& path, std::function<void()> onPressedDown)
{
    engine::ui::Selectable* button = Find(path);
    if (!button)
        return false;
    // Not interactable: the button shows its disabled tint and ignores the press but for the hook.
    button->SetInteractable(false);
    engine::GameObject& go = button->gameObject();
    GuideLockHook* hook = go.GetComponent<GuideLockHook>();
    if (!hook)
        hook = &go.AddComponent<GuideLockHook>();
    hook->onPressedDown = std::move(onPressedDown);
    hook->SetEnabled(true);
    return true;
}

void GuideButtons::UnlockButton(const std::string& path)
{
    engine::ui::Selectable* button = Find(path);
    if (!button)
        return;
    button->SetInteractable(true);
    if (GuideLockHook* hook = button->gameObject().GetComponent<GuideLockHook>())
    {
        hook->onPressedDown = nullptr;
        hook->SetEnabled(false);
    }
}

void GuideButtons::RestoreButton(const std::string& path)
{
    // Our buttons have no separate transition or navigation switch: the unlocked button is whole.
    UnlockButton(path);
}
