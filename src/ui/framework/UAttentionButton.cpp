/*
 * Keeps the set of features currently raised on a button and shows the dot while that set has
 * entries. Raises arrive through SetAttention, called directly or by an event connected with
 * Follow. InitReference has to run first, since the dot, label and button pointers are null until
 * then.
 */
#include "ui/framework/UAttentionButton.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchButton.h"

void UAttentionButton::InitReference()
{
    _nameText = gameObject().GetComponentInChildren<engine::ui::Label>(true);
    _attentionImage = &Child("Img_Attention");
    _switchButton = gameObject().GetComponent<SwitchButton>();
    if (!_switchButton)
        _exceptionButton = gameObject().GetComponent<engine::ui::Button>();
}

engine::ui::Button* UAttentionButton::Button() const
{
    if (_switchButton)
        return _switchButton;
    return _exceptionButton;
}

void UAttentionButton::SetAttention(eAttentionType attentionType, bool isOn)
{
    if (isOn)
    {
        // A set counts a repeated raise once. With Post and Store both on, clearing Post leaves
        // the dot lit until Store is cleared too.
        _attentionHash.insert(attentionType);
        if (!_attentionHash.empty() && _attentionImage)
            _attentionImage->SetActive(true);
    }
    else
    {
        _attentionHash.erase(attentionType);
        if (_attentionHash.empty() && _attentionImage)
            _attentionImage->SetActive(false);
    }
}

engine::Connection UAttentionButton::Follow(engine::Event<eAttentionType, bool>& event)
{
    return event.Connect(
        engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(*this));
}

bool UAttentionButton::IsDotShown() const
{
    return _attentionImage && _attentionImage->activeSelf();
}

void UAttentionButton::SwitchImage(bool isOn)
{
    if (_switchButton)
        _switchButton->SetImage(isOn);
}

void UAttentionButton::OnRefresh()
{
    // A zero key leaves the label's text as it is.
    if (_nameText && _localizingKey != 0)
        _nameText->SetText(LocalizingManager::GetLocalizing(_localizingKey));
}

void UAttentionButton::Enable()
{
    gameObject().SetActive(true);
}

void UAttentionButton::Disable()
{
    gameObject().SetActive(false);
}
