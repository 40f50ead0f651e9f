#include "battle/actors/BattleComponent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/skills/BaseSkill.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/SnapshotData.h"

BattleComponent::BattleComponent(Actor& owner) : BaseComponent(owner, eComponent::BattleComponent)
{
    OnReset();
}

void BattleComponent::OnReset()
{
    if (_owner->CharacterType() != eCharacterType::Main)
        return;
    const bool timeReset = !IsBeingTagged;
    ForEachSkill([&](BaseSkill& skill, bool) { skill.Reset(timeReset, *_owner); });
}

void BattleComponent::OnUpdate(float delta)
{
    // The skill objects are shared: during a swap only the hero in play steps them.
    if (_owner->CharacterType() != eCharacterType::Main || ActorManager::PlayerCharacter() != _owner)
        return;
    ForEachSkill([&](BaseSkill& skill, bool) { skill.Update(delta); });
}

void BattleComponent::UseSkill()
{
    if (_owner->CharacterType() != eCharacterType::Main)
        return;
    const SnapshotData* data = BattleSaveView::Data();
    const bool autoSkill = data && data->AutoSkill();
    ForEachSkill(
        [&](BaseSkill& skill, bool isSlotSkill)
        {
            if ((autoSkill || !isSlotSkill) && skill.IsPossibleUse())
                skill.Use();
        });
}

template <typename F>
void BattleComponent::ForEachSkill(F&& action)
{
    // Read only: slots handed out for editing would count as a stat change.
    const SnapshotData* data = BattleSaveView::Data();
    if (!data)
        return;
    if (SkillTable* skills = DataManager::Find<SkillTable>())
        for (const std::int64_t index : data->SelectSkillArray())
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(skills->Item(index)))
                    action(*skill, true);
    if (RelicTable* relics = DataManager::Find<RelicTable>())
        for (const std::int64_t index : data->SelectRelicArray())
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(relics->GetSkillData(index)))
                    action(*skill, false);
    if (TreasureTable* treasures = DataManager::Find<TreasureTable>())
        for (const std::int64_t index : data->SelectTreasureArray())
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(treasures->GetSkillData(index)))
                    action(*skill, false);
}
