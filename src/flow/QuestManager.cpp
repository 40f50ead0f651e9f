/*
 * Walks the save's quest chain. Each LateUpdate first notices a changed order and shows the new
 * quest, then compares Progress with the quest's amount and raises _isClearable once it is
 * reached. ClearQuest accepts a press only while that flag is up, pays, advances the order in the
 * save and lowers the flag; the next LateUpdate picks up the new order from there. The order lives
 * in the save, while _currentOrder only remembers which one was last shown.
 */
#include "flow/QuestManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEnums.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/presentation/InputManager.h"
#include "core/AddressablesSystem.h"
#include "data/QuestTable.h"
#include "data/loader/DataManager.h"
#include "flow/FlowEnums.h"
#include "flow/NetworkManager.h"
#include "flow/QuestViewLink.h"
#include "player/CoinEffectLink.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"

namespace
{

// The sound ClearQuest plays for every cleared quest, whatever its reward.
constexpr std::int32_t ClearSound = 20018;

// A stage index in the normal line's numbering: the modes count their stages from 1000 and 10000.
std::int64_t StageNumber(std::int64_t s)
{
    // Stage 1005 becomes 5 and 10003 becomes 3. The bounds belong to the lower range: 1000 stays
    // 1000, and 10000 becomes 9000.
    if (s <= 1000)
        return s;
    return s <= 10000 ? s - 1000 : s - 10000;
}

// The content mode whose entry key an asset is, for the keys a quest can pay.
std::optional<eContentsType> KeyMode(eAssetType type)
{
    switch (type)
    {
    case eAssetType::BossRushKey:
        return eContentsType::BossRush;
    case eAssetType::GoldDungeonKey:
        return eContentsType::GoldDungeon;
    case eAssetType::SBDKey:
        return eContentsType::SBD;
    case eAssetType::TownOffenseKey:
        return eContentsType::TownOffense;
    default:
        return std::nullopt;
    }
}

} // namespace

const Data::QuestData* QuestManager::GetQuestData()
{
    // Null when the table is not loaded, there is no save yet, or the order has no row, so callers
    // must check. HasData is tested before GetQuestOrder reads the save.
    const auto* quests = DataManager::Find<QuestTable>();
    if (!quests || !Player::SnapshotDataProperty().HasData())
        return nullptr;
    return quests->Item(GetQuestOrder());
}

std::int64_t QuestManager::GetQuestOrder()
{
    return Player::Data().QuestOrder();
}

std::optional<eQuestType> QuestManager::CurrentQuestCondition() const
{
    const Data::QuestData* quest = GetQuestData();
    return quest ? std::optional(quest->ConditionType) : std::nullopt;
}

void QuestManager::RefreshQuestProgress()
{
    if (_view)
        _view->RefreshProgress();
}

void QuestManager::OnInitialize()
{
    DataManager::Addressables().State(AddressablesSystem::eState::Quest);
    IsLoad = true;
}

void QuestManager::LateUpdate()
{
    // A ready check that was set replaces the network test altogether. In the default one,
    // HasInstance comes first so that Instance() is used only when a manager exists.
    const bool ready = _ready ? _ready()
                              : NetworkManager::HasInstance() &&
                                    NetworkManager::Instance().SceneState() == eSceneState::Game &&
                                    NetworkManager::Instance().IsReadyServerData();
    if (!ready)
        return;
    const Data::QuestData* quest = GetQuestData();
    if (!quest)
        return;
    // The index step must come first: it lowers _isClearable for a new quest, which lets the
    // condition be checked in the same pass. Once the flag is up, checking stops, so progress that
    // falls again does not take the clearable state back.
    OnUpdateQuestIndex();
    if (!_isClearable)
        OnUpdateQuestState(*quest);
}

void QuestManager::OnUpdateQuestIndex()
{
    const std::int64_t order = GetQuestOrder();
    if (_currentOrder == order)
        return;
    // SetView resets this to 0, so a new view normally takes this path again and, with the flag
    // lowered below, is also told anew that a met quest is clearable.
    _currentOrder = order;
    const Data::QuestData* quest = GetQuestData();
    if (_view)
    {
        if (quest)
            _view->ShowQuest(*quest);
        else
            _view->HideQuest();
        if (quest && HasQuestGuide(order))
            _view->QuestGuide(quest->ConditionType, false);
    }
    _isClearable = false;
}

void QuestManager::OnUpdateQuestState(const Data::QuestData& quest)
{
    // Reaching the amount exactly is enough: 10 of 10 passes, 9 of 10 returns.
    if (Progress(Player::Data(), quest.ConditionType) < quest.ConditionAmount)
        return;
    if (!_isClearable && _view && HasQuestGuide(quest.Order))
        _view->QuestGuide(quest.ConditionType, true);
    _isClearable = true;
    if (_view)
        _view->SetClearable(quest);
}

