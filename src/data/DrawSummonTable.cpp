/*
 * Keeps the summon levels and finds the one that a given experience has reached. GetLevel walks
 * the rows in order and stores its last question and answer in mutable fields, so even these const
 * lookups write to the table. The walk is only right for ascending experience, which
 * CheckReferences verifies.
 */
#include "data/DrawSummonTable.h"

#include "data/loader/ReferenceCheck.h"

#include <cmath>
#include <fmt/format.h>

const Data::DrawSummonData* DrawSummonTable::Item(int64_t level) const
{
    const auto found = _drawSummonDataDic.find(level);
    return found == _drawSummonDataDic.end() ? nullptr : &found->second;
}

int64_t DrawSummonTable::GetLevel(int64_t exp) const
{
    // The key test matters because _lastSearchExp starts at -1: without it, a first question for
    // -1 would be answered from fields not yet filled.
    if (exp == _lastSearchExp && _lastSearchKey != -1)
        return _lastSearchKey;
    // Start from the first level, so that too little experience still answers a level and never
    // the answer of an earlier question.
    int64_t key = _drawSummonDataDic.empty() ? -1 : _drawSummonDataDic.begin()->first;
    for (const auto& [rowKey, row] : _drawSummonDataDic)
    {
        // Stops at the first row out of reach. With rows at 0, 100 and 300, an experience of 150
        // passes the first two and stops at the third, giving level 2.
        if (row.RequireEXP > exp)
            break;
        key = rowKey;
    }
    _lastSearchExp = exp;
    _lastSearchKey = key;
    return key;
}

const Data::DrawSummonData* DrawSummonTable::GetDataToExp(int64_t exp) const
{
    return Item(GetLevel(exp));
}

void DrawSummonTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _drawSummonDataDic.emplace(row.Key(), row); });
}

void DrawSummonTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    int64_t expectedLevel = 1;
    // Starts below zero so that a first level at 0 experience counts as rising.
    int64_t previousExp = -1;
    for (const auto& [key, row] : _drawSummonDataDic)
    {
        if (row.Level != key || key != expectedLevel)
            check.Fail(key, "Index", fmt::format("level {} where level {} comes next", key, expectedLevel));
        if (key == _drawSummonDataDic.begin()->first && row.RequireEXP != 0)
            check.Fail(key, "Exp", "the first level applies from 0 experience");
        if (row.RequireEXP <= previousExp)
            check.Fail(key, "Exp",
                       fmt::format("{} experience is not above the previous level's {}", row.RequireEXP,
                                   previousExp));
        float total = 0.0f;
        for (const float chance : row.Chances())
            total += chance;
        // Seven float fractions rarely sum to exactly 1, so a difference up to 0.01 percentage
        // points is accepted.
        if (std::abs(total - 1.0f) > 1e-4f)
            check.Fail(key, "Common", fmt::format("the chances add up to {} %, not 100 %", total * 100.0f));
        // Counts on from the key found, so keys 1, 2, 4, 5 are reported once, at 4.
        expectedLevel = key + 1;
        previousExp = row.RequireEXP;
    }
}
