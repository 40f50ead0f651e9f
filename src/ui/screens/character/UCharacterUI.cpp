#include "ui/screens/character/UCharacterUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/UInformationUI.h"

#include <fmt/format.h>

void UCharacterUI::InitReference()
{
    for (std::size_t i = 0; i < kTabs.size(); ++i)
    {
        const Tab& tab = kTabs[i];
        Hosted& hosted = _hosted[i];
        hosted.button = &Require<UAttentionButton>(tab.button);
        hosted.button->Initialize();
        hosted.label = &Require<engine::ui::Label>(fmt::format("{}/Text", tab.button));
        const eSubUI value = tab.tab;
        hosted.button->Button()->onClick.Add([this, value] { SetSubUI(value); });
        if (tab.dots && UIManager::HasInstance())
            hosted.dot = UIManager::Instance().OnAttention(*tab.dots).Connect(
                engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(
                    *hosted.button));
    }
    for (std::size_t i = 0; i < kTabs.size(); ++i)
    {
        _hosted[i].screen = &Require<UBaseSubUI>(kTabs[i].screen);
        _hosted[i].screen->Initialize();
    }
}

const UCharacterUI::Hosted* UCharacterUI::Find(eSubUI value) const
{
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        if (kTabs[i].tab == value)
            return &_hosted[i];
    return nullptr;
}

UBaseSubUI* UCharacterUI::Screen(eSubUI value) const
{
    const Hosted* hosted = Find(value);
    return hosted ? hosted->screen : nullptr;
}

UInformationUI& UCharacterUI::Information() const
{
    return *dynamic_cast<UInformationUI*>(Screen(eSubUI::Information));
}

void UCharacterUI::SetSubUI(eSubUI value)
{
    const Hosted* next = Find(value);
    if (!next || value == _currentSubUI)
        return;
    if (const Hosted* open = Find(_currentSubUI))
    {
        UISound::Play(UISound::Open);
        open->screen->Disable();
        Focus(_currentSubUI, false);
    }
    _currentSubUI = value;
    next->screen->Enable();
    Focus(value, true);
}

void UCharacterUI::Focus(eSubUI value, bool isFocus)
{
    if (const Hosted* hosted = Find(value))
        hosted->button->SwitchImage(isFocus);
}

void UCharacterUI::Enable()
{
    Refresh();
    gameObject().SetActive(true);
    SetSubUI(kTabs.front().tab);
}

void UCharacterUI::Disable()
{
    if (const Hosted* open = Find(_currentSubUI))
    {
        Focus(_currentSubUI, false);
        open->screen->Disable();
    }
    _currentSubUI = eSubUI::End;
    gameObject().SetActive(false);
}

void UCharacterUI::OnRefresh()
{
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        _hosted[i].label->SetText(LocalizingManager::GetLocalizing(kTabs[i].captionKey));
}
