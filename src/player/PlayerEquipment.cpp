/*
 * Adds drawn or granted equipment to the save, levels it up and raises the badges that call for
 * the player's attention. The summons and AddExp store copies through SummonItems, then use the
 * level-up tests to decide on a badge. Weapons and armor share one table and one pair of
 * dictionaries, so IsWeapon decides which range and which badge apply. The level-up rules
 * themselves are in Utility, which receives the dictionaries, the table's keys and the range.
 */
#include "player/PlayerEquipment.h"

#include "core/Utility.h"
#include "data/DrawSummonTable.h"
#include "data/EquipmentTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/SnapshotDataProperty.h"
#include "player/SummonItems.h"

#include <algorithm>

PlayerEquipment::PlayerEquipment(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- summons --------------------------------------------------------------------------------------

std::vector<SummonResultStruct> PlayerEquipment::DrawSummonEquipment(int count, bool isExpValid)
{
    SnapshotData& data = Data();
    std::vector<SummonResultStruct> results;
    // The odds row is chosen once from the draw EXP held before the batch, so all draws of a batch
    // use the same odds even if their EXP would reach the next level.
    const Data::DrawSummonData* odds =
        DataManager::Get<DrawSummonTable>().GetDataToExp(data.EquipmentDrawEXP());
    if (odds == nullptr)
    {
        engine::Log::Warning("equipment summon skipped: the summon table has no levels");
        return results;
    }
    EquipmentTable& equipment = DataManager::Get<EquipmentTable>();
    bool weaponLevelUp = false;
    bool armorLevelUp = false;
    // A negative count would turn into a huge unsigned size, hence the lower bound of 0; the loop
    // then does not run.
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int draw = 0; draw < count; ++draw)
    {
        const std::int64_t index = equipment.DrawIndex(odds->DrawGrade());
        const bool isNew =
            SummonItems::AddDrawnCopy(data.EquipmentLevelDictionary(), data.EquipmentExpDictionary(), index);
        if (!isNew)
        {
            // A copy at or above the equipped item may be worth equipping.
            if (IsWeapon(index))
            {
                if (index >= data.EquipWeapon())
                    SummonItems::Raise(Context(), eAttentionType::WeaponAuto);
                // Once one weapon is found that can level up, the remaining draws skip the test.
                // The flag also means the badge is raised once after the loop, not once per copy.
                weaponLevelUp = weaponLevelUp || IsPossibleWeaponLevelUpper(index);
            }
            else
            {
                if (index >= data.EquipArmor())
                    SummonItems::Raise(Context(), eAttentionType::ArmorAuto);
                armorLevelUp = armorLevelUp || IsPossibleArmorLevelUpper(index);
            }
        }
        results.emplace_back(eSummonType::Equip, index, isNew);
    }
    // The EXP rises by one per draw, so a counted batch of 15 adds 15. Reward boxes pass false and
    // leave it unchanged.
    if (isExpValid)
        data.SetEquipmentDrawEXP(data.EquipmentDrawEXP() + count);
    if (weaponLevelUp)
        SummonItems::Raise(Context(), eAttentionType::Weapon);
    if (armorLevelUp)
        SummonItems::Raise(Context(), eAttentionType::Armor);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonEquip);
    SummonItems::CountDailySummon(Owner(), isExpValid, count);
    return results;
}

// The caller names the grade, so no odds row is needed and this works even when the summon table
// has no levels. Unlike the batch form, it raises no auto-equip badge and counts no daily summon.
SummonResultStruct PlayerEquipment::DrawSummonEquipment(eGradeType grade, bool isExpValid)
{
    SnapshotData& data = Data();
    const std::int64_t index = DataManager::Get<EquipmentTable>().DrawIndex(grade);
    const bool isNew =
        SummonItems::AddDrawnCopy(data.EquipmentLevelDictionary(), data.EquipmentExpDictionary(), index);
    if (!isNew)
        RaiseLevelUpBadge(index);
    if (isExpValid)
        data.SetEquipmentDrawEXP(data.EquipmentDrawEXP() + 1);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonEquip);
    return SummonResultStruct(eSummonType::Equip, index, isNew);
}

