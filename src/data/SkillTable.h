#pragma once

#include "core/Enums.h"
#include "data/SkillData.h"
#include "data/SkillObject.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The slot skills: one row each, and one live skill object per row, made by the class the row
// names (SkillClassRegistry). Keeps the skill indexes of each grade for summons.
class SkillTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::SkillTable;

    SkillTable() = default;

    // The skill object of `index`, or null.
    SkillObject* Item(int64_t index);
    const SkillObject* Item(int64_t index) const;
    // A copy of the indexes of `grade` in file order; nothing when no row has that grade.
    std::optional<std::vector<int64_t>> Item(eGradeType grade) const;
    // The row of `index`, or null.
    const Data::SkillData* GetSkillData(int64_t index) const;
    // The class name of `index`; empty when absent.
    std::string GetAssemlbyClass(int64_t index) const;
    // A uniformly drawn index of `grade`; a grade without rows throws std::out_of_range.
    int64_t DrawIndex(eGradeType grade);
    int64_t DrawIndex(eGradeType grade, engine::Random& random) const;
    // (index, index text) per row in file order.
    const std::vector<std::pair<int64_t, std::string>>& KeyArray() const { return _containsKeyArray; }
    const engine::OrderedMap<int64_t, std::unique_ptr<SkillObject>>& GetSkillDic() const { return _skillDic; }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // A new object of the class that skill `skillKey` names, for a relic or treasure `row` that
    // casts it; fails the row's SkillKey column when the skill or its class is unknown.
    static std::unique_ptr<SkillObject> CreateSkillOfRow(const RawRow& row, int64_t skillKey);

    // The curse skill that the curse treasure casts, by its row.
    static constexpr int64_t WitchCurseSkillIndex = 14;
    // Skill levels run from 1 to 100.
    static constexpr int64_t TopLevel = 100;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, std::unique_ptr<SkillObject>> _skillDic;
    engine::OrderedMap<eGradeType, std::vector<int64_t>> _gradeDic;
    std::vector<std::pair<int64_t, std::string>> _containsKeyArray;
    engine::OrderedMap<int64_t, std::string> _indexToAssemblyDic;
    // The rows the skill objects point to; list-backed, so they never move.
    engine::OrderedMap<int64_t, Data::SkillData> _skillDataDic;
    engine::Random _random;
};
