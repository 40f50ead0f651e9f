/*
 * Runs the screen where a rewarded ad starts one of three timed blessings and where the VIP
 * bonuses are shown. InitReference finds the widgets and connects the blessing signals; Enable
 * redraws everything from the player's data before showing it. A tap goes from OnClickStart
 * through the ad gate to OnClickBlessButton, which asks PlayerBless to start; the change signal
 * then brings DrawBlessLayer back for that row. LateUpdate handles what depends on time: the
 * minutes left and the staged appearance of the promotion. The layers' cached minutes and
 * _promoShownAt carry state between those passes.
 */
#include "ui/screens/content/bless/UBlessUI.h"

#include "data/BlessTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerBless.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/TransformRotator.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/bless/UBlessUI_VIPTipLayer.h"

#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 113;
constexpr std::array<std::int32_t, 3> kSubjectKeys = {114, 115, 116};
constexpr std::array<std::int32_t, 3> kDescribeKeys = {117, 118, 119};
constexpr std::int32_t kStartKey = 120;
constexpr std::int32_t kMinutesLeftKey = 142;
constexpr std::int32_t kStoreKey = 535;
constexpr std::int32_t kBubbleKey = 9507;
constexpr std::array<eBlessType, 3> kTypes = {eBlessType::GoldObtain, eBlessType::AttackDamage,
                                              eBlessType::Cooltime};
// Where the time label's rectangle sits while the blessing waits for a start, and while it runs.
constexpr engine::Vector3 kIdleObjPosition{0.0f, 20.0f, 0.0f};
constexpr engine::Vector3 kRunningObjPosition{0.0f, 0.0f, 0.0f};
// The promotion's picture and button show this long after the bubble (engine time).
constexpr double kImageDelay = 0.5;
constexpr double kButtonDelay = 1.0;

// Seconds left on a blessing, read afresh from the player's data on each call; DrawTimes divides
// the result by 60 for its label.
double TimeOf(eBlessType type)
{
    return PlayerBless::TimeLeft(Player::Data(), type);
}
} // namespace

// The pointers stored here are used later without null checks, so this has to run before Enable,
// OnRefresh or a late pass.
void UBlessUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>("NameTagLayer/Text_Subject");
    _vipLevelText = &Require<engine::ui::Label>(kVIPLevelPath);
    _vipAttackDamageRateText = &Require<engine::ui::Label>(kVIPAttackPath);
    _vipHPRateText = &Require<engine::ui::Label>(kVIPHPPath);
    _storeButton = &Require<SwitchButton>(kStorePath);
    _storeText = &Require<engine::ui::Label>(fmt::format("{}/Text", kStorePath));
    _bubbleText = &Require<engine::ui::Label>(fmt::format("{}/Text", kPromoBubblePath));
    autoBless = &Child(kPromoPath);
    milaImg = &Child(kPromoImagePath);
    milaBtn = &Child(kPromoBubblePath);
    _vipTipLayer = &Require<UBlessUI_VIPTipLayer>(kTipPath);
    _vipTipLayer->Initialize();
    for (const eBlessType type : kTypes)
    {
        // The enum value itself is the index into _layers, kElements, kButtons and the key arrays.
        // The three blessings must therefore keep the values 0, 1 and 2 in the order of those
        // arrays; a new blessing needs an entry in each of them.
        const auto i = static_cast<std::size_t>(type);
        Layer& layer = _layers[i];
        const std::string element = fmt::format("{}/", kElements[i]);
        const std::string button = fmt::format("{}/", kButtons[i]);
        layer.subject = &Require<engine::ui::Label>(fmt::format("{}Text_Subject", element));
        layer.describe = &Require<engine::ui::Label>(fmt::format("{}Text_Describe", element));
        layer.amount = &Require<engine::ui::Label>(fmt::format("{}{}", element, kAmountPath));
        layer.level = &Require<engine::ui::Label>(fmt::format("{}{}", element, kLevelPath));
        layer.exp = &Require<engine::ui::Label>(fmt::format("{}{}", element, kExpPath));
        layer.expFill = &Require<engine::ui::Image>(fmt::format("{}Img_ExpBG/Img_FillAmount", element));
        layer.background = &Require<SwitchImage>(kElements[i]);
        layer.button = &Require<SwitchButton>(kButtons[i]);
        layer.picture = &Require<SwitchImage>(fmt::format("{}Obj/Image", button));
        layer.rotator = &Require<TransformRotator>(fmt::format("{}Obj/Image", button));
        layer.time = &Require<engine::ui::Label>(fmt::format("{}Obj/Text_Time", button));
        layer.obj = &Child(fmt::format("{}Obj", button));
        // Index 0 is the running look and index 1 the waiting one. The conditions are exact
        // opposites, so one of them holds at any moment. The type is captured by value because the
        // loop variable is gone by the time they are evaluated.
        for (SwitchImage* image : {layer.background, layer.picture})
        {
            image->SetSwitchCondition(0, [type] { return IsActiveBlessState(type); });
            image->SetSwitchCondition(1, [type] { return !IsActiveBlessState(type); });
        }
        layer.button->onClick.Add([this, type] { OnClickStart(type); });
    }
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UBlessUI::Disable>(*this));
    Require<engine::ui::Button>(kVIPInfoPath).onClick.Add([this] { _vipTipLayer->Enable(); });
    _storeButton->onClick.Add(engine::Delegate<void()>::Bind<&UBlessUI::OnClickAutoBless>(*this));
    // The blessing signals belong to the player's data, so they are connected only when a player
    // exists. They are not tied to Enable and Disable, which is why OnChangedBlessState checks
    // that the screen is visible.
    if (ContentSupport::HasPlayer())
    {
        PlayerBless& bless = Player::SnapshotDataProperty().Bless();
        // The signal's bool is ignored: the handler works the state out again from the time left,
        // so the row agrees with IsActiveBlessState.
        _blessStates.push_back(bless.OnChangedGoldBlessState.Connect(
            [this](bool) { OnChangedBlessState(eBlessType::GoldObtain); }));
        _blessStates.push_back(bless.OnChangedAttackDamageBlessState.Connect(
            [this](bool) { OnChangedBlessState(eBlessType::AttackDamage); }));
        _blessStates.push_back(bless.OnChangedCooltimeBlessState.Connect(
            [this](bool) { OnChangedBlessState(eBlessType::Cooltime); }));
    }
    gameObject().SetActive(false);
}

