/*
 * Presents one daily quest as a list row and lets the player claim its reward, directly or after a
 * rewarded ad. Bind or ReInitialize chooses the quest; Redraw then reads progress and claims from
 * the player's data and picks the unfinished, finished, ad or claimed look. GetReward claims
 * through the daily quest module and, on success, applies the claimed look with OnRewarded.
 * OnClickBonus sends the tap through the ad gate, unlocks the quest in the module and redraws. The
 * row keeps no progress of its own, only the quest and whether it has already moved to the top.
 */
#include "ui/screens/content/daily/UDailyQuestElementUI.h"

#include "data/DailyQuestData.h"
#include "data/DailyQuestTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"

#include <algorithm>

namespace
{
constexpr std::int32_t kClaimedKey = 192;
constexpr std::int32_t kCompletedKey = 193;
constexpr std::int32_t kClaimKey = 129;
constexpr std::int32_t kClaimSound = 10004;
constexpr const char* kPlacement = "AD_DailyQuest_Bonus";
// Sprite indexes of the row's switch images.
constexpr int kDone = 0;
constexpr int kBusy = 1;
// Only the background uses this index; the icon, gauge and button images need just the first two
// sprites.
constexpr int kBonusDone = 2;
// Light text on the dark rows, dimmed once claimed.
constexpr engine::Color kOpenColor{0.957f, 0.945f, 0.91f, 1.0f};
constexpr engine::Color kClaimedColor{0.659f, 0.678f, 0.761f, 1.0f};

PlayerDailyQuest& Module()
{
    return Player::SnapshotDataProperty().DailyQuest();
}
} // namespace

void UDailyQuestElementUI::Bind(const std::string& index)
{
    // Set before Initialize because InitReference draws the reward from it.
    _questData = DataManager::Get<DailyQuestTable>().Item(index);
    Initialize();
}

// Reuses the row for another quest without looking up its widgets or adding the click handlers
// again.
UDailyQuestElementUI& UDailyQuestElementUI::ReInitialize(const std::string& index)
{
    _questData = DataManager::Get<DailyQuestTable>().Item(index);
    DrawReward();
    // Has to come before Redraw: RedrawImages takes an active _completedRect to mean that the
    // claimed look is already in place, so a row left from a claimed quest must be cleared first.
    OnReinitialized();
    Redraw();
    // Cleared after the redraw, so the next Redraw of a finished, unclaimed quest moves the row to
    // the front once more.
    HasMovedToTopRectBefore = false;
    return *this;
}

void UDailyQuestElementUI::InitReference()
{
    _background = &Require<SwitchImage>("");
    _icon = &Require<SwitchImage>("Img_Icon");
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _fill = &Require<SwitchImage>("GaugeBar/Fill");
    // The fill amount set by the redraws shows as a gauge only on an image of the filled type.
    _fill->SetType(engine::ui::ImageType::Filled);
    _fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    _completedGaugeText = &Child("GaugeBar/CompletedText");
    _completedGaugeLabel = &Require<engine::ui::Label>("GaugeBar/CompletedText");
    _assetBox = &Require<engine::ui::Image>("Btn_Asset");
    _assetIcon = &Require<engine::ui::Image>("Btn_Asset/Img_Icon");
    _assetCount = &Require<engine::ui::Label>("Btn_Asset/Text_Count");
    _claimButton = &Require<engine::ui::Button>(kClaimPath);
    _claimImage = &Require<SwitchImage>(kClaimPath);
    _claimText = &Require<engine::ui::Label>("Btn_Reward/Text");
    _dot = &Child(kDotPath);
    _completedRect = &Child(kClaimedPath);
    _completedText = &Require<engine::ui::Label>("CompletedRect/Text");
    _adButton = &Require<engine::ui::Button>(kAdPath);
    _adImage = &Require<SwitchImage>(kAdPath);
    // The switch images take no type from the template: the panels and buttons are nine-sliced here.
    for (SwitchImage* sliced : {_background, _claimImage, _adImage})
        sliced->SetType(engine::ui::ImageType::Sliced);
    _claimButton->onClick.Add(engine::Delegate<void()>::Bind<&UDailyQuestElementUI::GetReward>(*this));
    _adButton->onClick.Add(engine::Delegate<void()>::Bind<&UDailyQuestElementUI::OnClickBonus>(*this));
    DrawReward();
    _completedRect->SetActive(false);
    _completedGaugeText->SetActive(false);
    _dot->SetActive(false);
    HasMovedToTopRectBefore = false;
    Refresh();
}

void UDailyQuestElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UDailyQuestElementUI::Disable()
{
    gameObject().SetActive(false);
}

void UDailyQuestElementUI::OnRefresh()
{
    _completedText->SetText(LocalizingManager::GetLocalizing(kCompletedKey));
    _claimText->SetText(LocalizingManager::GetLocalizing(kClaimKey));
    _completedGaugeLabel->SetText(LocalizingManager::GetLocalizing(kClaimedKey));
}

std::int64_t UDailyQuestElementUI::LongIndex() const
{
    return _questData ? _questData->Index : 0;
}

// A quest with no entry in the dictionary has not been advanced yet and counts as 0, the same as a
// row without a quest.
std::int64_t UDailyQuestElementUI::Progress() const
{
    if (_questData == nullptr)
        return 0;
    const auto& progress = Player::Data().DailyQuestsDictionary();
    const auto found = progress.find(_questData->IndexToString);
    return found == progress.end() ? 0 : found->second;
}

// Progress beyond the required amount still counts as completed. Without a quest the answer is
// false, so an empty row can never be claimed.
bool UDailyQuestElementUI::IsCompleted() const
{
    return _questData != nullptr && Progress() >= _questData->ConditionAmount;
}

// Claimed quests are kept as a list of index strings, so this is a linear search for the row's own
// index.
bool UDailyQuestElementUI::IsReceived() const
{
    return _questData != nullptr &&
           std::ranges::find(Player::Data().DailyQuestsReceivedList(), _questData->IndexToString) !=
               Player::Data().DailyQuestsReceivedList().end();
}

bool UDailyQuestElementUI::WaitsForAd() const
{
    return _questData != nullptr && Module().NeedsAdvertisement(*_questData);
}

void UDailyQuestElementUI::DrawReward()
{
    if (_questData == nullptr)
        return;
    _assetIcon->SetSprite(ResultAssets::AssetIcon(_questData->RewardType));
    _assetCount->SetText(std::to_string(_questData->RewardAmount));
}

void UDailyQuestElementUI::Redraw()
{
    Refresh();
    RedrawTexts();
    RedrawImages();
}

void UDailyQuestElementUI::RedrawTexts()
{
    if (_questData == nullptr)
        return;
    // A quest that needs a single step shows a plain 1 instead of a counter; one that needs 5 and
    // stands at 3 shows (3/5). Progress is not capped here.
    const std::string value = _questData->ConditionAmount < 2
                                  ? std::string("1")
                                  : fmt::format("({0}/{1})", Progress(), _questData->ConditionAmount);
    _titleText->SetText(ContentSupport::ReplaceFirstParameter(
        LocalizingManager::GetLocalizing(_questData->QuestInfoKey), value));
}

void UDailyQuestElementUI::RedrawImages()
{
    if (_questData == nullptr)
        return;
    // A claimed quest skips all the looks below. The active _completedRect keeps OnRewarded from
    // running on each redraw, which would send the row to the end of the list every time.
    if (IsReceived())
    {
        if (!_completedRect->activeSelf())
            OnRewarded();
        return;
    }
    const bool done = IsCompleted();
    const int look = done ? kDone : kBusy;
    _background->SwitchSpriteWithoutCondition(look);
    _icon->SwitchSpriteWithoutCondition(look);
    _fill->SwitchSpriteWithoutCondition(look);
    // The division is done in floating point, so 3 of 5 gives 0.6 and not 0. The lower bound of 1
    // prevents a division by zero when the quest has no required amount.
    _fill->SetFillAmount(
        static_cast<float>(static_cast<double>(Progress()) /
                           static_cast<double>(std::max<std::int64_t>(1, _questData->ConditionAmount))));
    _completedGaugeText->SetActive(done);
    // Exactly one of the two buttons is left visible. The ad button can be tapped only once the
    // quest is completed, so an ad cannot be watched ahead of the work.
    if (WaitsForAd())
    {
        // Replaces the background chosen above, so a finished quest that still needs its ad stands
        // out from one that can be claimed at once.
        _background->SwitchSpriteWithoutCondition(done ? kBonusDone : kBusy);
        _assetBox->SetSprite(_ImgArr[1]);
        _claimButton->gameObject().SetActive(false);
        _adButton->gameObject().SetActive(true);
        _adImage->SwitchSpriteWithoutCondition(look);
        _adButton->SetInteractable(done);
    }
    else
    {
        _claimButton->gameObject().SetActive(true);
        _claimImage->SwitchSpriteWithoutCondition(look);
        _claimImage->SetRaycastTarget(done);
        _claimButton->SetInteractable(done);
        _adButton->gameObject().SetActive(false);
    }
    _dot->SetActive(done);
    // Moves a finished row to the front only once; otherwise each redraw would reshuffle the
    // finished rows.
    if (done && !HasMovedToTopRectBefore)
    {
        transform().SetAsFirstSibling();
        HasMovedToTopRectBefore = true;
    }
    // Comes after the ad branch on purpose: an unfinished quest behind an ad ends up with the
    // first box sprite, and only a finished one keeps the second.
    if (!done)
        _assetBox->SetSprite(_ImgArr[0]);
}

