/*
 * Shows the VIP level, its attack and HP bonuses and the progress in watched ads towards the next
 * level. Enable connects to the level and experience signals, draws the current values and then
 * shows the layer; Disable drops both connections. The static DrawVIP does the formatting for any
 * three labels, and the private overload passes this layer's own.
 */
#include "ui/screens/content/bless/UBlessUI_VIPTipLayer.h"

#include "core/Utility.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 124;
constexpr std::int32_t kDescriptionKey = 125;
constexpr std::int32_t kLevelKey = 9661;
constexpr std::int32_t kAttackKey = 126;
constexpr std::int32_t kHPKey = 127;
} // namespace

void UBlessUI_VIPTipLayer::InitReference()
{
    _titleText = &Require<engine::ui::Label>("NameTagLayer/Text_Title");
    _vipLevelText = &Require<engine::ui::Label>(kLevelPath);
    _vipExpText = &Require<engine::ui::Label>(kExpPath);
    // The cast is unchecked, so the fill child must have a RectTransform.
    _progressFillImg = &static_cast<engine::RectTransform&>(Child(kFillPath).transform());
    // The size set in the template stands for a full bar. It has to be read before DrawExp first
    // changes the width, because each later width is computed from it.
    _fullSize = _progressFillImg->sizeDelta();
    _vipAttackDamageRateText = &Require<engine::ui::Label>(kAttackPath);
    _vipHPRateText = &Require<engine::ui::Label>(kHPPath);
    _descripbeText = &Require<engine::ui::Label>("Text_Descripbe");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UBlessUI_VIPTipLayer::Disable>(*this));
    gameObject().SetActive(false);
}

void UBlessUI_VIPTipLayer::Enable()
{
    PlayerAdvertisement& ads = Player::SnapshotDataProperty().Advertisement();
    _vipLevel = ads.OnChangedVIPLevel.Connect([this] { DrawVIP(); });
    _vipExp = ads.OnChangedVIPExp.Connect([this] { DrawExp(); });
    // Refresh covers only the title and the description, so the level, the bonuses and the bar are
    // drawn separately before the layer is shown.
    Refresh();
    DrawVIP();
    DrawExp();
    gameObject().SetActive(true);
}

void UBlessUI_VIPTipLayer::Disable()
{
    _vipLevel.Disconnect();
    _vipExp.Disconnect();
    gameObject().SetActive(false);
}

void UBlessUI_VIPTipLayer::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _descripbeText->SetText(LocalizingManager::GetLocalizing(kDescriptionKey));
}

// The rates are multipliers around 1, shown as percentages: 1.15 gives 15. Rounding matters
// because the float result lies just under 15, and a plain cast would print 14.
void UBlessUI_VIPTipLayer::DrawVIP(engine::ui::Label& level, engine::ui::Label& attack, engine::ui::Label& hp)
{
    const PlayerAdvertisement& ads = Player::SnapshotDataProperty().Advertisement();
    level.SetText(LocalizingManager::GetLocalizing(kLevelKey, static_cast<std::int64_t>(ads.VIPLevel())));
    attack.SetText(LocalizingManager::GetLocalizing(
        kAttackKey, static_cast<std::int64_t>(Utility::RoundToInt((ads.GetAttackDamage() - 1.0f) * 100.0f))));
    hp.SetText(LocalizingManager::GetLocalizing(
        kHPKey, static_cast<std::int64_t>(Utility::RoundToInt((ads.GetHPRate() - 1.0f) * 100.0f))));
}

void UBlessUI_VIPTipLayer::DrawVIP()
{
    DrawVIP(*_vipLevelText, *_vipAttackDamageRateText, *_vipHPRateText);
}

void UBlessUI_VIPTipLayer::DrawExp()
{
    const int level = Player::SnapshotDataProperty().Advertisement().VIPLevel();
    // At the top level there is no next step to measure, so the bar goes back to its full size.
    if (level >= PlayerAdvertisement::MaxVIPLevel)
    {
        _vipExpText->SetText("Max");
        _progressFillImg->SetSizeDelta(_fullSize);
        return;
    }
    const std::int64_t count = Player::Data().AdvertisementCount();
    const std::int64_t per = PlayerAdvertisement::AdsPerVIPLevel;
    // The label counts ads from the very beginning, while the bar covers the current level only.
    // If a level took 10 ads, level 2 with 25 ads would read 25/30 and fill (25 - 20) / 10 = 0.5.
    _vipExpText->SetText(fmt::format("{}/{}", count, per * level + per));
    // The clamp keeps the width between nothing and full when the ad count lies outside the range
    // of the current level.
    const float share =
        std::clamp(static_cast<float>(count - per * level) / static_cast<float>(per), 0.0f, 1.0f);
    _progressFillImg->SetSizeDelta({_fullSize.x * share, _fullSize.y});
}
