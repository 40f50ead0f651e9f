/*
 * Loads the skill rows and keeps one shared skill object per row, along with indexes by grade and
 * class name. OnLoad fills all the maps in one pass, and the lookups and DrawIndex read them.
 * CreateSkillOfRow serves rows that name a skill by key, making a separate object through the
 * class registry. CheckReferences runs on the filled maps and tests texts, effects, formulas and
 * the constants tied to skills.
 */
#include "data/SkillTable.h"

#include "core/ClientConst.h"
#include "data/ItemIndex.h"
#include "data/SkillClassRegistry.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// Classes that strike, bomb or fire a count of times and divide their time by it.
bool CountsStrikes(std::string_view className)
{
    // The list names the exceptions, so a new class counts as striking, and has its count checked,
    // until it is added here.
    for (const std::string_view inert :
         {"TestSkill4", "TestSkill19", "TestSkill20", "TestSkill21", "WindStorm", "BillionVolts",
          "SummonGhost", "SkulBomb", "SkulPress", "WitchsToken", "MagicSphere", "PoisonCloud"})
    {
        if (className == inert)
            return false;
    }
    return true;
}

} // namespace

// Hands out the table's own object, which the table keeps owning; callers must not delete it.
SkillObject* SkillTable::Item(int64_t index)
{
    const auto found = _skillDic.find(index);
    return found == _skillDic.end() ? nullptr : found->second.get();
}

const SkillObject* SkillTable::Item(int64_t index) const
{
    const auto found = _skillDic.find(index);
    return found == _skillDic.end() ? nullptr : found->second.get();
}

// Returns a copy of the indexes in load order, or nullopt for a grade without skills.
std::optional<std::vector<int64_t>> SkillTable::Item(eGradeType grade) const
{
    const auto found = _gradeDic.find(grade);
    if (found == _gradeDic.end())
        return std::nullopt;
    return found->second;
}

const Data::SkillData* SkillTable::GetSkillData(int64_t index) const
{
    const auto found = _skillDataDic.find(index);
    return found == _skillDataDic.end() ? nullptr : &found->second;
}

// An unknown index gives an empty name, not a failure, so callers compare or test the result.
std::string SkillTable::GetAssemlbyClass(int64_t index) const
{
    const auto found = _indexToAssemblyDic.find(index);
    return found == _indexToAssemblyDic.end() ? std::string() : found->second;
}

// Makes a new object on each call, so its owner can bind a config without touching the table's
// shared one. The skill table has to be findable in DataManager by then; failures are reported on
// the caller's row.
std::unique_ptr<SkillObject> SkillTable::CreateSkillOfRow(const RawRow& row, int64_t skillKey)
{
    const SkillTable* skills = DataManager::Find<SkillTable>();
    if (!skills || !skills->Item(skillKey))
        row.Fail("SkillKey", fmt::format("skill {} is not in the skill table", skillKey));
    const std::string className = skills->GetAssemlbyClass(skillKey);
    std::unique_ptr<SkillObject> skill =
        SkillClassRegistry::Game().CreateSkill(className, skillKey, skills->GetSkillData(skillKey));
    if (!skill)
        row.Fail("SkillKey", fmt::format("skill {} names the class \"{}\", which is no skill class", skillKey,
                                         className));
    return skill;
}

// Draws with the table's own generator and so advances its state, which is why this overload is
// not const.
int64_t SkillTable::DrawIndex(eGradeType grade)
{
    return DrawIndex(grade, _random);
}

// Uses the caller's generator and leaves the table unchanged, so a seeded generator gives
// repeatable draws.
int64_t SkillTable::DrawIndex(eGradeType grade, engine::Random& random) const
{
    return ItemIndex::Draw(_gradeDic, grade, random);
}

