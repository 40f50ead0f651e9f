/*
 * Keeps the heroes by index and checks what they refer to. Loading builds each hero from its own
 * row alone; keys into the texts, effects, skills and stories are looked up in CheckReferences.
 * That method also makes sure that passives have a name to show and that the heroes the code names
 * by number exist.
 */
#include "data/CharacterTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

const Data::CharacterData* CharacterTable::Item(int64_t index) const
{
    const auto found = _characterDataDic.find(index);
    return found == _characterDataDic.end() ? nullptr : &found->second;
}

void CharacterTable::OnLoad()
{
    LoadData(_tableName);
    // The key is given twice: as the map key and as the hero's Index.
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
        // In the two speech lists a 0 is a valid entry meaning no text, so it must not be looked
        // up as a key.
        check.Texts(index, "NarrationKey", hero.NarrationKey, ReferenceCheck::eZeroKey::MeansNone);
        check.Texts(index, "DefeatMonologueKey", hero.DefeatMonologueKeyArr,
                    ReferenceCheck::eZeroKey::MeansNone);
        check.Row(index, "AttackEffectKey", eTableName::EffectTable, hero.AttackEffectKey, "effect");
        check.Row(index, "CharacterSkillKey", eTableName::CharacterSkillTable, hero.SkillKey,
                  "character skill");
        check.Row(index, "StoryDataIndex", eTableName::StoryTable, hero.StoryDataIndex, "story");
        // The summaries and tooltips name each passive by its stat.
        for (const eStatusType stat : hero.StatusTypeArr)
        {
            // A stat can be valid in the table and still lack a display name, which is reported
            // here. Otherwise the name's own text key is checked.
            const auto& names = ClientConst::StatusToLocalizingKey();
            if (const auto name = names.find(stat); name == names.end())
            {
                const auto& members = ClientConst::StringToStatusType();
                // The map runs from name to stat, so finding the name for the message takes a
                // search by value; a stat without an entry is shown as "?".
                const auto member = std::find_if(members.begin(), members.end(),
                                                 [stat](const auto& entry) { return entry.second == stat; });
                check.Fail(index, "PassiveTarget",
                           fmt::format("{} has no name to show (StatusToLocalizingKey)",
                                       member == members.end() ? std::string("?") : member->first));
            }
            else
                check.Text(index, "PassiveTarget", name->second);
        }
    }
    // Starts from the constants, because a hero missing from the table cannot turn up in the loop
    // over its rows.
    for (const int64_t index : CodeNamedCharacters)
    {
        if (!Item(index))
            check.Fail(index, "", "the game hands out this hero by number, but it has no row");
    }
}
