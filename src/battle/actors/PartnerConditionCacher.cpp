/*
 * Caches whether the selected partners fulfil each partner condition. A change is announced
 * through the event, whose built-in listener Recompute works out that condition from the save and
 * the partner table and stores the result. FillAll announces every index in turn, while Reset
 * empties the cache and leaves it so until the next announcement.
 */
#include "battle/actors/PartnerConditionCacher.h"

#include "battle/actors/BattleSaveView.h"
#include "battle/actors/PartnerConditionIndexContainer.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "player/SnapshotData.h"

// The argument is the index of a condition to work out again, not a slot or a partner.
void PartnerConditionCacher::OnPartenrSlotChanged(std::int64_t ConditionIndex)
{
    OnPartnerSlotChanged().Raise(ConditionIndex);
}

bool PartnerConditionCacher::IsPartnerConditionPositive(std::int64_t index)
{
    switch (index)
    {
    case PartnerConditionIndexContainer::ThreeSkeletonsPartnerCondtion:
        return IsIdialNumberOfPartners_OnSlot(3, ePartnerType::Skeleton);
    case PartnerConditionIndexContainer::ThreeBatsPartnerCondtion:
        return IsIdialNumberOfPartners_OnSlot(3, ePartnerType::Bat);
    case PartnerConditionIndexContainer::ThreeInsectsPartnerCondition:
        return IsIdialNumberOfPartners_OnSlot(3, ePartnerType::Insect);
    case PartnerConditionIndexContainer::FourInsectsPartnerCondition:
        return IsIdialNumberOfPartners_OnSlot(4, ePartnerType::Insect);
    default:
        return false;
    }
}

bool PartnerConditionCacher::IsIdialNumberOfPartners_OnSlot(int count, ePartnerType mask)
{
    int n = 0;
    const SnapshotData* save = BattleSaveView::Data();
    const PartnerTable* partners = DataManager::Find<PartnerTable>();
    if (save && partners)
    {
        const auto allowed = static_cast<std::int32_t>(mask);
        for (const std::int64_t index : save->SelectPartnerArray())
        {
            // A 0 marks an empty slot.
            if (index == 0)
                continue;
            const Data::PartnerData* row = partners->Item(index);
            // A partner counts when its type has no bit outside the mask. For a mask of binary 010
            // a type of 010 counts and 110 does not, while a type without bits counts for any
            // mask.
            if (row && (static_cast<std::int32_t>(row->PartnerType) & ~allowed) == 0)
                ++n;
        }
    }
    // Any insect count also stores the four-insect result, whichever number was asked for. With
    // three insects the three-insect condition is true and the four-insect entry becomes false at
    // once, without an announcement of its own.
    if (mask == ePartnerType::Insect)
        BooleanCachedData()[PartnerConditionIndexContainer::FourInsectsPartnerCondition] = n > 3;
    return n >= count;
}

void PartnerConditionCacher::FillAll()
{
    // Goes through the event rather than calling Recompute, so other listeners hear of each index
    // too. An index without a case is stored as false.
    for (std::int64_t index = 0; index < PartnerConditionIndexContainer::Length; ++index)
        OnPartenrSlotChanged(index);
}

std::map<std::int64_t, bool>& PartnerConditionCacher::BooleanCachedData()
{
    static std::map<std::int64_t, bool> cache;
    return cache;
}

engine::Event<std::int64_t>& PartnerConditionCacher::OnPartnerSlotChanged()
{
    // Recompute is added while the event is first created, so no announcement can come before the
    // cache is listening.
    static engine::Event<std::int64_t> event = []
    {
        engine::Event<std::int64_t> made;
        made.Add(&PartnerConditionCacher::Recompute);
        return made;
    }();
    return event;
}

void PartnerConditionCacher::Recompute(std::int64_t index)
{
    BooleanCachedData()[index] = IsPartnerConditionPositive(index);
}

void PartnerConditionCacher::Reset()
{
    BooleanCachedData().clear();
}
