/*
 * Loads the research nodes by row key and later checks them as a tree. Requirements are tested in
 * CheckReferences and not while loading, since a node may name one that stands further down the
 * table.
 */
#include "data/ResearchTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::ResearchData* ResearchTable::Item(std::int64_t index) const
{
    const auto found = _researchDic.find(index);
    return found == _researchDic.end() ? nullptr : &found->second;
}

void ResearchTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"StatusMasterTarget", "RequiredIndex", "MaxLevel", "NameKey", "InfoKey", "IconPath",
                         "Coefficient", "ResearchGauge", "RequiredPoint"}))
        return;
    // The key is passed twice: first as the dictionary key, then as the Index of the node that is
    // built from the row.
    ForEachRow([&](const RawRow& row) { _researchDic.emplace(row.Key(), row.Key(), row); });
}

void ResearchTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    std::int64_t expected = 1;
    for (const auto& [index, node] : _researchDic)
    {
        check.Numbered(index, "Index", expected, "research nodes are numbered 1 upward");
        for (const std::int64_t required : node.RequireIndexes)
        {
            // A 0 ends the list, so with 3, 0, 5 only 3 is checked.
            if (required == 0)
                break;
            // A node that requires itself fails here too, as it would wait for its own completion.
            if (required == index || !Item(required))
                check.Fail(index, "RequiredIndex",
                           fmt::format("requires research {}, which is not a node", required));
        }
        if (node.MaxLevel < 1)
            check.Fail(index, "MaxLevel", "a research needs a highest level of at least 1");
        check.Text(index, "NameKey", node.NameKey);
        check.Text(index, "InfoKey", node.InfoKey);
        // The stat value is checked from level 0, the duration and the price only from level 1.
        check.Formula(index, "Coefficient", 0, node.MaxLevel,
                      [&](std::int64_t level) { node.GetStatusValue(level); });
        check.Formula(index, "ResearchGauge", 1, node.MaxLevel,
                      [&](std::int64_t level) { node.GetResearchGauge(level); });
        check.Formula(index, "RequiredPoint", 1, node.MaxLevel,
                      [&](std::int64_t level) { node.GetRequiredPoint(level); });
    }
}
