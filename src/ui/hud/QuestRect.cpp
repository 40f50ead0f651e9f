/*
 * Draws the current quest as a title, a progress line and a reward, and turns a tap into a claim
 * or a jump to another screen. InitReference has to run first, since the drawing methods use most
 * of the elements it looks up without a null check. SetQuestInfo gives the panel its in-progress
 * look and SetQuestClearableState its claimable one. No separate flag records which is showing:
 * the highlight's active state is the record, and OnRefresh reads it to pick the title. The quest
 * is not kept here but fetched from QuestManager on each call.
 */
#include "ui/hud/QuestRect.h"

#include "battle/presentation/InputManager.h"
#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "data/QuestData.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 1135;
constexpr std::int32_t kClaimKey = 194;
constexpr std::int32_t kClaimSound = 10004;

// Asked before Player::Data() is read, so the panel can be set up and drawn before a save is
// loaded.
bool HasSave()
{
    return Player::SnapshotDataProperty().HasData();
}

// 37 of 100 gives "37/100". The value is not capped, so progress past the goal shows as "120/100".
std::string Ratio(std::int64_t value, std::int64_t goal)
{
    return fmt::format("{}/{}", value, goal);
}
} // namespace

void QuestRect::InitReference()
{
    _questButton = &Require<engine::ui::Button>("");
    questImg = gameObject().GetComponent<engine::ui::Image>();
    _questName = &Require<engine::ui::Label>("Text_QuestName");
    _questExplanation = &Require<engine::ui::Label>("Text_QuestExplanation");
    _questRewardImage = &Require<engine::ui::Image>("RewardLayout/Img_Reward");
    _questRewardText = &Require<engine::ui::Label>("RewardLayout/Text_RewardText");
    _highlightReward = &Child("Highlight_Reward");
    // The cast gives null if the transform is not a RectTransform, which is why
    // CheckShowTutorialHand tests the pointer.
    _tutorialHand = dynamic_cast<engine::RectTransform*>(&Child("Highlight_Reward/Hand").transform());
    _highlightReward->SetActive(false);
    _questButton->onClick.Add(engine::Delegate<void()>::Bind<&QuestRect::OnQuestRectClicked>(*this));
    // Has to follow the hand's lookup: at order 15 or later this call ends the checks for good,
    // and without the pointer it could not hide the hand first.
    CheckShowTutorialHand();
}

void QuestRect::Enable()
{
    gameObject().SetActive(true);
}

void QuestRect::Disable()
{
    gameObject().SetActive(false);
}

bool QuestRect::IsClaimableShown() const
{
    // The null test lets this be asked before InitReference, when the answer is false.
    return _highlightReward && _highlightReward->activeSelf();
}

void QuestRect::WriteTitle()
{
    const Data::QuestData* quest = QuestManager::GetQuestData();
    if (!quest)
        return;
    _questName->SetText(fmt::format("{} {}", LocalizingManager::GetLocalizing(kTitleKey), quest->Order));
}

// Resets the look to in progress, whatever was shown before. With no current quest it returns
// early and leaves the panel as it was.
void QuestRect::SetQuestInfo()
{
    const Data::QuestData* quest = QuestManager::GetQuestData();
    if (!quest)
        return;
    _highlightReward->SetActive(false);
    if (questImg && !questSprite.empty())
        questImg->SetSprite(questSprite[0]);
    WriteTitle();
    _questRewardText->SetText(std::to_string(quest->RewardAmount));
    const auto& assets = ClientConst::AssetData();
    // A reward type without an entry in the asset table keeps the picture already shown.
    if (auto it = assets.find(quest->RewardType); it != assets.end())
        _questRewardImage->SetSprite(it->second.IconPath);
    const eQuestType type = quest->ConditionType;
    // These three types take no tap while in progress. SetQuestClearableState turns the button on
    // again so that the reward can be claimed.
    _questButton->SetInteractable(type != eQuestType::StageClear && type != eQuestType::Kill &&
                                  type != eQuestType::ChargingKill);
    SetValueAmount();
}

