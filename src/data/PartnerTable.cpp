/*
 * Loads the partner rows and keeps three views of them: a map from index to partner, lists of
 * indexes by grade for draws, and the shown indexes sorted from high to low. Loading fills the map
 * and the grade lists in one pass over the rows, then derives the sorted list from the finished
 * map. Partners of grade Unnoticeable stay in the map but enter neither the grade lists nor the
 * sorted list, so a draw cannot return them. The reference check reads these finished containers,
 * so it belongs after loading.
 */
#include "data/PartnerTable.h"

#include "core/ClientConst.h"
#include "data/ItemIndex.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::PartnerData* PartnerTable::Item(int64_t index) const
{
    const auto found = _partnerDataDic.find(index);
    return found == _partnerDataDic.end() ? nullptr : &found->second;
}

// The function-local empty vector gives an absent grade something to refer to, so callers may keep
// the returned reference without a null check.
const std::vector<int64_t>& PartnerTable::GradeIndexes(eGradeType grade) const
{
    static const std::vector<int64_t> none;
    const auto found = _gradeDic.find(grade);
    return found == _gradeDic.end() ? none : found->second;
}

// Draws with the table's own generator, whose state moves on, which is why this overload is not
// const; the other leaves the table untouched and uses the caller's generator.
int64_t PartnerTable::DrawIndex(eGradeType grade)
{
    return DrawIndex(grade, _random);
}

int64_t PartnerTable::DrawIndex(eGradeType grade, engine::Random& random) const
{
    return ItemIndex::Draw(_gradeDic, grade, random);
}

void PartnerTable::OnLoad()
{
    LoadData(_tableName);
    _containsKeyArray.reserve(_dataDic.RowCount());
    ForEachRow(
        [this](const RawRow& row)
        {
            const int64_t index = ItemIndex::Read(row);
            Data::PartnerData partner(row);
            // Taken before the partner is moved into the map, because the moved-from object must
            // not be read afterwards.
            const eGradeType grade = partner.Grade;
            _partnerDataDic.emplace(index, std::move(partner));
            if (grade != eGradeType::Unnoticeable)
                _gradeDic[grade].push_back(index);
            _containsKeyArray.emplace_back(index, ClientConst::LongToString(index));
        });
    for (const auto& [index, partner] : _partnerDataDic)
        if (partner.Grade != eGradeType::Unnoticeable)
            _shownHighestFirst.push_back(index);
    // Descending order: shown indexes 3, 12 and 7 end up as 12, 7, 3.
    std::ranges::sort(_shownHighestFirst, std::greater<>());
}

void PartnerTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, partner] : _partnerDataDic)
    {
        check.Text(index, "NameKey", partner.NameKey);
        check.Text(index, "DialogueKey", partner.DialogueKey);
        check.Text(index, "EffectOwnKey", partner.EffectOwnKey);
        // A zero narration key counts as no narration here, unlike the three text keys above,
        // which are checked without that exception.
        check.Texts(index, "NarrationKey", partner.NarrationKey, ReferenceCheck::eZeroKey::MeansNone);
        check.Row(index, "AttackEffectKey", eTableName::EffectTable, partner.AttackEffectKey, "effect");
        check.Formula(index, "PartnerDamage", 1, 100, partner._attackDamageFormula);
        check.Formula(index, "EffectOwn", 1, 100, partner._effectOwnFormula);
        if (partner.AttackSpeed <= 0.0f)
            check.Fail(index, "AttackSpeed", "a partner needs an attack speed above 0");
    }
    for (const auto& [type, key] : ClientConst::PartnerTypeToLocalizingKey())
        check.ConstantText("PartnerTypeToLocalizingKey", key);
    for (const auto& [slot, key] : ClientConst::PartnerSlotToUnlockLocalizingKey())
        check.ConstantText("PartnerSlotToUnlockLocalizingKey", key);
    // Every slot can be opened by playing, and its closed slot's text tells where.
    if (const auto* stages = DataManager::Find<StageTable>())
        for (std::string& problem : stages->UnlockProblems(ClientConst::PartnerSlotOpenStage,
                                                           ClientConst::PartnerSlotToUnlockLocalizingKey()))
            check.FailTable("PartnerSlotToUnlockLocalizingKey", std::move(problem));
    // The null test comes first so that the type and grade are read only from a row that exists.
    // Grade -1 is what keeps this partner out of the grade lists filled in OnLoad.
    const Data::PartnerData* giant = Item(GiantSkeletonPartnerIndex);
    if (!giant || giant->PartnerType != ePartnerType::Skeleton || giant->Grade != eGradeType::Unnoticeable)
        check.Fail(GiantSkeletonPartnerIndex, "",
                   "the giant skeleton partner must exist as a skeleton of grade -1");
    // Starting at 0 leaves out Unnoticeable (-1), which has no list to draw from.
    for (int32_t grade = 0; grade <= static_cast<int32_t>(eGradeType::Exotic); ++grade)
    {
        if (GradeIndexes(static_cast<eGradeType>(grade)).empty())
            check.FailTable("Grade", fmt::format("no partner of grade {} for summons to draw", grade));
    }
}
