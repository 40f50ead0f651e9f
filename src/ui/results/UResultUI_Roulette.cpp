/*
 * Shows the single prize of a spin and, on closing, may hide a button on another screen. Enable
 * with arguments writes the prize and calls the plain Enable, which looks up the player property
 * bar and keeps its object for Disable to use.
 */
#include "ui/results/UResultUI_Roulette.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kOpenSound = 10004;
constexpr std::int32_t kTitleKey = 147;
constexpr std::int32_t kExitKey = 110;
constexpr const char* kRouletteButton = "ButtonsRect/Btn_Roulette";
} // namespace

void UResultUI_Roulette::Enable(eAssetType type, double value)
{
    _rewardImage->SetSprite(ResultAssets::AssetIcon(type));
    _itemNameText->SetText(ResultAssets::AssetName(type));
    // The amount is printed unrounded, so 2.5 shows as x2.5.
    _valueText->SetText(fmt::format("x{}", value));
    Refresh();
    Enable();
}

void UResultUI_Roulette::Enable()
{
    // Cleared first, so that Disable does not use a bar from an earlier opening when none can be
    // found now.
    _playerProperty = nullptr;
    if (UIManager::HasInstance() && UIManager::Instance().GameUIRoot())
        if (UBaseSubUI* bar = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::PlayerProperty))
            _playerProperty = &bar->gameObject();
    gameObject().SetActive(true);
    UISound::Play(kOpenSound);
}

void UResultUI_Roulette::Disable()
{
    // The active state has to be tested before the panel is switched off below; it also keeps a
    // Disable on a closed panel from touching the bar.
    if (Player::Data().DailyRouletteSpinRemainedCount() == 0 && gameObject().activeInHierarchy() &&
        _playerProperty)
        if (engine::Transform* button = _playerProperty->transform().Find(kRouletteButton))
            button->gameObject().SetActive(false);
    gameObject().SetActive(false);
    HideOverlay();
}

void UResultUI_Roulette::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _buttonText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