void UBlessUI::Enable()
{
    // A running blessing never has negative minutes, so -99 differs from any real value and makes
    // DrawTimes write the label and place it again after each opening.
    for (Layer& layer : _layers)
        layer.minutes = -99;
    _vipLevel =
        Player::SnapshotDataProperty().Advertisement().OnChangedVIPLevel.Connect([this] { DrawVIP(); });
    // All drawing comes before SetActive, so the screen does not appear with old values. Every row
    // is redrawn because OnChangedBlessState skips changes that arrive while the screen is hidden.
    Refresh();
    DrawVIP();
    for (const eBlessType type : kTypes)
        DrawBlessLayer(type, IsActiveBlessState(type));
    gameObject().SetActive(true);
    UISound::Play(UISound::Open);
}

void UBlessUI::Disable()
{
    _vipLevel.Disconnect();
    // The back key closes every popup, open or not: a closed screen stays silent.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    // Has to follow the activeSelf test above; hiding the object first would silence the closing
    // sound every time.
    gameObject().SetActive(false);
    milaImg->SetActive(false);
    milaBtn->SetActive(false);
    // A negative start time makes the next opening run the promotion's delays from the beginning.
    _promoShownAt = -1.0;
}

// Writes the localized texts that do not depend on level or experience. The time label is touched
// only for a waiting blessing; for a running one DrawTimes owns both its text and its position.
void UBlessUI::OnRefresh()
{
    _storeText->SetText(LocalizingManager::GetLocalizing(kStoreKey));
    _bubbleText->SetText(LocalizingManager::GetLocalizing(kBubbleKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (const eBlessType type : kTypes)
    {
        const auto i = static_cast<std::size_t>(type);
        Layer& layer = _layers[i];
        layer.subject->SetText(LocalizingManager::GetLocalizing(kSubjectKeys[i]));
        layer.describe->SetText(LocalizingManager::GetLocalizing(kDescribeKeys[i]));
        if (!IsActiveBlessState(type))
        {
            layer.time->SetText(LocalizingManager::GetLocalizing(kStartKey));
            layer.obj->transform().SetLocalPosition(kIdleObjPosition);
        }
    }
}

// Active means strictly more than zero seconds left, so a blessing at exactly 0 can be started
// again. A value outside the three cases counts as inactive.
bool UBlessUI::IsActiveBlessState(eBlessType type)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
    case eBlessType::AttackDamage:
    case eBlessType::Cooltime:
        return TimeOf(type) > 0.0;
    }
    return false;
}

// The name tells the ad gate which placement the tap came from. A value outside the three cases
// yields an empty name.
std::string UBlessUI::GetAdEventNameByBless(eBlessType type)
{
    switch (type)
    {
    case eBlessType::GoldObtain:
        return "AD_Bless_Gold";
    case eBlessType::AttackDamage:
        return "AD_Bless_Attack";
    case eBlessType::Cooltime:
        return "AD_Bless_Time";
    }
    return {};
}

// Nothing starts on the tap itself: the gate receives the start as a callback, with the blessing's
// type captured by value.
void UBlessUI::OnClickStart(eBlessType type)
{
    RewardedAdGate::Grant(GetAdEventNameByBless(type), [this, type] { OnClickBlessButton(type); });
}

