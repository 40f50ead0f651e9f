/*
 * Draws one season quest slot and forwards its claim tap. Initialize ties the row to a slot
 * number, and later calls use that number to read the quest id, the progress and the state from
 * the player's data, so the row keeps no copy of them. Enable writes the parts that depend on the
 * quest, then calls OnChangedState for the parts that depend on progress. OnChangedState can also
 * be called alone when a slot changes while the row is visible.
 */
#include "ui/screens/content/season/SeasonQuestContents.h"

#include "core/Enums.h"
#include "data/LocalizingManager.h"
#include "data/SeasonQuestData.h"
#include "data/SeasonQuestTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kPremiumKey = 277;
constexpr std::int32_t kProgressingKey = 518;
constexpr std::int32_t kClaimKey = 120;
constexpr std::int32_t kClaimedKey = 192;
} // namespace

void SeasonQuestContents::Initialize(int slot)
{
    _typeTagImage = &Require<SwitchImage>("NameTag");
    _typeText = &Require<engine::ui::Label>("NameTag/Text_Type");
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _progressImg = &static_cast<engine::RectTransform&>(Child(kFillPath).transform());
    // The full bar size is taken before OnChangedState first shrinks the bar. A second Initialize
    // would take the shrunken width as full and add a second click handler.
    _sizeDelta = _progressImg->sizeDelta();
    _conditionCountText = &Require<engine::ui::Label>(kCountPath);
    _rewardCountText = &Require<engine::ui::Label>("Img_Reward/Text_Count");
    _bgSwitchImage = &Require<SwitchImage>("");
    getButton = &Require<SwitchButton>(kButtonPath);
    _getButtonText = &Require<engine::ui::Label>(kButtonTextPath);
    mask = &Child(kMaskPath);
    lockedImg = &Child(kLockedPath);
    takedImg = &Child(kTakedPath);
    _noPrimiumDecsText = &Require<engine::ui::Label>(std::string(kLockedPath) + "/Text");
    _number = slot;
    // The tap is forwarded in every state; the row makes no check of its own and leaves the
    // decision to ClearQuest.
    getButton->onClick.Add([this] { Player::SnapshotDataProperty().SeasonPass().ClearQuest(_number); });
}

// Goes from slot to quest id to table row: slot 2 reads the third entry of the player's quest list
// and looks that id up in the table. A missing table or a slot outside the list gives null. Since
// nothing is cached, a new quest in the slot is picked up at the next call.
const Data::SeasonQuestData* SeasonQuestContents::Data() const
{
    const auto* table = DataManager::Find<SeasonQuestTable>();
    const auto& slots = Player::Data().SeasonQuestDic();
    if (table == nullptr || _number < 0 || _number >= static_cast<int>(slots.size()))
        return nullptr;
    return table->Item(slots[static_cast<std::size_t>(_number)]);
}

void SeasonQuestContents::Enable()
{
    gameObject().SetActive(true);
    // Without a quest the tag, title and reward stay as they were, while OnChangedState below
    // still runs and shows a goal of 0 with an empty bar.
    if (const Data::SeasonQuestData* quest = Data())
    {
        _typeTagImage->SwitchSpriteWithoutCondition(quest->Type == eSeasonQuestType::Weekly ? 1 : 0);
        _titleText->SetText(LocalizingManager::GetLocalizing(quest->QuestInfoKey));
        _rewardCountText->SetText(std::to_string(quest->RewardExp));
    }
    OnChangedState();
}

void SeasonQuestContents::Disable()
{
    gameObject().SetActive(false);
}

void SeasonQuestContents::OnRefresh()
{
    if (const Data::SeasonQuestData* quest = Data())
        _typeText->SetText(LocalizingManager::GetLocalizing(quest->QuestNameKey));
}

void SeasonQuestContents::OnChangedState()
{
    const auto state = Player::SnapshotDataProperty().SeasonPass().GetSeasonPassQuestState(_number);
    switch (state)
    {
    // The button caption is the same as for a quest in progress; the cover with its own text tells
    // the player that the premium pass is needed.
    case eSeasonQuestState::NonePremiumPass:
        _bgSwitchImage->SwitchSpriteWithoutCondition(0);
        mask->SetActive(true);
        lockedImg->SetActive(true);
        takedImg->SetActive(false);
        _noPrimiumDecsText->SetText(LocalizingManager::GetLocalizing(kPremiumKey));
        getButton->SetImage(false);
        _getButtonText->SetText(LocalizingManager::GetLocalizing(kProgressingKey));
        break;
    case eSeasonQuestState::Progressing:
        _bgSwitchImage->SwitchSpriteWithoutCondition(0);
        // Both cover pictures are children of the mask, so hiding the mask hides them too and
        // their own flags need no change here. The two states that show the mask set both flags.
        mask->SetActive(false);
        getButton->SetImage(false);
        _getButtonText->SetText(LocalizingManager::GetLocalizing(kProgressingKey));
        break;
    // The one state that gives the button its active picture; the background is shared with the
    // completed state.
    case eSeasonQuestState::PossibleComplete:
        _bgSwitchImage->SwitchSpriteWithoutCondition(1);
        mask->SetActive(false);
        getButton->SetImage(true);
        _getButtonText->SetText(LocalizingManager::GetLocalizing(kClaimKey));
        break;
    case eSeasonQuestState::Completed:
        _bgSwitchImage->SwitchSpriteWithoutCondition(1);
        mask->SetActive(true);
        lockedImg->SetActive(false);
        takedImg->SetActive(true);
        getButton->SetImage(false);
        _getButtonText->SetText(LocalizingManager::GetLocalizing(kClaimedKey));
        break;
    }
    const auto& progress = Player::Data().SeasonQuestStateDic();
    // The progress list is checked separately from the quest list, so a slot with no entry yet
    // counts as 0 done.
    const std::int64_t done = _number >= 0 && _number < static_cast<int>(progress.size())
                                  ? progress[static_cast<std::size_t>(_number)]
                                  : 0;
    const Data::SeasonQuestData* quest = Data();
    const std::int64_t goal = quest != nullptr ? quest->ConditionAmount : 0;
    _conditionCountText->SetText(fmt::format("{}/{}", done, goal));
    // A goal of 0 skips the division. With 3 of 4 done the share is 0.75; with 6 of 4 it is held
    // at 1, while the text still reads 6/4.
    const float share =
        goal > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(goal), 0.0f, 1.0f) : 0.0f;
    // Scales the stored full width, not the current one, so repeated calls do not shrink the bar
    // further.
    _progressImg->SetSizeDelta({_sizeDelta.x * share, _sizeDelta.y});
}
