#include "ui/results/UResultPlaceholder.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace
{
constexpr std::int32_t kExitKey = 110;
}

void UResultPlaceholder::InitReference()
{
    _detail = &Require<engine::ui::Label>("Text_Detail");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultPlaceholder::Disable>(*this));
    _exitText = Child("Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
}

void UResultPlaceholder::Enable(const std::string& detail)
{
    _detail->SetText(detail);
    Enable();
}

void UResultPlaceholder::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultPlaceholder::Disable()
{
    // The open state and the action are taken before anything is hidden. Clearing the member first
    // lets the action set a new one, and running it last lets it open another result without this
    // close hiding it. Closing an already hidden panel drops the action unrun.
    const bool wasOpen = gameObject().activeSelf();
    std::function<void()> action = std::move(_closeAction);
    _closeAction = nullptr;
    HideOverlay();
    gameObject().SetActive(false);
    if (wasOpen && action)
        action();
}

void UResultPlaceholder::OnRefresh()
{
    if (_exitText)
        _exitText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
