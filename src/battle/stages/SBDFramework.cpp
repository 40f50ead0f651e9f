/*
 * Lets the hero strike a dummy until the time is up or the hero falls, then turns the dummy's
 * level and remaining HP into trait points and drawn items. IEStageProcess prepares the run and
 * waits, IEResult spends the key, works out the reward and shows it, and CleanStage pays the
 * points. Items enter the save as they are drawn, while the points wait in _rewardTraitPoint, so
 * CleanStage must come after IEResult for them to arrive.
 */
#include "battle/stages/SBDFramework.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Muscleman.h"
#include "battle/actors/StatComponent.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/loader/DataManager.h"
#include "data/DungeonData.h"
#include "data/DungeonTable.h"
#include "data/EquipmentTable.h"
#include "data/PartnerTable.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "engine/Log.h"
#include "player/AttentionLink.h"
#include "player/Player.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSeasonPass.h"
#include "player/PlayerSkill.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <stdexcept>

namespace
{
void RaiseAttention(eAttentionType type)
{
    if (AttentionLink* attention = Player::SnapshotDataProperty().Context().Attention)
        attention->RaiseAttention(type, true);
}
} // namespace

engine::Routine SBDFramework::IEStageProcess(std::int64_t /*stageIndex*/)
{
    // Cleared first, so a run that stops early for want of a dummy leaves CleanStage nothing to
    // pay.
    _rewardTraitPoint = 0.0;
    _rewardItems.clear();
    const RelicTable* relics = DataManager::Find<RelicTable>();
    _relicData = relics ? relics->Item(RelicIndexesContainer::SBDRewardRelic) : nullptr;
    _currentContentsResultState = eContentResultState::InProgress;
    StageScreenLink* screen = StageManager::Links().Screen;
    if (screen)
        screen->SetContentUI(eContentsType::SBD);
    // The HUD's opening animation lets time run again; without a HUD there is none to wait for.
    TimeManager::Instance().IsActiveTimeFlow = screen == nullptr;

    const ::Data::DungeonData* row = Data();
    if (!row || row->MonsterIndexArr.empty())
    {
        engine::Log::Error("SBDFramework: the training ground has no dummy");
        // Both early exits turn the time flow on themselves, so a failed start does not leave game
        // time halted.
        TimeManager::Instance().IsActiveTimeFlow = true;
        co_return;
    }
    const auto handle =
        ActorManager::Instance().SpawnMonster<Muscleman>(row->MonsterIndexArr[0], {35.0f, 0.0f, 0.0f});
    co_await engine::WaitWhile{[&handle] { return IsLoading(*handle); }};
    Muscleman* dummy = handle->GetInstance();
    if (!dummy)
    {
        engine::Log::Error("SBDFramework: dummy {} could not be spawned", row->MonsterIndexArr[0]);
        TimeManager::Instance().IsActiveTimeFlow = true;
        co_return;
    }
    _spawnMonster = dummy;
    AddSpawnedActor(*dummy);
    // Started once the dummy is there, so loading takes nothing from the player's time.
    StartTimer(row->TimeLimit + Player::GetBossTimeCoefficient());

    while (!IsHeroDead() && !IsOverTime())
        co_await engine::WaitForNextFrame{};
    if (!IsHeroDead())
        Hero()->Death();
    // Time-out and a fallen hero both end here as a victory; how well the run went shows only in
    // the size of the reward.
    _currentContentsResultState = eContentResultState::Victory;
    co_await IEResult();
}

engine::Routine SBDFramework::CleanStage()
{
    if (StageScreenLink* screen = StageManager::Links().Screen)
        screen->SetMenusActive(true);
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (owner.HasData())
    {
        owner.Data().SetTraitPoint(owner.Data().TraitPoint() + _rewardTraitPoint);
        // Granted once: a second clean of the same run adds nothing.
        _rewardTraitPoint = 0.0;
        // Asked after the points are added, so the notice reflects the new total.
        if (owner.HasModules() && owner.Trait().IsAffordableToResetTrait())
            RaiseAttention(eAttentionType::Trait);
    }
    co_await StageFramework::CleanStage();
}

void SBDFramework::OnEndAnimationEvent()
{
    TimeManager::Instance().IsActiveTimeFlow = true;
}

std::int32_t SBDFramework::GetRewardCount()
{
    float r = _random.Value();
    // Each weight is taken off the roll until it reaches zero or less. With weights 0.5, 0.3 and
    // 0.2, a roll of 0.6 leaves 0.1, then -0.2, and picks the second range. A roll that outlasts
    // all weights falls through to 1.
    for (const ClientConst::RewardCountRange& range : ClientConst::SBDRwardProbability())
    {
        r -= range.Weight;
        if (r <= 0.0f)
            return _random.Range(range.Min, range.Max);
    }
    return 1;
}

// IEResult passes the zero-based position of the draw, so later draws of a run are of better
// grade: 0 to 4 Common, 5 to 14 Uncommon, 15 to 34 Rare, and Epic from 35.
eGradeType SBDFramework::GetGradeType(std::int32_t count)
{
    if (count < 5)
        return eGradeType::Common;
    if (count < 15)
        return eGradeType::Uncommon;
    if (count < 35)
        return eGradeType::Rare;
    return eGradeType::Epic;
}