// Puts the row into its claimed look, both right after a claim and when a redraw finds the quest
// already claimed. The gauge is set to full without reading the progress, and the row goes to the
// end of the list.
void UDailyQuestElementUI::OnRewarded()
{
    _completedRect->SetActive(true);
    _completedGaugeText->SetActive(false);
    _claimText->SetText(LocalizingManager::GetLocalizing(kClaimedKey));
    _claimButton->gameObject().SetActive(true);
    // The claimed look keeps the button in sight; it no longer takes taps.
    _claimImage->SetRaycastTarget(false);
    _claimButton->SetInteractable(false);
    _adButton->gameObject().SetActive(false);
    _dot->SetActive(false);
    _background->SwitchSpriteWithoutCondition(kBusy);
    _claimImage->SwitchSpriteWithoutCondition(kBusy);
    _icon->SwitchSpriteWithoutCondition(kDone);
    _fill->SwitchSpriteWithoutCondition(kDone);
    _fill->SetFillAmount(1.0f);
    _titleText->SetColor(kClaimedColor);
    transform().SetAsLastSibling();
}

// Undoes the claimed look and leaves both buttons hidden; the redraw that follows shows the one
// that fits the new quest.
void UDailyQuestElementUI::OnReinitialized()
{
    _completedRect->SetActive(false);
    _completedGaugeText->SetActive(false);
    _dot->SetActive(false);
    _claimText->SetText(LocalizingManager::GetLocalizing(kClaimKey));
    _claimButton->gameObject().SetActive(false);
    _background->SwitchSpriteWithoutCondition(kBusy);
    _claimImage->SwitchSpriteWithoutCondition(kBusy);
    _icon->SwitchSpriteWithoutCondition(kBusy);
    _fill->SwitchSpriteWithoutCondition(kBusy);
    _fill->SetFillAmount(0.0f);
    // The redraws never set the title's color, so without this line a reused row would keep the
    // dimmed color of a claimed quest.
    _titleText->SetColor(kOpenColor);
    _adButton->gameObject().SetActive(false);
}

void UDailyQuestElementUI::GetReward()
{
    // The module refuses a second claim of the same quest, and one still behind its ad.
    if (_questData == nullptr || IsReceived() || !IsCompleted() || WaitsForAd())
        return;
    UISound::Play(kClaimSound);
    PlayerDailyQuest& module = Module();
    module.OnReceivedQuestReward(_questData->ConditionType, _questData->IndexToString);
    // The received list is read again to learn whether the module accepted the claim. If it did
    // not, the row stays as it was and nothing is counted.
    if (!IsReceived())
        return;
    // A successful claim is itself progress for the quests that count cleared daily quests, so it
    // must be reported only after the check above.
    module.TriggerQuestProgress(eDailyQuestType::DailyQuestClear);
    OnRewarded();
}

void UDailyQuestElementUI::OnClickBonus()
{
    if (_questData == nullptr || !IsCompleted() || !WaitsForAd())
        return;
    // Copied because the row may show another quest by the time the ad pays; the unlock must go to
    // the quest that was tapped.
    const std::string index = _questData->IndexToString;
    // Lets the callback find out whether the row still exists before touching it.
    engine::Ref<UDailyQuestElementUI> self(this);
    RewardedAdGate::Grant(kPlacement,
                          [self, index]
                          {
                              // The unlock does not depend on the row, so the player gets it even
                              // if the row is gone. The redraw happens only while the row still
                              // shows the same quest.
                              Module().UnlockBonus(index);
                              if (self && self->_questData && self->_questData->IndexToString == index)
                                  self->Redraw();
                          });
}
