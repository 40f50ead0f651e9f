/*
 * Sorts the upgrade bands into one list per stat and answers for value, price and highest level
 * from them. Lookups go through FindBand, which relies on GetBands to throw for a stat that has no
 * list. CheckReferences then tests that each stat's bands join up in file order.
 */
#include "data/StatusTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

StatusTable::StatusTable()
{
    // Gives every upgradable stat an empty list before loading. OnLoad can then append with at(),
    // and a stat without rows is still visited by CheckReferences instead of being overlooked.
    for (int32_t type = 0; type <= static_cast<int32_t>(LastUpgradableStat); ++type)
        _statusDataDic.emplace(static_cast<eStatusType>(type));
}

double StatusTable::GetValue(eStatusType type, int64_t level) const
{
    // A level outside the bands gives 0, which a formula could also return; IsContainsLevel tells
    // the two apart.
    const Data::StatusData* band = FindBand(type, level);
    return band ? band->GetValue(level) : 0.0;
}

double StatusTable::GetGold(eStatusType type, int64_t level) const
{
    const Data::StatusData* band = FindBand(type, level);
    return band ? band->GetGold(level) : 0.0;
}

bool StatusTable::IsContainsLevel(eStatusType type, int64_t level) const
{
    return FindBand(type, level) != nullptr;
}

int64_t StatusTable::MaxLevel(eStatusType type) const
{
    int64_t last = 0;
    // Bands 1 to 101 and 101 to 501 give 500. Taking the maximum makes their order irrelevant, but
    // a gap between them goes unnoticed here.
    for (const Data::StatusData& band : GetBands(type))
        last = std::max(last, band.ConditionRightAmount - 1);
    return last;
}

const std::vector<Data::StatusData>& StatusTable::GetBands(eStatusType type) const
{
    const auto found = _statusDataDic.find(type);
    if (found == _statusDataDic.end())
        throw std::out_of_range(fmt::format("stat {} has no upgrade bands (only AttackDamage to TripleShot)",
                                            static_cast<int32_t>(type)));
    return found->second;
}

const Data::StatusData* StatusTable::FindBand(eStatusType type, int64_t level) const
{
    for (const Data::StatusData& band : GetBands(type))
    {
        if (band.IsContainsLevel(level))
            return &band;
    }
    return nullptr;
}

void StatusTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow(
        [this](const RawRow& row)
        {
            Data::StatusData band(row);
            if (!IsUpgradable(band.StatusType))
                row.Fail("StatusMasterTarget",
                         fmt::format("{} is not an upgradable stat (AttackDamage to TripleShot)",
                                     row.GetText("StatusMasterTarget")));
            _statusDataDic.at(band.StatusType).push_back(std::move(band));
        });
}

void StatusTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [type, key] : ClientConst::StatusToLocalizingKey())
        check.ConstantText("StatusToLocalizingKey", key);
    for (const auto& [type, bands] : _statusDataDic)
    {
        // Bands follow each other from level 1 without a gap, or a stat would stop short of them.
        int64_t next = 1;
        // With bands 1 to 101 and 101 to 501, `next` goes 1, 101, 501. A second band starting at
        // 102 is reported, and `next` still moves to that band's own end, so one gap does not
        // raise a message for every later band.
        for (size_t i = 0; i < bands.size(); ++i)
        {
            const Data::StatusData& band = bands[i];
            const int64_t place = band.RowKey;
            if (band.ConditionLeftAmount != next)
                check.Fail(place, "Condition",
                           fmt::format(
                               "band {} of stat {} starts at level {}, not where the previous one ended ({})",
                               i + 1, static_cast<int32_t>(type), band.ConditionLeftAmount, next));
            next = band.ConditionRightAmount;
            for (const int64_t level : {band.ConditionLeftAmount, band.ConditionRightAmount - 1})
            {
                check.Formula(place, "ValueCal", level, level, band._valueFormula);
                check.Formula(place, "GoldCal", level, level, band._goldFormula);
            }
        }
        if (bands.empty())
            check.FailTable("StatusMasterTarget",
                            fmt::format("stat {} has no band", static_cast<int32_t>(type)));
    }
}
