/*
 * Runs the season pass screen: header texts, experience bar, two tabs that share one content area,
 * and the purchase overlay. InitReference must come first, as it fills the layer map and the
 * pointers used everywhere else. Enable refreshes the texts, subscribes to experience changes,
 * draws the bar and reopens the current tab; Disable drops that subscription and hides the screen.
 * Taps on the tabs go through SetLayer, which keeps one layer enabled at a time. The red dots
 * follow a separate subscription that stays connected while the screen is closed.
 */
#include "ui/screens/content/season/USeasonPassUI.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/SeasonData.h"
#include "data/SeasonTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/season/PremiumPassPurchaseLayer.h"
#include "ui/screens/content/season/USeasonQuestLayer.h"
#include "ui/screens/content/season/USeasonRewardLayer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kRewardTabKey = 248;
constexpr std::int32_t kQuestTabKey = 249;
constexpr std::int32_t kPassKey = 281;
constexpr std::int32_t kDaysLeftKey = 282;
constexpr std::int32_t kCharacterNameKey = 437;
constexpr std::int32_t kMaxKey = 2045;
} // namespace

void USeasonPassUI::InitReference()
{
    rewardLayerButton = &Require<SwitchButton>(kRewardTabPath);
    questLayerButton = &Require<SwitchButton>(kQuestTabPath);
    // Tab taps are not forced, so tapping the tab already shown does nothing.
    rewardLayerButton->onClick.Add([this] { SetLayer(eLayerType::Reward, false); });
    questLayerButton->onClick.Add([this] { SetLayer(eLayerType::Quest, false); });
    _rewardTabBage = &Child(std::string(kRewardTabPath) + "/Img_Attention");
    _questTabBage = &Child(std::string(kQuestTabPath) + "/Img_Attention");
    _rewardText = &Require<engine::ui::Label>(std::string(kRewardTabPath) + "/Text");
    _questText = &Require<engine::ui::Label>(std::string(kQuestTabPath) + "/Text");
    // Both layers must be in the map before SetLayer runs: it uses operator[], which would insert
    // a null pointer for a missing key and then call through it.
    _layerDic[eLayerType::Reward] = &Require<USeasonRewardLayer>(kRewardLayerPath).Initialize();
    _layerDic[eLayerType::Quest] = &Require<USeasonQuestLayer>(kQuestLayerPath).Initialize();
    // The overlay pointer is read at the tap, not here, so it may be assigned further down.
    Require<SwitchButton>(kPassButtonPath).onClick.Add([this] { _premiumPassPurchaseLayer->Enable(); });
    _purchaseText = &Require<engine::ui::Label>(std::string(kPassButtonPath) + "/Text");
    _expProgressImg = &static_cast<engine::RectTransform&>(Child(kExpFillPath).transform());
    // Keeps the full size of the bar before OnChangedPassExp narrows it; later widths are shares
    // of this one.
    _sizeDelta = _expProgressImg->sizeDelta();
    _expText = &Require<engine::ui::Label>(kExpTextPath);
    _levelText = &Require<engine::ui::Label>(kLevelTextPath);
    windowName = &Require<engine::ui::Label>("Text_WindowName");
    periodText = &Require<engine::ui::Label>("Text_Period");
    charNameText = &Require<engine::ui::Label>("Text_CharName");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&USeasonPassUI::Disable>(*this));
    _premiumPassPurchaseLayer = &Require<PremiumPassPurchaseLayer>(kPremiumPath);
    _premiumPassPurchaseLayer->Initialize();
    // The character button (a CharacterChangeButton) opens the select screen on the season's
    // character and closes this screen; closing the select screen opens it again.
    Child(kCharacterPath);
    // Connected after the two dot objects were found, since the handler uses them, and before the
    // attention refresh below, so that changes raised by that refresh reach the dots.
    if (UIManager::HasInstance())
        _attention = UIManager::Instance()
                         .OnAttention(UIManager::eAttentionEvent::SeasonPass)
                         .Connect([this](eAttentionType type, bool on) { RefreshTabBadge(type, on); });
    // The season pass is reached through the player's data, so the refresh is skipped while there
    // is no player.
    if (ContentSupport::HasPlayer())
        Player::SnapshotDataProperty().SeasonPass().RefreshSeasonPassAttentionState();
    gameObject().SetActive(false);
}

