/*
 * Runs a yes/no popup whose two buttons are wired in InitReference and whose four texts are
 * written in OnRefresh. No goes through Disable and its closing sound, while Yes opens the stored
 * page, if there is one, and hides the popup itself. InitReference has to run before a refresh, as
 * the labels are null until then. The page address belongs to no instance, so it can be set before
 * a popup exists.
 */
#include "ui/hud/URequestReviewPopupUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UrlOpener.h"

namespace
{
std::string& StorePage()
{
    // Created on first use, so SetStorePage does not depend on the order in which static objects
    // are built.
    static std::string url;
    return url;
}
} // namespace

void URequestReviewPopupUI::SetStorePage(std::string url)
{
    StorePage() = std::move(url);
}

void URequestReviewPopupUI::InitReference()
{
    Require<engine::ui::Button>("ContentBox/Btn_Yes")
        .onClick.Add(engine::Delegate<void()>::Bind<&URequestReviewPopupUI::OnClickYes>(*this));
    Require<engine::ui::Button>("ContentBox/Btn_No")
        .onClick.Add(engine::Delegate<void()>::Bind<&URequestReviewPopupUI::Disable>(*this));
    titleText = &Require<engine::ui::Label>("ContentBox/Text_Title");
    descText = &Require<engine::ui::Label>("ContentBox/Text_Desc");
    yesBtnText = &Require<engine::ui::Label>("ContentBox/Btn_Yes/Text");
    noBtnText = &Require<engine::ui::Label>("ContentBox/Btn_No/Text");
}

void URequestReviewPopupUI::OnRefresh()
{
    titleText->SetText(LocalizingManager::GetLocalizing(536));
    descText->SetText(LocalizingManager::GetLocalizing(9663));
    yesBtnText->SetText(LocalizingManager::GetLocalizing(110));
    noBtnText->SetText(LocalizingManager::GetLocalizing(1129));
}

void URequestReviewPopupUI::Enable()
{
    Refresh();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void URequestReviewPopupUI::Disable()
{
    // A popup that is already hidden stays silent, so closing twice plays one sound.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void URequestReviewPopupUI::OnClickYes()
{
    if (!StorePage().empty())
        UrlOpener::OpenURL(StorePage());
    // Hides the object directly instead of through Disable, so this path does not play the closing
    // sound.
    gameObject().SetActive(false);
}