void UBlessUI::OnClickBlessButton(eBlessType type)
{
    // Checked again when the ad pays: a blessing started meanwhile is not started twice.
    if (TimeOf(type) > 0.0)
        return;
    // The gate counted the ad that paid for this start.
    Player::SnapshotDataProperty().Bless().StartByWatchedAd(type);
}

void UBlessUI::OnChangedBlessState(eBlessType type)
{
    if (gameObject().activeInHierarchy())
        DrawBlessLayer(type, IsActiveBlessState(type));
}

// Redraws one row except for the minutes of a running blessing, which DrawTimes writes. The caller
// passes the state for the button, the rotation and the start label, while the two switch images
// ask their own conditions on Refresh.
void UBlessUI::DrawBlessLayer(eBlessType type, bool isActive)
{
    Layer& layer = LayerOf(type);
    const auto [level, exp] = PlayerBless::ProgressOf(Player::Data(), type);
    const Data::BlessData* row = DataManager::Get<BlessTable>().Item(type, level);
    layer.background->Refresh();
    // Without a table row for this level, the bonus, experience and bar keep what they showed
    // before; the level and the button are still updated.
    if (row != nullptr)
    {
        // The cooldown bonus is stored as a fraction and the other two as percentages: a cooldown
        // Value of 0.05 becomes 5, while a gold Value of 5 stays 5.
        const float bonus = type == eBlessType::Cooltime ? row->Value * 100.0f : row->Value;
        layer.amount->SetText(ResultAssets::FillValue("{0}%", bonus));
        layer.exp->SetText(fmt::format("{}/{}", exp, row->Exp));
        // The bar shows the experience as a share of the row's requirement, so 3 of 10 fills 0.3.
        // A requirement of zero would divide by zero and is drawn as a full bar instead.
        layer.expFill->SetFillAmount(row->Exp > 0 ? static_cast<float>(exp) / static_cast<float>(row->Exp)
                                                  : 1.0f);
    }
    // Levels are stored from zero and shown from one, so stored level 0 reads as 1. The table
    // lookup above uses the stored value.
    layer.level->SetText(std::to_string(level + 1));
    layer.button->SetImage(!isActive);
    layer.button->SetInteractable(!isActive);
    layer.picture->Refresh();
    layer.rotator->SetEnabled(isActive);
    if (!isActive)
        layer.time->SetText(LocalizingManager::GetLocalizing(kStartKey));
}

void UBlessUI::DrawVIP()
{
    UBlessUI_VIPTipLayer::DrawVIP(*_vipLevelText, *_vipAttackDamageRateText, *_vipHPRateText);
}

void UBlessUI::LateUpdate()
{
    CheckPromo();
    DrawTimes();
}

void UBlessUI::DrawTimes()
{
    for (const eBlessType type : kTypes)
    {
        if (!IsActiveBlessState(type))
            continue;
        Layer& layer = LayerOf(type);
        // Rounds down to whole minutes: 1799 seconds show as 29, and the last 59 seconds show as 0
        // while the blessing is still active.
        const auto m = static_cast<std::int32_t>(std::floor(TimeOf(type) / 60.0));
        // This runs on every late pass, so the text is looked up and written only when the whole
        // minute changes.
        if (m == layer.minutes)
            continue;
        layer.minutes = m;
        layer.time->SetText(LocalizingManager::GetLocalizing(kMinutesLeftKey, static_cast<std::int64_t>(m)));
        layer.obj->transform().SetLocalPosition(kRunningObjPosition);
    }
}

void UBlessUI::CheckPromo()
{
    const SnapshotData& data = Player::Data();
    // The limit itself is excluded: with kPromoQuestOrder at 15, quest order 16 is the first to go
    // on.
    if (data.QuestOrder() <= kPromoQuestOrder)
        return;
    if (data.AutoBless())
    {
        // The picture and the bubble are children of this object, so hiding it hides them too.
        autoBless->SetActive(false);
        _promoShownAt = -1.0;
        return;
    }
    autoBless->SetActive(true);
    const double now = engine::Time::time();
    // Only the first pass after a reset stores the time. If that is 12.0, the picture appears from
    // 12.5 and the button from 13.0.
    if (_promoShownAt < 0.0)
        _promoShownAt = now;
    milaImg->SetActive(now - _promoShownAt >= kImageDelay);
    milaBtn->SetActive(now - _promoShownAt >= kButtonDelay);
}

// Hides the screen directly instead of through Disable, so no closing sound plays on the way to
// the store. The promotion is reset here as well, so its delays start over on return.
void UBlessUI::OnClickAutoBless()
{
    gameObject().SetActive(false);
    milaImg->SetActive(false);
    milaBtn->SetActive(false);
    _promoShownAt = -1.0;
    // Game time stops only once the highlight is armed; the shortcut lets it go on the tap.
    StoreShortcut::OpenWithHighlight(StoreTab::Package, kAutoBlessCard, kAutoBlessMask);
}