std::vector<SummonResultStruct> PlayerEquipment::DrawFreeSumonEquipment()
{
    const std::int64_t size = Data().DrawEquipmentBonusLevel();
    std::vector<SummonResultStruct> results = DrawSummonEquipment(static_cast<int>(size), true);
    // The next size is worked out from the size just drawn and stored after the draw, so the
    // player gets the saved size first and the new one next time.
    Data().SetDrawEquipmentBonusLevel(SummonItems::NextFreeDrawSize(size));
    return results;
}

void PlayerEquipment::AddExp(std::int64_t index, std::int64_t exp)
{
    // Checked before the dictionaries are touched, so an index without a table row leaves no entry
    // in the save.
    if (DataManager::Get<EquipmentTable>().Item(index) == nullptr)
    {
        engine::Log::Warning("grant of equipment {} refused: there is no such item", index);
        return;
    }
    SnapshotData& data = Data();
    if (SummonItems::AddExp(data.EquipmentLevelDictionary(), data.EquipmentExpDictionary(), index, exp))
        RaiseLevelUpBadge(index);
}

// ---- level-ups ------------------------------------------------------------------------------------

bool PlayerEquipment::IsPossibleWeaponLevelUpper(std::int64_t index) const
{
    // Reads through Record because collections taken from Data count as edited, and merely asking
    // about a level-up must not do that.
    return Utility::IsPossibleSummonItemLevelUpper(
        Record().EquipmentExpDictionary(), Record().EquipmentLevelDictionary(), index,
        DataManager::Get<EquipmentTable>().KeyArray(), WeaponRange);
}

bool PlayerEquipment::IsPossibleArmorLevelUpper(std::int64_t index) const
{
    return Utility::IsPossibleSummonItemLevelUpper(Record().EquipmentExpDictionary(),
                                                   Record().EquipmentLevelDictionary(), index,
                                                   DataManager::Get<EquipmentTable>().KeyArray(), ArmorRange);
}

bool PlayerEquipment::EquipmentLevelUpper(std::int64_t index)
{
    // Uses Data, unlike the tests above, because a level-up changes the dictionaries. The range
    // has to match the item's kind, since both kinds sit in the same key array.
    return Utility::SummonItemLevelUpper(Data().EquipmentExpDictionary(), Data().EquipmentLevelDictionary(),
                                         index, DataManager::Get<EquipmentTable>().KeyArray(),
                                         IsWeapon(index) ? WeaponRange : ArmorRange);
}

std::vector<UpgradeResultStruct> PlayerEquipment::AutoLevelUpperWeapon()
{
    return Utility::AllLevelUpperSummonContents(
        eSummonType::Equip, DataManager::Get<EquipmentTable>().KeyArray(), Data().EquipmentExpDictionary(),
        Data().EquipmentLevelDictionary(), WeaponRange);
}

std::vector<UpgradeResultStruct> PlayerEquipment::AutoLevelUpperArmor()
{
    return Utility::AllLevelUpperSummonContents(
        eSummonType::Equip, DataManager::Get<EquipmentTable>().KeyArray(), Data().EquipmentExpDictionary(),
        Data().EquipmentLevelDictionary(), ArmorRange);
}

bool PlayerEquipment::IsPossibleLevelUpper(std::int64_t index) const
{
    return IsWeapon(index) ? IsPossibleWeaponLevelUpper(index) : IsPossibleArmorLevelUpper(index);
}

void PlayerEquipment::RaiseLevelUpBadge(std::int64_t index) const
{
    // Weapons and armor have separate badges, so the kind is looked at twice: inside the test for
    // the range, and here for the badge.
    if (IsPossibleLevelUpper(index))
        SummonItems::Raise(Context(), IsWeapon(index) ? eAttentionType::Weapon : eAttentionType::Armor);
}
