#include "data/CharacterTable.h"

#include "data/loader/ReferenceCheck.h"

const Data::CharacterData* CharacterTable::Item(int64_t index) const
{
    const auto found = _characterDataDic.find(index);
    return found == _characterDataDic.end() ? nullptr : &found->second;
}

void CharacterTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _characterDataDic.emplace(row.Key(), row.Key(), row); });
}

void CharacterTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, hero] : _characterDataDic)
    {
        check.Text(index, "NameKey", hero.NameKey);
        check.Text(index, "MissileNameKey", hero.MissileNameKey);
        check.Text(index, "MissileInfoKey", hero.MissileInfoKey);
        check.Texts(index, "NarrationKey", hero.NarrationKey, ReferenceCheck::eZeroKey::MeansNone);
        check.Texts(index, "DefeatMonologueKey", hero.DefeatMonologueKeyArr,
                    ReferenceCheck::eZeroKey::MeansNone);
        check.Row(index, "AttackEffectKey", eTableName::EffectTable, hero.AttackEffectKey, "effect");
        check.Row(index, "CharacterSkillKey", eTableName::CharacterSkillTable, hero.SkillKey,
                  "character skill");
        check.Row(index, "StoryDataIndex", eTableName::StoryTable, hero.StoryDataIndex, "story");
    }
    for (const int64_t index : CodeNamedCharacters)
    {
        if (!Item(index))
            check.Fail(index, "", "the game hands out this hero by number, but it has no row");
    }
}
