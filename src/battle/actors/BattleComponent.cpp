/*
 * Keeps a flat list of the equipped skills and runs resets, timer steps and automatic use over it.
 * Each of these goes through ForEachSkill, which first lets BindSkills compare the save's slots
 * and the table revision with those the list was built from. The list is thus rebuilt on demand,
 * and a change of equipment needs no notice to this component. Without a save nothing is visited.
 */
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

#include <algorithm>
#include <type_traits>

BattleComponent::BattleComponent(Actor& owner) : BaseComponent(owner, eComponent::BattleComponent)
{
    // Binds at once if the hero's save is loaded; otherwise the first later pass over the skills
    // does it.
    OnReset();
}

void BattleComponent::OnReset()
{
    if (_owner->CharacterType() != eCharacterType::Main)
        return;
    // During a swap the skills are still handed their new owner, but keep their running timers.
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
            // Auto skill gates slot skills only. With it off, a ready relic skill still fires
            // while a ready slot skill waits.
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
    BindSkills(*data);
    // The action must not lead back here after a slot change: rebinding clears the list this loop
    // is walking.
    for (const EquippedSkill& equipped : _skills)
        action(*equipped.skill, equipped.isSlotSkill);
}

void BattleComponent::BindSkills(const SnapshotData& data)
{
    // The skill objects belong to the tables: the list holds while the slots and the tables do.
    const auto& skillSlots = data.SelectSkillArray();
    const auto& relicSlots = data.SelectRelicArray();
    const auto& treasureSlots = data.SelectTreasureArray();
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(skillSlots)>> +
                      std::tuple_size_v<std::remove_cvref_t<decltype(relicSlots)>> +
                      std::tuple_size_v<std::remove_cvref_t<decltype(treasureSlots)>> ==
                  SlotCount);
    // The offsets follow the array sizes: with 6 skill slots and 7 relic slots, relics start at 6
    // and treasures at 13.
    const auto relicsAt = _boundSlots.begin() + skillSlots.size();
    const auto treasuresAt = relicsAt + relicSlots.size();
    const std::uint64_t tables = DataManager::Revision();
    // The revision is part of the key because reloaded tables may leave the slots equal while the
    // bound pointers are out of date.
    if (tables == _boundTables && std::equal(skillSlots.begin(), skillSlots.end(), _boundSlots.begin()) &&
        std::equal(relicSlots.begin(), relicSlots.end(), relicsAt) &&
        std::equal(treasureSlots.begin(), treasureSlots.end(), treasuresAt))
        return;
    _boundTables = tables;
    std::copy(skillSlots.begin(), skillSlots.end(), _boundSlots.begin());
    std::copy(relicSlots.begin(), relicSlots.end(), relicsAt);
    std::copy(treasureSlots.begin(), treasureSlots.end(), treasuresAt);
    // Zero indexes and those that yield no skill are left out, so the list can be shorter than
    // SlotCount and its positions do not match slot numbers.
    _skills.clear();
    if (SkillTable* skills = DataManager::Find<SkillTable>())
        for (const std::int64_t index : skillSlots)
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(skills->Item(index)))
                    _skills.push_back({skill, true});
    if (RelicTable* relics = DataManager::Find<RelicTable>())
        for (const std::int64_t index : relicSlots)
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(relics->GetSkillData(index)))
                    _skills.push_back({skill, false});
    if (TreasureTable* treasures = DataManager::Find<TreasureTable>())
        for (const std::int64_t index : treasureSlots)
            if (index != 0)
                if (BaseSkill* skill = BaseSkill::Of(treasures->GetSkillData(index)))
                    _skills.push_back({skill, false});
}
