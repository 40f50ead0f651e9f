/*
 * Loads the enemies, finds them by index and checks what their rows refer to. The check first
 * follows each row's keys to effects and texts, then makes sure the monsters named in code have
 * rows.
 */
#include "data/MonsterTable.h"

#include "data/loader/ReferenceCheck.h"

const Data::MonsterData* MonsterTable::Item(int64_t index) const
{
    const auto found = _monsterDataDic.find(index);
    return found == _monsterDataDic.end() ? nullptr : &found->second;
}

void MonsterTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _monsterDataDic.emplace(row.Key(), row); });
}

void MonsterTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, monster] : _monsterDataDic)
    {
        // Key 0 is a melee attack and has no effect row to look for.
        if (monster.AttackEffectKey != 0)
            check.Row(index, "AttackEffectKey", eTableName::EffectTable, monster.AttackEffectKey, "effect");
        check.Texts(index, "NarrationKey", monster.NarrationKey, ReferenceCheck::eZeroKey::MeansNone);
    }
    // These indexes come from code, so the pass over the rows above cannot notice that one is
    // absent.
    for (const int64_t index : CodeNamedMonsters)
    {
        if (!Item(index))
            check.Fail(index, "", "the game spawns or rewards this monster by number, but it has no row");
    }
}
