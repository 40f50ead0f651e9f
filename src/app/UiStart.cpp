#include "app/UiStart.h"

#include "app/GameView.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/FieldUI.h"

namespace app
{

void UiStart::EnsureEventSystem()
{
    if (engine::GameObject::Find("EventSystem"))
        return;
    auto& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::ui::EventSystem>();
    engine::GameObject::DontDestroyOnLoad(events);
}

void UiStart::InitializeUI()
{
    FrameworkComponents::Register();
    EnsureEventSystem();
    // Made now, shown with the game: the title and the opening stay uncovered.
    if (GameUI* game = UIManager::Instance().GameUIRoot())
        game->gameObject().SetActive(false);
}

void UiStart::AttachTutorial()
{
    if (view_)
        view_->AttachTutorial(tutorialOverlays_);
}

void UiStart::EnableGameUI()
{
    if (GameUI* game = UIManager::Instance().GameUIRoot())
        game->gameObject().SetActive(true);
    if (view_)
        view_->AttachToBattle(tutorialOverlays_);
    else
    {
        if (GameUI* game = UIManager::Instance().GameUIRoot())
            game->Enable();
        // The field layer too: its charge gauge is what lets a hold on the field charge.
        if (FieldUI* field = UIManager::Instance().FieldUI())
            field->Attach();
    }
}

} // namespace app
