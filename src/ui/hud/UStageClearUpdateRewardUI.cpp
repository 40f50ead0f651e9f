/*
 * Shows a gem amount under a localized title, with a reward sound, until the exit button hides it.
 * Enable with an amount writes the number and then runs the plain Enable, which does not touch
 * that label; calling the plain one alone shows whatever amount was written last.
 */
#include "ui/hud/UStageClearUpdateRewardUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

#include <string>

namespace
{
constexpr std::int32_t kRewardSound = 10004;
}

void UStageClearUpdateRewardUI::InitReference()
{
    _rewardImage = &Require<engine::ui::Image>("ImageRect/RewardIcon");
    _titleText = &Require<engine::ui::Label>("ImageRect/titleText");
    _itemNameText = &Require<engine::ui::Label>("ImageRect/itemNameText");
    _valueText = &Require<engine::ui::Label>("ImageRect/valueText");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UStageClearUpdateRewardUI::Disable>(*this));
    _buttonText = &Require<engine::ui::Label>("Btn_Exit/Text_Title");
}

void UStageClearUpdateRewardUI::Enable(int gemAmout)
{
    _valueText->SetText(std::to_string(gemAmout));
    // Called after the amount is written, so the popup does not appear with the previous number.
    Enable();
}

void UStageClearUpdateRewardUI::Enable()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(9664));
    _buttonText->SetText(LocalizingManager::GetLocalizing(110));
    gameObject().SetActive(true);
    UISound::Play(kRewardSound);
}

void UStageClearUpdateRewardUI::Disable()
{
    // The exit sound belongs to a visible popup; hiding a hidden one is silent.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}
