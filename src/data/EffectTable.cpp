/*
 * Stores the visual effects by index and throws for an index without a row. CheckReferences looks
 * for such gaps ahead of play: it follows each row's sound and chained effects, then goes through
 * the effects that code names directly.
 */
#include "data/EffectTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

const Data::EffectData& EffectTable::Item(int32_t index) const
{
    const auto found = _effectDataDic.find(index);
    if (found == _effectDataDic.end())
        throw std::out_of_range(fmt::format("effect {} is not in the effect table", index));
    return found->second;
}

void EffectTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _effectDataDic.emplace(row.Key(), row); });
}

void EffectTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, effect] : _effectDataDic)
    {
        // -1 stands for no sound and is not a reference to look up.
        if (effect.SoundIndex != -1)
            check.Row(index, "SoundIndex", eTableName::SoundTable, effect.SoundIndex, "sound");
        if (!effect.EffectChainDictionary)
            continue;
        for (const auto& [condition, chained] : *effect.EffectChainDictionary)
            check.Row(index, "ChainEffectKey", eTableName::EffectTable, chained, "effect");
        // Needs no test of its own, because the EffectData constructor sets both maps together or
        // neither.
        for (const auto& [condition, duration] : *effect.EffectChainDurationDictionary)
        {
            if (duration < 0.0f)
                check.Fail(index, "ChainEffectDurationTime", fmt::format("{} s is negative", duration));
        }
    }
    // No row points at these numbers, so the loop above cannot notice that one is missing. The
    // column is left blank as there is no cell to blame.
    for (const int32_t index : CodeNamedEffects)
    {
        if (!Contains(index))
            check.Fail(index, "", "the game spawns this effect by number, but it has no row");
    }
}