void USeasonPassUI::Enable()
{
    Refresh();
    UISound::Play(UISound::Open);
    // The connection lasts until Disable, so the bar is not redrawn while the screen is hidden.
    _exp = Player::SnapshotDataProperty().SeasonPass().OnChangedExp.Connect([this] { OnChangedPassExp(); });
    // Experience may have changed while nothing was connected, so the bar is drawn once by hand.
    OnChangedPassExp();
    // Forced, because the requested tab is already the current one and an unforced call would
    // return before enabling its layer.
    SetLayer(_layerType, true);
    gameObject().SetActive(true);
}

void USeasonPassUI::Disable()
{
    // The overlay is closed along with the screen; otherwise it would still be active under its
    // parent and show again at the next opening.
    _premiumPassPurchaseLayer->Disable();
    // Must be asked before the object is hidden: the closing sound is then played only if the
    // screen was open, not when Disable is called on a closed one.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    _exp.Disconnect();
    gameObject().SetActive(false);
}

void USeasonPassUI::SetLayer(eLayerType type, bool isForce)
{
    if (!isForce && type == _layerType)
        return;
    // The old layer is disabled before the current type changes, since the type is what finds it.
    // In a forced call both may be the same layer, which is then disabled and enabled again.
    _layerDic[_layerType]->Disable();
    _layerType = type;
    _layerDic[_layerType]->Enable();
    questLayerButton->SetImage(type == eLayerType::Quest);
    rewardLayerButton->SetImage(type == eLayerType::Reward);
}

// The days left are held at 0 or above and lose their fraction in the cast: 2.7 days show as 2,
// and a period that ended half a day ago shows as 0.
void USeasonPassUI::OnRefresh()
{
    const auto* seasons = DataManager::Find<SeasonTable>();
    const Data::SeasonData* season =
        seasons != nullptr ? seasons->Item(Player::Data().SelectSeason()) : nullptr;
    windowName->SetText(season != nullptr ? LocalizingManager::GetLocalizing(season->NameKey)
                                          : std::string{});
    _purchaseText->SetText(LocalizingManager::GetLocalizing(kPassKey));
    _rewardText->SetText(LocalizingManager::GetLocalizing(kRewardTabKey));
    _questText->SetText(LocalizingManager::GetLocalizing(kQuestTabKey));
    // A missing season row shows no days left rather than a made-up count.
    periodText->SetText(season != nullptr
                            ? EventCountdown::Days(
                                  kDaysLeftKey, static_cast<std::int64_t>(std::max(
                                                    0.0, TimeManager::GetDaysOfPeriod(season->SeasonPeriod))))
                            : std::string{});
    charNameText->SetText(LocalizingManager::GetLocalizing(kCharacterNameKey));
}

void USeasonPassUI::OnChangedPassExp()
{
    const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    // At the top level there is no next level to measure against, so the level is shown capped,
    // the experience text is replaced and the bar gets its full size.
    if (pass.SeasonLevel() >= PlayerSeasonPass::MaxSeasonLevel)
    {
        _levelText->SetText(std::to_string(PlayerSeasonPass::MaxSeasonLevel));
        _expText->SetText(LocalizingManager::GetLocalizing(kMaxKey));
        _expProgressImg->SetSizeDelta(_sizeDelta);
        return;
    }
    _levelText->SetText(std::to_string(pass.SeasonLevel()));
    _expText->SetText(fmt::format("{} / {}", pass.RemainderExp(), PlayerSeasonPass::ExpPerLevel));
    // The casts keep the fraction: half of ExpPerLevel gives 0.5 and thus half the bar's width,
    // where a whole-number division would give 0 for each unfinished level.
    const float share = std::clamp(static_cast<float>(pass.RemainderExp()) /
                                       static_cast<float>(PlayerSeasonPass::ExpPerLevel),
                                   0.0f, 1.0f);
    _expProgressImg->SetSizeDelta({_sizeDelta.x * share, _sizeDelta.y});
}

void USeasonPassUI::RefreshTabBadge(eAttentionType type, bool isOn)
{
    // Types other than the two tabs' own are ignored, and each match changes just its own dot.
    if (type == eAttentionType::SeasonPass_Quest)
        _questTabBage->SetActive(isOn);
    else if (type == eAttentionType::SeasonPass_Reward)
        _rewardTabBage->SetActive(isOn);
}
