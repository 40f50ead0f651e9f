/*
 * Shows a titled panel and hides it again, with a sound each way if its flags allow. InitReference
 * must come before Enable, which uses the title label unchecked; the close button and the detail
 * line may be missing from the layout.
 */
#include "ui/framework/UPlaceholderUI.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

void UPlaceholderUI::InitReference()
{
    if (auto* close = OptionalChild("Panel/Btn_Close"))
        if (auto* button = close->GetComponent<engine::ui::Button>())
            button->onClick.Add(engine::Delegate<void()>::Bind<&UPlaceholderUI::OnClickClose>(*this));
    if (auto* detail = OptionalChild("Panel/Text_Detail"))
        _detail = detail->GetComponent<engine::ui::Label>();
    _title = &Require<engine::ui::Label>("Panel/Text_Title");
}

void UPlaceholderUI::Enable()
{
    Refresh();
    // In the language of the moment, which may have changed since the last opening.
    _title->SetText(LocalizingManager::GetLocalizing(_titleKey));
    if (_openSound)
        UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UPlaceholderUI::Disable()
{
    // Checked before hiding, so a second Disable on a hidden screen stays silent.
    if (_closeSound && gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UPlaceholderUI::SetDetail(const std::string& text)
{
    if (_detail)
        _detail->SetText(text);
}

void UPlaceholderUI::OnClickClose()
{
    // A set handler replaces the default entirely: the screen stays visible unless that handler
    // hides it.
    if (onClose)
        onClose();
    else
        Disable();
}
