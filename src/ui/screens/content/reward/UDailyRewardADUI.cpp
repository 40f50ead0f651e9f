/*
 * Offers a daily reward in a popup and grants it after a rewarded ad. ViewPopup stores the kind of
 * reward and a close callback, then fills in the icon and amount. Both buttons go through Close,
 * which hides the popup and runs that callback once. Only the play button goes on to the ad gate,
 * whose reward claims the daily reward and, if the claim succeeds, counts towards the ad quest.
 */
#include "ui/screens/content/reward/UDailyRewardADUI.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerDailyReward.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"

namespace
{
constexpr std::int32_t kTitleKey = 122;
constexpr std::int32_t kDescKey = 123;
// The play button reads "Watch Ad to Claim".
constexpr std::int32_t kPlayKey = 146;
constexpr std::int32_t kCancelKey = 510;
} // namespace

void UDailyRewardADUI::InitReference()
{
    titleText = &Require<engine::ui::Label>("Panel/Text_Title");
    descText = &Require<engine::ui::Label>("Panel/Text_Desc");
    rewardValueText = &Require<engine::ui::Label>("Panel/Text_Value");
    playButtonText = &Require<engine::ui::Label>("Panel/Btn_Play/Text");
    cancelButtonText = &Require<engine::ui::Label>("Panel/Btn_Cancel/Text");
    iconImage = &Require<engine::ui::Image>("Panel/Img_Icon");
    Require<engine::ui::Button>(kPlayPath).onClick.Add(
        engine::Delegate<void()>::Bind<&UDailyRewardADUI::OnClickAdvertise>(*this));
    Require<engine::ui::Button>(kCancelPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UDailyRewardADUI::OnClickCancel>(*this));
    // Hidden once everything is bound; ViewPopup is what shows it.
    gameObject().SetActive(false);
}

void UDailyRewardADUI::OnRefresh()
{
    titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    descText->SetText(LocalizingManager::GetLocalizing(kDescKey));
    playButtonText->SetText(LocalizingManager::GetLocalizing(kPlayKey));
    cancelButtonText->SetText(LocalizingManager::GetLocalizing(kCancelKey));
}

// Maps each reward to the placement name handed to the ad gate. The strings are identifiers, so
// their spelling has to be kept as it is; a reward without a case gets an empty name.
std::string UDailyRewardADUI::GetAdEventNameByBuff(eDailyBuff type)
{
    switch (type)
    {
    case eDailyBuff::Coin:
        return "AD_TresureBox_Gold";
    case eDailyBuff::Gem:
        return "AD_TresureBox_Dia";
    case eDailyBuff::CooltimeBuff:
        return "AD_TresureBox_Bless";
    default:
        return {};
    }
}

// Returns a double because the coin amount is one; the gem count and the buff duration are widened
// to match. Kinds without a case give 0.
double UDailyRewardADUI::GetRewardAmount(eDailyBuff type)
{
    switch (type)
    {
    case eDailyBuff::Coin:
        return Player::SnapshotDataProperty().DailyReward().CoinAmount();
    case eDailyBuff::Gem:
        return static_cast<double>(PlayerDailyReward::GemAmount);
    case eDailyBuff::CooltimeBuff:
        return static_cast<double>(PlayerDailyReward::BuffDuration);
    default:
        return 0.0;
    }
}

// Each call replaces the stored reward and callback, so a callback still waiting from an earlier
// view is dropped without being run.
void UDailyRewardADUI::ViewPopup(eDailyBuff type, std::function<void()> onClose)
{
    gameObject().SetActive(true);
    _dailyBuff = type;
    OnClose = std::move(onClose);
    Refresh();
    // The buff has its own sprite and a fixed text, so it returns before the asset lookup. The
    // text is a literal and doesn't follow PlayerDailyReward::BuffDuration.
    if (type == eDailyBuff::CooltimeBuff)
    {
        iconImage->SetSprite(coolTimeSprite);
        rewardValueText->SetText("10MIN");
        return;
    }
    // Anything other than a gem is shown as coins here, the buff having returned above.
    const eAssetType asset = type == eDailyBuff::Gem ? eAssetType::Gem : eAssetType::Coin;
    // If the asset has no entry, the icon keeps the sprite it had before.
    if (const auto found = ClientConst::AssetData().find(asset); found != ClientConst::AssetData().end())
        iconImage->SetSprite(found->second.IconPath);
    // Gems are printed as a plain count, while coins go through the currency format.
    rewardValueText->SetText("x" + (type == eDailyBuff::Gem
                                        ? std::to_string(PlayerDailyReward::GemAmount)
                                        : DigitExtension::ToCurrencyString(GetRewardAmount(type))));
}

// The callback is taken out of OnClose before it is called, so a second Close can't run it again,
// and a callback that opens the popup anew can store its own without losing it.
void UDailyRewardADUI::Close()
{
    gameObject().SetActive(false);
    // The box is gone once tapped: whatever the ad does, a later box must be free to leave again.
    if (auto close = std::exchange(OnClose, nullptr))
        close();
}

void UDailyRewardADUI::OnClickAdvertise()
{
    if (!IsActive())
        return;
    // Copied before Close, because the close callback may show the popup again with another reward
    // and overwrite the field.
    const eDailyBuff type = _dailyBuff;
    Close();
    // The callback captures only the reward kind and not the popup, so it still works if the popup
    // has been destroyed while the ad played.
    RewardedAdGate::Grant(GetAdEventNameByBuff(type),
                          [type]
                          {
                              SnapshotDataProperty& owner = Player::SnapshotDataProperty();
                              // The quest advances only when the claim is accepted, so a refused
                              // claim doesn't count as a watched ad.
                              if (owner.DailyReward().ClaimDaily(type))
                                  owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::AdCount);
                          });
}

void UDailyRewardADUI::OnClickCancel()
{
    // The back key runs this for every popup: it acts only on this one when it shows.
    if (!IsActive())
        return;
    // Cancelling asks for no ad and claims nothing, but the close callback still runs.
    Close();
}
