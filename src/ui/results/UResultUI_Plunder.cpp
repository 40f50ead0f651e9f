/*
 * Drives one panel with three layouts: treasure income, a plunder level reached and a quest
 * reward. Each opening method picks its layout with Show, fills that part and ends in the plain
 * Enable, which redraws the shared header from the player's data and marks the panel busy. Disable
 * undoes this, runs a callback that a level result may have left behind, counts the close and lets
 * OfferAfterClose decide on an offer. Enabled income lines and the pending callback last from an
 * opening to its close, so both are cleared there.
 */
#include "ui/results/UResultUI_Plunder.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/UResultUI.h"

#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kIncomeTitleKey = 147;
constexpr std::int32_t kLevelTitleKey = 313;
constexpr std::int32_t kLevelPercentKey = 314;
constexpr std::int32_t kBuildingKey = 315;
constexpr std::int32_t kQuestTitleKey = 1125;
constexpr std::int32_t kExitKey = 110;
// Compared inclusively: at quest order 36 no offer appears, at 37 it can.
constexpr std::int64_t kLastQuestWithoutOffer = 36;
constexpr int kCloseCountForSecondOffer = 10;

std::string LevelText(std::int64_t level)
{
    return std::to_string(level);
}
} // namespace

void UResultUI_Plunder::InitReference()
{
    _playerEXPText = &Require<engine::ui::Label>("ImageRect/Header/Text_PlayerEXP");
    _playerEXPFillImage = &Require<engine::ui::Image>("ImageRect/Header/Img_PlayerEXPFill");
    _playerPlunderLevelText = &Require<engine::ui::Label>("ImageRect/Header/LevelBadge/Text_PlunderLevel");
    _currentLevelText2 = &Require<engine::ui::Label>("ImageRect/LevelUpRect/LevelImage2/text");
    _iconNameText = &Require<engine::ui::Label>("ImageRect/Text_IconName");

    _assetRect = &Child("ImageRect/AssetsRect");
    _levelUpRect = &Child("ImageRect/LevelUpRect");
    _questRect = &Child("ImageRect/QuestRect");

    _assetTitleText = &Require<engine::ui::Label>("ImageRect/AssetsRect/titleText");
    _assetExpText = &Require<engine::ui::Label>("ImageRect/AssetsRect/ReceivedEXPText");
    _bronzeValueText = &Require<engine::ui::Label>("ImageRect/AssetsRect/rewardsRect/BronzeRect/valueText");
    _silverValueText = &Require<engine::ui::Label>("ImageRect/AssetsRect/rewardsRect/SilverRect/valueText");
    _goldValueText = &Require<engine::ui::Label>("ImageRect/AssetsRect/rewardsRect/GoldRect/valueText");
    _bronzeRectobj = &Child("ImageRect/AssetsRect/rewardsRect/BronzeRect");
    _silverRectobj = &Child("ImageRect/AssetsRect/rewardsRect/SilverRect");
    _goldRectobj = &Child("ImageRect/AssetsRect/rewardsRect/GoldRect");

    _levelTitleText = &Require<engine::ui::Label>("ImageRect/LevelUpRect/titleText");
    _currentLevelText = &Require<engine::ui::Label>("ImageRect/LevelUpRect/LevelImage/text");
    _levelIncreasedPercentText = &Require<engine::ui::Label>("ImageRect/LevelUpRect/levelupPercentText");
    _levelValueText = &Require<engine::ui::Label>("ImageRect/LevelUpRect/valueText");
    _levelRewardIcon = &Require<engine::ui::Image>("ImageRect/LevelUpRect/RewardIcon");

    _questTitleText = &Require<engine::ui::Label>("ImageRect/QuestRect/titleText");
    _questValueText = &Require<engine::ui::Label>("ImageRect/QuestRect/valueText");
    _questRewardIcon = &Require<engine::ui::Image>("ImageRect/QuestRect/RewardIcon");

    Require<engine::ui::Button>("ImageRect/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Plunder::Disable>(*this));
    _exitText = Child("ImageRect/Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
}

// Exactly one of the three areas is left active, so whatever an earlier opening showed is hidden.
void UResultUI_Plunder::Show(Layout layout)
{
    _assetRect->SetActive(layout == Layout::Assets);
    _levelUpRect->SetActive(layout == Layout::LevelUp);
    _questRect->SetActive(layout == Layout::Quest);
}

// Types and amounts are paired by index, and the shorter list sets the limit: two types with one
// amount fill one line. Lines are only switched on here; Disable switches them off, so income
// arriving while the panel is open adds its lines to those already shown.
void UResultUI_Plunder::Enable(const std::vector<eAssetType>& incomeTypes, const std::vector<double>& Incomes,
                               std::int64_t exp)
{
    Show(Layout::Assets);
    for (std::size_t i = 0; i < incomeTypes.size() && i < Incomes.size(); ++i)
        AssetRectOpenUIByIncomeType(incomeTypes[i], Incomes[i]);
    _assetTitleText->SetText(LocalizingManager::GetLocalizing(kIncomeTitleKey));
    _assetExpText->SetText(fmt::format("+ {}", exp));
    Enable();
}

void UResultUI_Plunder::Enable(eAssetType asset, double amount, std::int64_t exp)
{
    Enable(std::vector<eAssetType>{asset}, std::vector<double>{amount}, exp);
}

// A second amount for the same treasure overwrites the text and is not added to it. The name label
// is shared by the lines, so after several treasures it holds the name of the last one.
void UResultUI_Plunder::AssetRectOpenUIByIncomeType(eAssetType asset, double amount)
{
    engine::GameObject* line = nullptr;
    engine::ui::Label* value = nullptr;
    switch (asset)
    {
    case eAssetType::TreasureBronze:
        line = _bronzeRectobj;
        value = _bronzeValueText;
        break;
    case eAssetType::TreasureSilver:
        line = _silverRectobj;
        value = _silverValueText;
        break;
    case eAssetType::TreasureGold:
        line = _goldRectobj;
        value = _goldValueText;
        break;
    default:
        // Other assets have no line here, and the name label keeps its text as well.
        return;
    }
    line->SetActive(true);
    value->SetText(DigitExtension::ToCurrencyStringZeroPoint(amount));
    _iconNameText->SetText(ResultAssets::AssetName(asset));
}

void UResultUI_Plunder::EnableLevelResult(const PlunderLevelUpResultStruct& resultStructure)
{
    _levelResult = resultStructure;
    Show(Layout::LevelUp);
    _levelTitleText->SetText(LocalizingManager::GetLocalizing(kLevelTitleKey));
    // PlayerLevel is the level just reached: for 8, this label shows 8 and the second one shows 7,
    // the level before.
    _currentLevelText->SetText(LevelText(_levelResult.PlayerLevel));
    _currentLevelText2->SetText(LevelText(_levelResult.PlayerLevel - 1));
    _levelIncreasedPercentText->SetText(LocalizingManager::GetLocalizing(kLevelPercentKey));
    // The reward was granted when the level was reached; a reward box's contents, drawn then, are
    // shown once this panel closes.
    LevelRewardCallback = nullptr;
    // RewardValue has two meanings: for a Plunder reward it is an index into PlunderTable, for the
    // other types it is the amount shown.
    if (_levelResult.RewardType != ePlunderRewardType::Plunder)
    {
        const eAssetType asset = GetRewardAssetType(_levelResult.RewardType);
        _levelValueText->SetText(ResultAssets::Times(_levelResult.RewardValue));
        _levelRewardIcon->SetSprite(ResultAssets::AssetIcon(asset));
        _iconNameText->SetText(ResultAssets::AssetName(asset));
        // The contents are captured by value, so the callback keeps its own copy even if
        // _levelResult is overwritten before the close.
        if (IsRewardBoxType(_levelResult))
            LevelRewardCallback = [this, asset, contents = _levelResult.BoxContents]
            {
                // Looked up when the callback runs and not when it is made, since there may be no
                // overlay by then.
                if (UResultUI* overlay = Overlay())
                    overlay->ViewRewardBoxResult(asset, contents);
            };
    }
    else
    {
        _levelValueText->SetText(LocalizingManager::GetLocalizing(kBuildingKey));
        const auto* table = DataManager::Find<PlunderTable>();
        // The table or the row can be missing; the icon then gets an empty sprite name and the
        // panel still opens.
        const Data::PlunderData* row = table ? table->Item(_levelResult.RewardValue) : nullptr;
        _levelRewardIcon->SetSprite(row ? ResultAssets::Sprite(row->IconPath) : std::string{});
    }
    Enable();
}

void UResultUI_Plunder::EnableQuestReward(eAssetType asset, std::int64_t amount)
{
    Show(Layout::Quest);
    _questTitleText->SetText(LocalizingManager::GetLocalizing(kQuestTitleKey));
    _questRewardIcon->SetSprite(ResultAssets::AssetIcon(asset));
    _questValueText->SetText(ResultAssets::Times(amount));
    _iconNameText->SetText(ResultAssets::AssetName(asset));
    Enable();
}

// The last step of every opening. It reads the player's data afresh, so the header shows the state
// after the reward was granted and not the state the caller saw before.
void UResultUI_Plunder::Enable()
{
    const SnapshotData& data = Player::Data();
    const std::int64_t exp = data.PlunderExpPoint();
    const auto* table = DataManager::Find<PlunderLevelTable>();
    const Data::PlunderLevelData* row = table ? table->Item(data.PlunderPlayerLevel()) : nullptr;
    const std::int64_t required = row ? row->RequiredEXP : 0;
    _playerEXPText->SetText(fmt::format("{}/{}", exp, required));
    // A level that needs nothing (or is missing from the table) reads as a full bar.
    _playerEXPFillImage->SetFillAmount(
        required > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(required)) : 1.0f);
    _playerPlunderLevelText->SetText(LevelText(data.PlunderPlayerLevel()));
    if (_exitText)
        _exitText->SetText(LocalizingManager::GetLocalizing(kExitKey));
    // Cleared before activation, so the panel already counts as busy when it becomes active.
    _isAvailable = false;
    gameObject().SetActive(true);
}

void UResultUI_Plunder::Disable()
{
    // Keeps a repeated close from running the rest twice, above all from raising the count that
    // times the offers.
    if (!gameObject().activeSelf())
        return;
    _bronzeRectobj->SetActive(false);
    _silverRectobj->SetActive(false);
    _goldRectobj->SetActive(false);
    // The panel is free and hidden before the callback runs, because the callback may open the
    // next result on the same overlay.
    _isAvailable = true;
    gameObject().SetActive(false);
    HideOverlay();
    if (std::function<void()> callback = std::move(LevelRewardCallback))
    {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing
        // this before the call also preserves a new callback set by whatever the call opens.
        LevelRewardCallback = nullptr;
        callback();
    }
    // Counts every close, including those at quest orders too low for an offer.
    ++_uiCount;
    OfferAfterClose();
}

// Each offer is tied to a PlayerPrefs key and comes up only while that key is absent. For a player
// past the quest limit with neither key set, close 1 brings the first offer and close 10 the
// second, which also resets the count. Close 11 then counts as 1 again, but the first key exists
// by now and nothing is shown.
void UResultUI_Plunder::OfferAfterClose()
{
    const SnapshotData& data = Player::Data();
    if (data.QuestOrder() <= kLastQuestWithoutOffer || data.IsPlunderMaxStoragePurchased())
        return;
    const char* key = nullptr;
    if (_uiCount == 1)
        key = engine::PlayerPrefs::HasKey(kFirstOfferKey) ? nullptr : kFirstOfferKey;
    else if (_uiCount >= kCloseCountForSecondOffer && !engine::PlayerPrefs::HasKey(kSecondOfferKey))
    {
        key = kSecondOfferKey;
        _uiCount = 0;
    }
    if (!key)
        return;
    if (UIManager::HasInstance() && UIManager::Instance().GameUIRoot())
        if (UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::AdventurePopupUI))
            offer->Enable();
    // Reached only when a key was chosen, so closes without an offer leave the preferences
    // untouched.
    engine::PlayerPrefs::SetFlag(key);
}

eAssetType UResultUI_Plunder::GetRewardAssetType(ePlunderRewardType type)
{
    // A level's reward box shows as the box; every other reward as a quest's reward shows.
    switch (type)
    {
    case ePlunderRewardType::RewardBox1:
        return eAssetType::RewardBox1;
    case ePlunderRewardType::RewardBox2:
        return eAssetType::RewardBox2;
    case ePlunderRewardType::RewardBox3:
        return eAssetType::RewardBox3;
    default:
        return PlayerPlunder::GetQuestRewardAssetType(type);
    }
}

// These three types have to match the box cases in GetRewardAssetType: a new box added only there
// would show its icon, but its contents would never be opened after the close.
bool UResultUI_Plunder::IsRewardBoxType(const PlunderLevelUpResultStruct& result)
{
    return result.RewardType == ePlunderRewardType::RewardBox1 ||
           result.RewardType == ePlunderRewardType::RewardBox2 ||
           result.RewardType == ePlunderRewardType::RewardBox3;
}
