#include "app/UiStart.h"

#include "app/GameView.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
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

void UiStart::ShowStory()
{
    GameUI* game = UIManager::Instance().GameUIRoot();
    engine::Transform* safe = game ? game->transform().Find("USafeArea") : nullptr;
    if (!safe)
        return;
    // The dialogue box over the opening; the HUD and the screens wait for the game.
    for (int i = 0; i < safe->childCount(); ++i)
    {
        engine::GameObject& screen = safe->GetChild(i).gameObject();
        if (screen.activeSelf() && screen.name() != GameUI::ChildName(GameUI::Row::DialogueUI))
        {
            screen.SetActive(false);
            hidden_.emplace_back(&screen);
        }
    }
    game->gameObject().SetActive(true);
    if (view_)
        view_->AttachStory(tutorialOverlays_);
}

void UiStart::EnableGameUI()
{
    for (const engine::Ref<engine::GameObject>& screen : hidden_)
        if (engine::GameObject* shown = screen.Get())
            shown->SetActive(true);
    hidden_.clear();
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