// Maps a quest kind to the save value that measures it; a kind without a case counts as 0. Most
// kinds are plain reads, but ChargingKill can also raise the hero's gauge, so asking for its
// progress has an effect on the battle.
std::int64_t QuestManager::Progress(const SnapshotData& data, eQuestType type)
{
    const std::int64_t s = data.CurrentStageIndex();
    switch (type)
    {
    case eQuestType::AttackDamage:
        return data.AttackDamage();
    case eQuestType::HP:
        return data.HP();
    case eQuestType::HPRecovery:
        return data.HPRecovery();
    case eQuestType::AttackSpeed:
        return data.AttackSpeed();
    case eQuestType::CriticalProbability:
        return data.CriticalProbability();
    case eQuestType::CriticalDamage:
        return data.CriticalDamage();
    case eQuestType::DoubleShotProbability:
        return data.DoubleShot();
    case eQuestType::TripleshotProbability:
        return data.TripleShot();
    case eQuestType::StageClear:
        // Being on a stage means only the ones before it are cleared: index 1005 gives 4 here and
        // 5 for StageReach. The challenge levels below follow the same rule, so level 1 counts as
        // 0.
        return StageNumber(s) - 1;
    case eQuestType::StageReach:
        return StageNumber(s);
    case eQuestType::SummonEquip:
        return data.EquipmentDrawEXP();
    case eQuestType::SummonPartner:
        return data.PartnerDrawEXP();
    case eQuestType::SummonSkill:
        return data.SkillDrawEXP();
    case eQuestType::BossRush:
        return data.BossRushChallengeLevel() - 1;
    case eQuestType::GoldDungeon:
        return data.GoldDungeonChallengeLevel() - 1;
    case eQuestType::TownOffense:
        return data.TownOffenseChallengeLevel() - 1;
    case eQuestType::AbsoluteRing:
        return data.AbsoluteRingChallengeLevel() - 1;
    case eQuestType::Kill:
        return data.KillCount();
    case eQuestType::ChargingKill:
    {
        const std::int64_t count = ChargingCount();
        if (count == 0)
            HelpFirstCharge();
        return count;
    }
    }
    return 0;
}

std::int64_t QuestManager::ChargingCount()
{
    return InputManager::HasInstance() ? InputManager::Instance().chargingCount : 0;
}

void QuestManager::HelpFirstCharge()
{
    Actor* hero = ActorManager::PlayerCharacter();
    auto* charge = hero ? hero->GetComponent<ChargeComponent>(eComponent::ChargeComponent) : nullptr;
    // Does nothing without a hero, without the component, once charging has ended, or while
    // ChargeResult is empty.
    if (charge && !charge->EndCharging() && charge->ChargeResult.Count() > 0)
        charge->ChargeGaugeUp(1.0f);
}

void QuestManager::ClearQuest()
{
    // Keeps a reward from being paid twice: the flag is lowered below, so a second press does
    // nothing until LateUpdate finds the next quest met.
    if (!_isClearable)
        return;
    const Data::QuestData* quest = GetQuestData();
    if (!quest)
        return;
    SnapshotData& data = Player::Data();
    const PlayerContext& context = Player::SnapshotDataProperty().Context();
    const std::int64_t amount = quest->RewardAmount;
    auto fly = [&](std::int64_t count, float spreadX, float spreadY)
    {
        if (context.CoinEffect)
            context.CoinEffect->SpawnAsset(quest->RewardType, count, spreadX, spreadY);
    };
    if (quest->RewardType == eAssetType::Gem)
    {
        data.SetGem(data.Gem() + amount);
        // The gem icons are a fixed 25 whatever the amount, while keys fly one icon per key.
        fly(25, 300.0f, 150.0f);
    }
    else if (const auto mode = KeyMode(quest->RewardType))
    {
        SnapshotDataProperty& owner = Player::SnapshotDataProperty();
        owner.SetContentsKeyCount(*mode, owner.GetContentsKeyCount(*mode) + amount);
        fly(amount, 100.0f, 50.0f);
    }
    if (context.Sound)
        context.Sound->PlaySFXMusic(ClearSound);

    // The absolute-ring quests are skipped.
    data.SetQuestOrder(data.QuestOrder() + 1);
    // Looked up again after each step of the order. If orders 7 and 8 were absolute-ring quests,
    // clearing 6 would land on 9; the loop also ends when no quest is left.
    const Data::QuestData* next = GetQuestData();
    while (next && next->ConditionType == eQuestType::AbsoluteRing)
    {
        data.SetQuestOrder(data.QuestOrder() + 1);
        next = GetQuestData();
    }
    // Progress reads the save's running kill count, so without this reset earlier kills would
    // count towards the new quest.
    if (next && next->ConditionType == eQuestType::Kill)
        data.SetKillCount(0);
    _isClearable = false;
    // Asked for after the reward, the order and the kill count are all set, so that the commit
    // covers them together.
    if (context.Network)
        context.Network->CommitPlayerData(1.0f);
    // LateUpdate returns early when there is no quest, so the panels are hidden from here.
    if (!next && _view)
        _view->HideQuest();
}
