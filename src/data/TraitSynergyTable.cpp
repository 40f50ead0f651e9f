/*
 * Loads the synergies by row key, then verifies the rules that the rest of the trait code leans
 * on. OnLoad stops before reading any row when a required column is absent. CheckReferences works
 * on the filled map and keeps going after a defect, so one run can report several per row.
 */
#include "data/TraitSynergyTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::TraitSynergyData* TraitSynergyTable::Item(std::int64_t index) const
{
    const auto found = _traitDic.find(index);
    return found == _traitDic.end() ? nullptr : &found->second;
}

void TraitSynergyTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Index", "SynergyType", "NameKey", "RequireCount"}))
        return;
    ForEachRow([&](const RawRow& row) { _traitDic.emplace(row.Key(), row); });
}

void TraitSynergyTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (std::int64_t id = 1; id <= SynergyIdCount; ++id)
    {
        if (!Item(id))
            check.FailTable("Index", fmt::format("no row for synergy id {}, which a re-roll can draw", id));
    }
    const auto& thresholdTexts = ClientConst::SynergyTypeToLocalizingArray();
    for (const auto& [key, synergy] : _traitDic)
    {
        if (synergy.Index != key)
            check.Fail(key, "Index", fmt::format("the index {} differs from the row key", synergy.Index));
        // A gem name that SynergyTypeOf does not know has become 0, so for the keys 1 to 5 it is
        // reported here.
        if (static_cast<std::int64_t>(synergy.SynergyType) != key)
            check.Fail(key, "SynergyType", "the gem must be the one whose value is the row key");
        check.Text(key, "NameKey", synergy.NameKey);
        const std::vector<std::int32_t> thresholds = synergy.GetRequireCounts();
        if (thresholds.empty())
            check.Fail(key, "RequireCount", "a synergy needs at least one threshold");
        for (size_t i = 0; i < thresholds.size(); ++i)
        {
            // TraitSynergyData::GetLevel depends on this order: with 2, 5, 3 a count of 4 would
            // stop at 5 and never see that 3 is reached. Each entry that breaks the rule adds its
            // own defect.
            if (thresholds[i] < 1 || (i > 0 && thresholds[i] <= thresholds[i - 1]))
                check.Fail(key, "RequireCount", "thresholds must be positive and ascending");
        }
        // A gem without an entry in the text map skips this part. Having fewer thresholds than
        // texts is accepted; having more is not.
        const auto texts = thresholdTexts.find(synergy.SynergyType);
        if (texts != thresholdTexts.end())
        {
            if (thresholds.size() > texts->second.size())
                check.Fail(key, "RequireCount",
                           fmt::format("{} thresholds, but the gem has texts for {}", thresholds.size(),
                                       texts->second.size()));
            for (const int text : texts->second)
                check.Text(key, "SynergyType", text);
        }
        // The column number is counted along the iteration, so it names the right column only
        // while the map yields formulas in the order the constructor added them.
        int n = 1;
        for (const auto& [stat, formula] : synergy.GetFormulas())
        {
            (void)formula;
            const eStatusType type = stat;
            // Level 0 is included because a count below the first threshold also reaches the
            // formula. Thresholds 2 and 4 give levels 0, 1 and 2, tried with counts 0, 2 and 4.
            check.Formula(key, fmt::format("StatusCal{}", n++), 0,
                          static_cast<std::int64_t>(thresholds.size()),
                          [&](std::int64_t level)
                          {
                              // A count equal to the threshold of `level` reaches that level.
                              const std::int32_t count = level == 0 ? 0 : thresholds[level - 1];
                              synergy.GetCofficient(type, count);
                          });
        }
    }
}
