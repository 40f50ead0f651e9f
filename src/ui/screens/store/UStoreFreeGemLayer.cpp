/*
 * Draws and pays out one gem offer that has two forms: while the save's IsGivedGem flag is true a
 * tap pays at once, and after that a tap goes through a rewarded ad. Enable rebuilds the look from
 * the save, so Grant and the end of a wait both call it instead of patching labels. A tap reaches
 * Grant directly or from the ad's callback, and Grant checks the save again, pays, commits and
 * redraws. LateUpdate does its work while _waiting is set and moves the countdown in the button.
 */
#include "ui/screens/store/UStoreFreeGemLayer.h"

#include "core/Culture.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/store/StoreSupport.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 446;
constexpr std::int32_t kAdsLeftKey = 9910;

DateTime Now()
{
    return Player::SnapshotDataProperty().UtcNow();
}
} // namespace

void UStoreFreeGemLayer::InitReference()
{
    _nameText = &Require<engine::ui::Label>(kName);
    _buttonText = &Require<engine::ui::Label>(kButtonText);
    _leftCountText = &Require<engine::ui::Label>(kLeftCount);
    _switchButton = &Require<SwitchButton>(kButton);
    _adIcon = &Child(kAdIcon);
    _switchButton->onClick.Add(engine::Delegate<void()>::Bind<&UStoreFreeGemLayer::OnClickPurchase>(*this));
    auto& dot = Require<UAttentionButton>(kButton);
    dot.Initialize();
    _dot = UIManager::Instance()
               .OnAttention(UIManager::eAttentionEvent::Store2)
               .Connect(
                   engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(dot));
}

// Target time minus the save's clock, so it falls below zero once the wait has passed: a target of
// 12:01:00 read at 12:00:15 gives 45, read at 12:01:10 gives -10. A target that is missing or
// empty counts as no wait.
double UStoreFreeGemLayer::RemainingWait()
{
    // Read where it is kept: asked every frame the store's offers are weighed.
    const auto& target = Player::Data().DailyADGemTargetTime();
    const std::string_view text = target ? std::string_view(*target) : std::string_view();
    if (text.empty())
        return 0.0;
    // An unreadable wait is no wait: the offer must not stay locked by a broken text.
    const auto until = Culture::ParseDateTime(text);
    return until ? std::chrono::duration<double>(*until - Now()).count() : 0.0;
}

bool UStoreFreeGemLayer::IsValidDate()
{
    return RemainingWait() <= 0.0;
}

bool UStoreFreeGemLayer::IsTakeable()
{
    // IsGivedGem true means the gift is still there to take, and it passes whatever the ad wait
    // says; Grant turns it false.
    const SnapshotData& data = Player::Data();
    return data.IsGivedGem() || (data.DailyADGemCount() >= 1 && IsValidDate());
}

void UStoreFreeGemLayer::Enable()
{
    const SnapshotData& data = Player::Data();
    _nameText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    const bool free = data.IsGivedGem();
    const bool noWait = IsValidDate();
    _waiting = !noWait;
    if (noWait)
        _buttonText->SetText(free ? fmt::format("x{}", FREE_GEM_COUNT) : std::to_string(AD_GEM_COUNT));
    else
        UpdateButtonTimer(RemainingWait());
    const bool on = IsTakeable();
    _switchButton->SetInteractable(on);
    _switchButton->SetImage(on);
    _adIcon->SetActive(!free);
    engine::RectTransform& label = _buttonText->rectTransform();
    if (free)
    {
        label.SetAnchoredPosition({0.0f, 8.0f});
        label.SetSizeDelta(freeTextSize);
        _buttonText->SetAlignment(engine::ui::TextAlignment::Center);
    }
    else
    {
        label.SetAnchoredPosition(buttonTextPos);
        label.SetSizeDelta(adTextSize);
        _buttonText->SetAlignment(engine::ui::TextAlignment::Left);
    }
    const bool adsLeft = !free && data.DailyADGemCount() >= 1;
    // The label's parent is switched with it, so no empty badge stays behind while the gift is on
    // offer or when the ads are used up.
    if (engine::Transform* badge = _leftCountText->transform().parent())
        badge->gameObject().SetActive(adsLeft);
    if (adsLeft)
        _leftCountText->SetText(
            LocalizingManager::GetLocalizing(kAdsLeftKey, data.DailyADGemCount(), kAdsPerDay));
    gameObject().SetActive(true);
}

void UStoreFreeGemLayer::Disable()
{
    // Stops the countdown; the next Enable works it out again from the save.
    _waiting = false;
    gameObject().SetActive(false);
}

void UStoreFreeGemLayer::OnRefresh()
{
    _nameText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
}

void UStoreFreeGemLayer::OnClickPurchase()
{
    if (Player::Data().IsGivedGem())
    {
        Grant(FREE_GEM_COUNT, true);
        return;
    }
    // The ad can finish after the layer is gone, so the callback holds a Ref and pays nothing when
    // that comes back null.
    RewardedAdGate::Grant(kPlacement,
                          [layer = engine::Ref<UStoreFreeGemLayer>(this)]
                          {
                              if (UStoreFreeGemLayer* l = layer.Get())
                                  l->Grant(AD_GEM_COUNT, false);
                          });
}

void UStoreFreeGemLayer::Grant(std::int32_t amount, bool free)
{
    SnapshotData& data = Player::Data();
    // An ad that pays after the offer changed (the day turned, or a wait began) grants nothing.
    if (free ? !data.IsGivedGem() : (data.IsGivedGem() || data.DailyADGemCount() < 1 || !IsValidDate()))
        return;
    if (UResultUI* result = StoreSupport::Result())
        result->ViewRewardCustonKeyResult(eAssetType::Gem, amount, kTitleKey);
    data.SetGem(data.Gem() + amount);
    if (free)
    {
        data.SetIsGivedGem(false);
        if (UIManager::HasInstance())
            UIManager::Instance().RaiseAttention(eAttentionType::Store2, false);
    }
    else
    {
        // The count drops first, so a wait starts only if an ad is left: 3 becomes 2 and the next
        // one opens in 60 seconds, while 1 becomes 0 and no new wait is written.
        data.SetDailyADGemCount(data.DailyADGemCount() - 1);
        if (data.DailyADGemCount() > 0)
            data.SetDailyADGemTargetTime(Culture::FormatDateTime(
                Now() +
                std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(AD_GEM_TERM_SECONDS))));
    }
    // Saved soon, so a crash does not hand the gems out again.
    StoreSupport::Commit();
    Enable();
}

// Rounds down to whole seconds, never below zero: 59.4 shows 00:59. Above an hour the label turns
// to hours and minutes, so 3725 shows 01:02.
void UStoreFreeGemLayer::UpdateButtonTimer(double remaining)
{
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(remaining, 0.0)));
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t seconds = whole % 60;
    _buttonText->SetText(remaining > 3600.0 ? fmt::format("{:02}:{:02}", hours, minutes)
                                            : fmt::format("{:02}:{:02}", minutes, seconds));
}

void UStoreFreeGemLayer::LateUpdate()
{
    if (!_waiting)
        return;
    const double remaining = RemainingWait();
    if (remaining <= 0.0)
    {
        // The wait has just ended: a full redraw turns the button back on if an ad is left, and
        // clears _waiting so the countdown stops.
        Enable();
        return;
    }
    UpdateButtonTimer(remaining);
}
