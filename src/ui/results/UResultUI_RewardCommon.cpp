/*
 * Shows one reward chosen by a daily buff: Enable with arguments sets icon, name and amount,
 * refreshes the fixed texts and then activates the panel with its sound. The buff is stored before
 * anything else because GetAssetTypeByBuff reads it from the field.
 */
#include "ui/results/UResultUI_RewardCommon.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kOpenSound = 10004;
constexpr std::int32_t kTitleKey = 147;
constexpr std::int32_t kExitKey = 110;
constexpr std::int32_t kBuffNameKey = 119;
} // namespace

void UResultUI_RewardCommon::Enable(eDailyBuff type, double count)
{
    _dailyBuff = type;
    // This buff has no asset to take a look from, so icon and name come from their own sources.
    // The amount is a bare whole number: 29.6 shows as 30.
    if (type == eDailyBuff::CooltimeBuff)
    {
        _rewardImage->SetSprite(_coolTimeIcon);
        _itemNameText->SetText(LocalizingManager::GetLocalizing(kBuffNameKey));
        _valueText->SetText(fmt::format("{}", static_cast<std::int64_t>(std::llround(count))));
    }
    else
    {
        const eAssetType asset = GetAssetTypeByBuff();
        _rewardImage->SetSprite(ResultAssets::AssetIcon(asset));
        _itemNameText->SetText(ResultAssets::AssetName(asset));
        // Coins reach the currency formatter unrounded; other amounts are rounded first, halves
        // away from zero, so 2.5 counts as 3.
        _valueText->SetText(asset == eAssetType::Coin
                                ? "x" + DigitExtension::ToCurrencyString(count)
                                : ResultAssets::Times(static_cast<std::int64_t>(std::llround(count))));
    }
    Refresh();
    Enable();
}

void UResultUI_RewardCommon::Enable()
{
    gameObject().SetActive(true);
    UISound::Play(kOpenSound);
}

void UResultUI_RewardCommon::Disable()
{
    gameObject().SetActive(false);
    HideOverlay();
}

eAssetType UResultUI_RewardCommon::GetAssetTypeByBuff() const
{
    switch (_dailyBuff)
    {
    case eDailyBuff::Coin:
        return eAssetType::Coin;
    // Length stands for "no asset" here; Enable branches off before it would ask for this case.
    case eDailyBuff::CooltimeBuff:
        return eAssetType::Length;
    default:
        return eAssetType::Gem;
    }
}

void UResultUI_RewardCommon::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _buttonText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
