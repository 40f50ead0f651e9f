/*
 * Answers each query afresh from the engine or the UI singletons and keeps no state between calls.
 * The three phase queries all look at touch 0 and give false when there is no such touch.
 */
#include "app/EngineInputField.h"

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"

namespace
{
const engine::Touch* Primary()
{
    return engine::Input::GetTouch(0);
}
} // namespace

int EngineInputField::TouchCount() const
{
    return engine::Input::touchCount();
}

bool EngineInputField::IsPrimaryHeld() const
{
    const engine::Touch* touch = Primary();
    // Began counts as held too, so a touch's first frame is both down and held; a canceled touch
    // is neither held nor released.
    return touch && touch->phase != engine::TouchPhase::Ended && touch->phase != engine::TouchPhase::Canceled;
}

bool EngineInputField::IsPrimaryDown() const
{
    const engine::Touch* touch = Primary();
    return touch && touch->phase == engine::TouchPhase::Began;
}

bool EngineInputField::IsPrimaryReleased() const
{
    const engine::Touch* touch = Primary();
    return touch && touch->phase == engine::TouchPhase::Ended;
}

bool EngineInputField::IsOverInterface() const
{
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events && events->IsPointerOverGameObject(0);
}

bool EngineInputField::IsSubScreenOpen() const
{
    // Checked before Instance() is used, so a run without an interface simply reports no screen
    // open.
    if (!UIManager::HasInstance())
        return false;
    const UIManager& ui = UIManager::Instance();
    const UMainUI* main = ui.Main();
    const UMenuButtonUI* bar = ui.MainMenu();
    return (main && main->SubUI() != UMainUI::eSubUI::None) || (bar && bar->SubUI() != UMainUI::eSubUI::None);
}
