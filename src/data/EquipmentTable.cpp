/*
 * Loads the equipment and indexes it in two ways: by item index for lookups and by grade for
 * random draws. OnLoad fills both from the same rows, along with a list that pairs each index with
 * its text form. CheckReferences then verifies what the draws and the new-player items depend on.
 */
#include "data/EquipmentTable.h"

#include "core/ClientConst.h"
#include "data/ItemIndex.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::EquipmentData* EquipmentTable::Item(int64_t index) const
{
    const auto found = _equipmentDataDic.find(index);
    return found == _equipmentDataDic.end() ? nullptr : &found->second;
}

const std::vector<int64_t>& EquipmentTable::GradeIndexes(eGradeType grade) const
{
    // Static because the function returns a reference: a grade without items needs an empty list
    // that outlives the call.
    static const std::vector<int64_t> none;
    const auto found = _gradeDic.find(grade);
    return found == _gradeDic.end() ? none : found->second;
}

int64_t EquipmentTable::DrawIndex(eGradeType grade)
{
    // Uses the table's own generator, which is why this overload is not const; the other one
    // leaves the generator to the caller.
    return DrawIndex(grade, _random);
}

int64_t EquipmentTable::DrawIndex(eGradeType grade, engine::Random& random) const
{
    return ItemIndex::Draw(_gradeDic, grade, random);
}

void EquipmentTable::OnLoad()
{
    LoadData(_tableName);
    _containsKeyArray.reserve(_dataDic.RowCount());
    ForEachRow(
        [this](const RawRow& row)
        {
            const int64_t index = ItemIndex::Read(row);
            Data::EquipmentData item(row);
            // Read before item is moved into the map, as the grade list below still needs it.
            const eGradeType grade = item.Grade;
            _equipmentDataDic.emplace(index, std::move(item));
            // The first item of a grade creates its list. Weapons and armour share these lists,
            // since the grade is the only key.
            _gradeDic[grade].push_back(index);
            _containsKeyArray.emplace_back(index, ClientConst::LongToString(index));
        });
}

void EquipmentTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, item] : _equipmentDataDic)
    {
        // The save tells weapons from armour by the index alone.
        const bool weaponIndex = index <= 100;
        // Comparing the two booleans catches both mistakes: index 100 with Type 2 and index 101
        // with Type 1 each fail.
        if (weaponIndex != (item.Type == Data::EquipmentData::WeaponType))
            check.Fail(index, "Type",
                       weaponIndex ? "indexes up to 100 are weapons (Type 1)"
                                   : "indexes above 100 are armour (Type 2)");
        check.Text(index, "NameKey", item.NameKey);
        check.Text(index, "EffectOwnKey", item.EffectOwnKey);
        check.Text(index, "EffectEquipKey", item.EffectEquipKey);
        // The range ends at the top level, where the getters still evaluate the formula before
        // they multiply the result.
        check.Formula(index, "EffectEquip", 1, Data::EquipmentData::TopLevel, item._effectEquipFormula);
        check.Formula(index, "EffectOwn", 1, Data::EquipmentData::TopLevel, item._effectOwnFormula);
    }
    for (const int64_t index : StarterItems)
    {
        if (!Item(index))
            check.Fail(index, "", "every new player owns this item, but it has no row");
    }
    // Searches the items for each pair of kind and grade instead of using _gradeDic, which could
    // not show that a grade has armour but no weapon. The grade loop runs from 0 and includes
    // Exotic.
    for (const int32_t type : {Data::EquipmentData::WeaponType, Data::EquipmentData::ArmorType})
    {
        for (int32_t grade = 0; grade <= static_cast<int32_t>(eGradeType::Exotic); ++grade)
        {
            bool found = false;
            for (const auto& [index, item] : _equipmentDataDic)
                found = found || (item.Type == type && item.Grade == static_cast<eGradeType>(grade));
            if (!found)
                check.FailTable("Grade", fmt::format("no {} of grade {} for summons and idle rewards to draw",
                                                     type == 1 ? "weapon" : "armour", grade));
        }
    }
}
