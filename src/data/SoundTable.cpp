/*
 * Fills a map of sounds by row key, serves lookups from it, and reports the numbers the game plays
 * by that have no row.
 */
#include "data/SoundTable.h"

#include "data/loader/ReferenceCheck.h"

const Data::SoundData* SoundTable::Item(int32_t index) const
{
    const auto found = _soundDataDic.find(index);
    return found == _soundDataDic.end() ? nullptr : &found->second;
}

void SoundTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _soundDataDic.emplace(row.Key(), row); });
}

void SoundTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    // Both ends count, so require(1, 7) tests seven indexes; a gap is recorded and the loop goes
    // on to the next index.
    const auto require = [&](int32_t first, int32_t last)
    {
        for (int32_t index = first; index <= last; ++index)
        {
            if (!Item(index))
                check.Fail(index, "", "the game plays this sound by number, but it has no row");
        }
    };
    require(1, MusicTracks);
    require(FirstCodeBattleSound, LastCodeBattleSound);
    require(FirstRandomHitSound, LastRandomHitSound);
    require(FirstInterfaceSound, LastInterfaceSound);
}