double SBDFramework::GetRewardCoefficient() const
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    if (!_relicData || !relics)
        return 0.0;
    // The row was fetched when the run began, but whether the relic is equipped is asked now, so
    // what counts is the state at the result.
    if (relics->GetEquippedIndexByType(_relicData->Type) != RelicIndexesContainer::SBDRewardRelic)
        return 0.0;
    return _relicData->GetCoefficient(1);
}

const ::Data::DungeonData* SBDFramework::Data()
{
    const DungeonTable* table = DataManager::Find<DungeonTable>();
    return table ? table->Item(eContentsType::SBD, 1) : nullptr;
}

Muscleman* SBDFramework::SpawnMonster() const
{
    return dynamic_cast<Muscleman*>(_spawnMonster.Get());
}

engine::Routine SBDFramework::IEResult()
{
    SnapshotData& data = Player::Data();
    // Spent at the end, so a run that never reaches its result costs no key.
    data.SetSBDKeyCount(data.SBDKeyCount() - 1);
    const Muscleman* dummy = SpawnMonster();
    const std::int32_t level = dummy ? dummy->CurrentLevel : 1;
    const double full = dummy ? dummy->StatComponent().HP() : 0.0;
    // Without a dummy, full is 0, so this test also guards the pointer. The run then counts as
    // level 1 with full HP, which draws no items.
    const double ratio = full > 0.0 ? dummy->CurrentHP() / full : 1.0;
    const double totalDamage = dummy ? dummy->AccumulateDamage : 0.0;

    double reward = Data()->GetReward(level, static_cast<float>(ratio));
    // The coefficient is a percentage: a reward of 200 at 15 gains 30. The check below lets a
    // negative bonus take nothing away.
    const double bonus = reward * GetRewardCoefficient() * 0.01;
    if (bonus >= 0.0)
        reward += bonus;
    _rewardTraitPoint = reward;

    // One draw fewer than the level: level 1 gives none, level 7 gives six, five Common and one
    // Uncommon.
    for (std::int32_t i = 0; i + 1 < level; ++i)
    {
        const std::int32_t count = GetRewardCount();
        try
        {
            _rewardItems.push_back(GrantItem(count, GetGradeType(i)));
        }
        catch (const std::out_of_range&)
        {
            // A grade the tables have no row of: that item is lost, the rest of the reward stands.
            engine::Log::Error("SBDFramework: no item of grade {} to draw",
                               static_cast<int>(GetGradeType(i)));
        }
    }

    // Real time, so the pause before the panel passes even if game time is standing still.
    co_await engine::WaitForSecondsRealtime{1.0};
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (owner.HasModules())
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::SBDClear, 1);
    if (StageResultLink* result = StageManager::Links().Result)
        result->ViewSBDResult(_rewardItems, _rewardTraitPoint, totalDamage);
}

ItemRewardStruct SBDFramework::GrantItem(std::int32_t count, eGradeType grade)
{
    const auto kind = static_cast<eSummonType>(_random.Range(0, 3));
    std::int64_t index = 0;
    SnapshotData& data = Player::Data();
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData::LongMap* levels = nullptr;
    SnapshotData::LongMap* exps = nullptr;
    // Every branch sets both dictionaries, so they are not null below. The draw comes before
    // anything is written, so a grade without items throws with the save still unchanged.
    switch (kind)
    {
    case eSummonType::Skill:
        index = DataManager::Find<SkillTable>()->DrawIndex(grade, _random);
        levels = &data.SkillLevelDictionary();
        exps = &data.SkillExpDictionary();
        break;
    case eSummonType::Partner:
        index = DataManager::Find<PartnerTable>()->DrawIndex(grade, _random);
        levels = &data.PartnerLevelDictionary();
        exps = &data.PartnerExpDictionary();
        break;
    default:
        index = DataManager::Find<EquipmentTable>()->DrawIndex(grade, _random);
        levels = &data.EquipmentLevelDictionary();
        exps = &data.EquipmentExpDictionary();
        break;
    }
    const std::string key = ClientConst::LongToString(index);
    // For an item already owned, the full count becomes exp. For a new one, the first copy is the
    // item itself at level 1 and the rest is exp: a count of 5 stores 4.
    if (levels->contains(key))
    {
        (*exps)[key] += count;
        if (owner.HasModules())
        {
            // Tested after the exp went in, so the new copies count towards the level-up. Weapons
            // and armor share one index space, split at 100.
            if (kind == eSummonType::Skill && owner.Skill().IsPossibleSkillLevelUpper(index))
                RaiseAttention(eAttentionType::Skill);
            else if (kind == eSummonType::Partner && owner.Partner().IsPossiblePartnerLevelUpper(index))
                RaiseAttention(eAttentionType::Partner);
            else if (kind == eSummonType::Equip && index <= 100 &&
                     owner.Equipment().IsPossibleWeaponLevelUpper(index))
                RaiseAttention(eAttentionType::Weapon);
            else if (kind == eSummonType::Equip && index > 100 &&
                     owner.Equipment().IsPossibleArmorLevelUpper(index))
                RaiseAttention(eAttentionType::Armor);
        }
    }
    else
    {
        (*levels)[key] = 1;
        (*exps)[key] = count - 1;
    }
    return {kind, index, count};
}
