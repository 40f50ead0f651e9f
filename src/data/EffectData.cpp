/*
 * Reads one visual effect with its optional sound and chained effects. The chain columns are
 * parallel lists: entry i of the conditions, keys and durations describes one chained effect, and
 * the two maps built from them share the condition as key.
 */
#include "data/EffectData.h"

#include "core/ClientConst.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

EffectData::EffectData(const RawRow& row)
    : ResourcePath(PackagedPath::Read(row, "ResourcePath")), SoundIndex(-1)
{
    const auto conditionCell = row.FindCell("ChainEffectCondition");
    // An absent or empty condition cell leaves both maps unset, and the key and duration cells are
    // then not looked at.
    if (conditionCell && !conditionCell->empty())
    {
        const auto conditions = row.GetEnumList(ClientConst::EffectChainType(), "ChainEffectCondition");
        const std::vector<int32_t> keys = row.GetIntList("ChainEffectKey");
        const std::vector<float> durations = row.GetFloatList("ChainEffectDurationTime");
        if (keys.size() != conditions.size() || durations.size() != conditions.size())
            row.Fail("ChainEffectKey",
                     fmt::format("{} conditions, {} effects and {} durations; the lists pair up",
                                 conditions.size(), keys.size(), durations.size()));
        EffectChainDictionary.emplace();
        EffectChainDurationDictionary.emplace();
        for (size_t i = 0; i < conditions.size(); ++i)
        {
            // A condition can lead to one effect only, so a repeat is refused. The message splits
            // the raw cell again to quote the text as written, since conditions[i] is already an
            // enum value.
            if (!EffectChainDictionary->emplace(conditions[i], keys[i]).second)
                row.Fail("ChainEffectCondition", fmt::format("condition \"{}\" is listed twice",
                                                             RawRow::SplitList(*conditionCell)[i]));
            EffectChainDurationDictionary->emplace(conditions[i], durations[i]);
        }
    }
    // An empty cell keeps the -1 set above; GetInt is asked only when there is text.
    if (!row.GetText("SoundIndex").empty())
        SoundIndex = row.GetInt("SoundIndex");
}

} // namespace Data
