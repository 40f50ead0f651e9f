/*
 * Runs the quit popup: its labels are fetched at bind time, refreshed on opening, and its two
 * buttons lead to Disable or to a quit handler shared by the whole process.
 */
#include "ui/framework/UExitUI.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

namespace
{
// The function-local static is built on first use, so the handler can be set before a popup
// exists.
std::function<void()>& QuitHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void UExitUI::SetQuitHandler(std::function<void()> handler)
{
    QuitHandler() = std::move(handler);
}

void UExitUI::InitReference()
{
    Require<engine::ui::Button>("ExitBox/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UExitUI::OnClickExit>(*this));
    Require<engine::ui::Button>("ExitBox/Btn_Cancel")
        .onClick.Add(engine::Delegate<void()>::Bind<&UExitUI::Disable>(*this));
    titleText = &Require<engine::ui::Label>("ExitBox/Text_Title");
    descText = &Require<engine::ui::Label>("ExitBox/Text_Desc");
    exitBtnText = &Require<engine::ui::Label>("ExitBox/Btn_Exit/Text");
    cancelBtnText = &Require<engine::ui::Label>("ExitBox/Btn_Cancel/Text");
}

void UExitUI::OnRefresh()
{
    titleText->SetText(LocalizingManager::GetLocalizing(489));
    descText->SetText(LocalizingManager::GetLocalizing(490));
    exitBtnText->SetText(LocalizingManager::GetLocalizing(110));
    cancelBtnText->SetText(LocalizingManager::GetLocalizing(1129));
}

void UExitUI::Enable()
{
    // Texts are brought up to date before the object is shown, so a language change is not seen on
    // screen.
    Refresh();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UExitUI::Disable()
{
    // Tested before hiding, because UIManager::ClosePopup also calls this on a hidden popup, which
    // then makes no close sound.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UExitUI::OnClickExit()
{
    if (QuitHandler())
        QuitHandler()();
    else
        Disable();
}