// Fills the text behind the quest's QuestInfoKey with arguments chosen by condition type. Without
// a quest or a save the old text stays.
void QuestRect::SetValueAmount()
{
    const Data::QuestData* quest = QuestManager::GetQuestData();
    if (!quest || !HasSave())
        return;
    const SnapshotData& data = Player::Data();
    const std::int64_t goal = quest->ConditionAmount;
    const std::int32_t key = quest->QuestInfoKey;
    std::string text;
    switch (quest->ConditionType)
    {
    case eQuestType::StageClear:
    case eQuestType::StageReach:
    {
        // For stage quests the goal is a stage index, not an amount, so the text names the stage
        // by prefix and suffix. If the stage is not found, the bare number takes the prefix's
        // place and the suffix is empty.
        const auto* stages = DataManager::Find<StageTable>();
        const Data::StageData* stage = stages ? stages->Item(goal) : nullptr;
        text = stage ? LocalizingManager::GetLocalizing(
                           key, LocalizingManager::GetLocalizing(stage->PrefixNameKey), stage->SuffixName)
                     : LocalizingManager::GetLocalizing(key, goal, std::string());
        break;
    }
    case eQuestType::SummonEquip:
        text = LocalizingManager::GetLocalizing(key, Ratio(data.EquipmentDrawEXP(), goal));
        break;
    case eQuestType::SummonPartner:
        text = LocalizingManager::GetLocalizing(key, Ratio(data.PartnerDrawEXP(), goal));
        break;
    case eQuestType::SummonSkill:
        text = LocalizingManager::GetLocalizing(key, Ratio(data.SkillDrawEXP(), goal));
        break;
    case eQuestType::Kill:
        text = LocalizingManager::GetLocalizing(key, Ratio(data.KillCount(), goal));
        break;
    case eQuestType::ChargingKill:
    {
        // This count lives in the input manager, not in the save. With no input manager it counts
        // as 0, so a goal of 50 reads "0/50".
        const std::int64_t charged = InputManager::HasInstance() ? InputManager::Instance().chargingCount : 0;
        text = LocalizingManager::GetLocalizing(key, Ratio(charged, goal));
        break;
    }
    default:
        // The remaining types show the goal alone, with no current value.
        text = LocalizingManager::GetLocalizing(key, std::to_string(goal));
        break;
    }
    _questExplanation->SetText(std::move(text));
}

// Changes only the title, picture, highlight and button. The explanation and reward stay as
// SetQuestInfo drew them, so that call comes first for a new quest.
void QuestRect::SetQuestClearableState()
{
    _highlightReward->SetActive(true);
    if (questImg && questSprite.size() > 1)
        questImg->SetSprite(questSprite[1]);
    _questName->SetText(LocalizingManager::GetLocalizing(kClaimKey));
    _questButton->SetInteractable(true);
    CheckShowTutorialHand();
}

void QuestRect::OnRefresh()
{
    // The title has two possible texts. Without this test a refresh would replace the claim text
    // with the quest's number.
    if (IsClaimableShown())
        _questName->SetText(LocalizingManager::GetLocalizing(kClaimKey));
    else
        WriteTitle();
    SetValueAmount();
}

// The hand is on for orders 2 to 14. Order 1 hides it but keeps checking; order 15 hides it and
// clears _showTutorialHand, so later calls return at once.
void QuestRect::CheckShowTutorialHand()
{
    if (!_showTutorialHand || !HasSave())
        return;
    const std::int64_t order = Player::Data().QuestOrder();
    if (_tutorialHand)
        _tutorialHand->gameObject().SetActive(order >= 2 && order <= 14);
    _showTutorialHand = order < 15;
}

void QuestRect::OnQuestRectClicked()
{
    // Asks the manager and not the highlight, so a tap acts on the quest's real state even if the
    // panel has not been redrawn. OnQuestClear uses the instance unchecked and relies on this
    // test.
    if (QuestManager::HasInstance() && QuestManager::Instance().IsClearable())
        OnQuestClear();
    else
        MoveQuestRelevantUI();
}

void QuestRect::OnQuestClear()
{
    UISound::Play(kClaimSound);
    QuestManager::Instance().ClearQuest();
}

void QuestRect::MoveQuestRelevantUI()
{
    const Data::QuestData* quest = QuestManager::GetQuestData();
    if (!quest || !UIManager::HasInstance())
        return;
    using eSubUI = UMainUI::eSubUI;
    UMainUI* main = UIManager::Instance().Main();
    UMenuButtonUI* bar = UIManager::Instance().MainMenu();
    if (!main || !bar)
        return;
    // The target is picked by the enum's numeric value: 0 to 7, 10 to 12 and 13 to 15 each lead to
    // a screen, while others, such as 8 or 16, lead nowhere. Renumbering eQuestType would change
    // where quests jump.
    const int type = static_cast<int>(quest->ConditionType);
    // The store's summon tab comes with the store screen; it opens on its first tab until then.
    const eSubUI target = type >= 0 && type <= 7     ? eSubUI::Status
                          : type >= 10 && type <= 12 ? eSubUI::Store
                          : type >= 13 && type <= 15 ? eSubUI::BattleContents
                                                     : eSubUI::None;
    // A screen already open stays open (the bar's own tap would close it).
    if (target == eSubUI::None || main->SubUI() == target)
        return;
    bar->SetSubUI(target);
    // After the switch, which stops the background catching touches while it closes the old one.
    if (target == eSubUI::Status)
        main->SetBackgroundCatchesTouches(true);
}