void SkillTable::OnLoad()
{
    LoadData(_tableName);
    _containsKeyArray.reserve(_dataDic.RowCount());
    const SkillClassRegistry& classes = SkillClassRegistry::Game();
    ForEachRow(
        [&](const RawRow& row)
        {
            const int64_t index = ItemIndex::Read(row);
            std::string className(row.GetText("ClassAssembly"));
            // Tested before any map is touched, so a refused row leaves no partial entry behind.
            if (!classes.HasSkill(className))
                row.Fail("ClassAssembly", fmt::format("\"{}\" is not a skill class", className));
            // The skill object created below is handed the address of this stored row, so the
            // entry must stay in place as long as the object lives.
            const Data::SkillData& data = _skillDataDic.emplace(index, row).first->second;
            _containsKeyArray.emplace_back(index, ClientConst::LongToString(index));
            _skillDic.emplace(index, classes.CreateSkill(className, index, &data));
            _gradeDic[data.Grade].push_back(index);
            // Comes last because it moves className away, which CreateSkill still needs above.
            _indexToAssemblyDic.emplace(index, std::move(className));
        });
}

void SkillTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, data] : _skillDataDic)
    {
        check.Text(index, "NameKey", data.NameKey);
        check.Text(index, "ExplanationKey", data.ExplanationKey);
        check.Text(index, "EffectOwnKey", data.EffectOwnKey);
        check.Row(index, "EffectKey", eTableName::EffectTable, data.EffectKey, "effect");
        check.Formula(index, "Coefficient", 1, TopLevel, data._coefficientFormula);
        check.Formula(index, "IntCoeffcient", 1, TopLevel, data._intCoefficientFormula);
        check.Formula(index, "EffectOwn", 1, TopLevel, data._effectOwnFormula);
        // Other classes may have a count below 1, as they do not divide by it.
        if (CountsStrikes(GetAssemlbyClass(index)))
        {
            // A separate calculator made from the same formula text, so this loop does not
            // evaluate the row's own one.
            const IntFormulaCalculator count(data._intCoefficientFormula.GetFormula());
            for (int64_t level = 1; level <= TopLevel; ++level)
            {
                try
                {
                    // Stops at the first bad level: a count of 1 at level 1 and 0 at level 2
                    // reports level 2 only, not every level after it.
                    if (count.GetValue(level) < 1)
                    {
                        check.Fail(
                            index, "IntCoeffcient",
                            fmt::format("{} strikes at level {}; the skill divides its time by at least 1",
                                        count.GetValue(level), level));
                        break;
                    }
                }
                catch (const std::exception&)
                {
                    break; // reported by the formula check above
                }
            }
        }
    }
    for (const auto& [grade, key] : ClientConst::GradeToLocalizingKey())
        check.ConstantText("GradeToLocalizingKey", key);
    for (const auto& [slot, key] : ClientConst::SkillSlotToUnlockLocalizingKey())
        check.ConstantText("SkillSlotToUnlockLocalizingKey", key);
    // Every slot can be opened by playing, and its closed slot's text tells where.
    if (const auto* stages = DataManager::Find<StageTable>())
        for (std::string& problem : stages->UnlockProblems(ClientConst::SkillSlotOpenStage,
                                                           ClientConst::SkillSlotToUnlockLocalizingKey()))
            check.FailTable("SkillSlotToUnlockLocalizingKey", std::move(problem));
    // A missing row is caught too, since its empty class name differs from "WitchCurse".
    if (GetAssemlbyClass(WitchCurseSkillIndex) != "WitchCurse")
        check.Fail(WitchCurseSkillIndex, "ClassAssembly",
                   "the curse treasure casts skill 14, which must be WitchCurse");
    // Walks the grades by number from 0 up to and including Exotic, so a grade that no row uses is
    // still noticed.
    for (int32_t grade = 0; grade <= static_cast<int32_t>(eGradeType::Exotic); ++grade)
    {
        if (!_gradeDic.contains(static_cast<eGradeType>(grade)))
            check.FailTable("Grade", fmt::format("no skill of grade {} for summons to draw", grade));
    }
}
