#pragma once

#include "core/Enums.h"
#include "data/CharacterSkillData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <string_view>

// The heroes' unique skills. Each row names the class of its skill and the script document that
// sets it up; loading a row reads the document into a new object of that class.
class CharacterSkillTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::CharacterSkillTable;
    // The folder of the skill scripts.
    static constexpr std::string_view ScriptFolder = "Database/Json/SkillData";

    CharacterSkillTable() = default;

    // The skill row of `index`, or null.
    const Data::CharacterSkillData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::CharacterSkillData>& GetDataDic() const
    {
        return _characterDataDic;
    }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::CharacterSkillData> _characterDataDic;
};
