/*
 * Builds a skill object for each row from two sources: the row names a class and a script path,
 * and the script supplies the values. OnLoad gathers the script folder first, then for each row
 * checks the class, finds the text, parses it and lets the class registry create the object.
 * Effect keys found in the scripts are checked later, in CheckReferences.
 */
#include "data/CharacterSkillTable.h"

#include "data/SkillClassRegistry.h"
#include "data/loader/JsonMemberReader.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/ReferenceCheck.h"
#include "engine/JsonText.h"
#include "engine/Resources.h"

#include <fmt/format.h>
#include <unordered_map>

const Data::CharacterSkillData* CharacterSkillTable::Item(int64_t index) const
{
    const auto found = _characterDataDic.find(index);
    return found == _characterDataDic.end() ? nullptr : &found->second;
}

void CharacterSkillTable::OnLoad()
{
    // The scripts are read once as a folder; a row's path then picks its document.
    std::unordered_map<std::string, std::string> scripts;
    // A folder that cannot be read is no error here: the map stays empty and each row loads its
    // own script below.
    if (auto folder = engine::Resources::LoadAllText(ScriptFolder))
    {
        // The key is the folder, a slash and the file name, which has to match the form of a row's
        // DataPath or the lookup misses.
        for (auto& file : folder.value)
            scripts.emplace(std::string(ScriptFolder) + "/" + file.name, std::move(file.text));
    }
    LoadData(_tableName);
    const SkillClassRegistry& classes = SkillClassRegistry::Game();
    ForEachRow(
        [&](const RawRow& row)
        {
            const int32_t nameKey = row.GetInt("NameKey");
            const int32_t infoKey = row.GetInt("InfoKey");
            std::string dataPath = PackagedPath::Read(row, "DataPath");
            std::string iconPath = PackagedPath::Read(row, "IconPath");
            std::string className(row.GetText("ClassAssembly"));
            // Checked before the script is touched, so a wrong class name is reported as such and
            // not as a script problem.
            if (!classes.HasCharacterSkill(className))
                row.Fail("ClassAssembly", fmt::format("\"{}\" is not a hero skill class", className));
            std::string text;
            // The gathered text is copied, not moved, so two rows may name the same script. A path
            // outside the folder is loaded singly; the result stays in scope in the last branch,
            // which quotes its message.
            if (const auto found = scripts.find(dataPath); found != scripts.end())
                text = found->second;
            else if (auto loaded = engine::Resources::LoadText(dataPath))
                text = std::move(loaded.value);
            else
                row.Fail("DataPath", loaded.message);
            auto parsed = engine::JsonText::Parse(text, dataPath);
            if (!parsed.Ok())
                row.Fail("DataPath",
                         fmt::format("\"{}\" is not a JSON document: {}", dataPath, parsed.error));
            const nlohmann::json document = std::move(parsed.value);
            std::unique_ptr<CharacterSkillObject> skill;
            // A missing or wrong member in the script becomes a failure of this row, reported
            // under DataPath with the script's path.
            try
            {
                skill = classes.CreateCharacterSkill(className, JsonMemberReader(document));
            }
            catch (const JsonMemberError& e)
            {
                row.Fail("DataPath", fmt::format("{}: {}", dataPath, e.what()));
            }
            // The key is passed twice, once for the map and once as the row's own Index, so the
            // two agree.
            _characterDataDic.emplace(row.Key(), row.Key(), nameKey, infoKey, std::move(iconPath),
                                      std::move(dataPath), std::move(className), std::move(skill));
        });
}

void CharacterSkillTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, row] : _characterDataDic)
    {
        check.Text(index, "NameKey", row.NameKey);
        check.Text(index, "InfoKey", row.InfoKey);
        // These keys stand in the script and not in a column, so a bad one is reported under
        // DataPath, the cell that leads to the script.
        for (const int32_t effect : row.Skill->EffectKeys())
            check.Row(index, "DataPath", eTableName::EffectTable, effect, "effect");
    }
}
