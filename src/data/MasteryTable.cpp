/*
 * Loads the mastery nodes and checks that they form a tree the screen can lay out. CheckReferences
 * walks the nodes once in table order, recording each node's line as it goes, so a requirement can
 * be resolved only if its node came earlier. Defects are collected and the walk goes on, so one
 * run reports them across the whole table.
 */
#include "data/MasteryTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <map>

const Data::MasteryData* MasteryTable::Item(std::int64_t index) const
{
    const auto found = _masteryDic.find(index);
    return found == _masteryDic.end() ? nullptr : &found->second;
}

void MasteryTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"RequiredIndex", "StatusMasterTarget", "MaxLevel", "RequiredPoint", "InfoKey",
                         "IconPath", "Coefficient"}))
        return;
    ForEachRow([&](const RawRow& row) { _masteryDic.emplace(row.Key(), row.Key(), row); });
}

void MasteryTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // The line of each node as the tree screen lays it out: one below its first requirement.
    std::map<std::int64_t, std::int64_t> lineOfNode;
    std::map<std::int64_t, int> nodesOnLine;
    std::int64_t expected = 1;
    for (const auto& [index, node] : _masteryDic)
    {
        check.Numbered(index, "Index", expected, "mastery nodes are numbered 1 upward");
        // front() needs a list with at least one entry; a first entry of 0 marks a root.
        const bool root = node.RequireIndexes.front() == 0;
        if (root && index != 1)
            check.Fail(index, "RequiredIndex",
                       "only node 1 may have no requirement; this node could never open");
        if (!root && index == 1)
            check.Fail(index, "RequiredIndex", "node 1 is the root and must require nothing (0)");
        std::int64_t line = 0;
        for (size_t i = 0; !root && i < node.RequireIndexes.size(); ++i)
        {
            const std::int64_t required = node.RequireIndexes[i];
            // A node is recorded only after its own requirements are checked, so one that requires
            // itself or a later node is not found here.
            const auto found = lineOfNode.find(required);
            if (found == lineOfNode.end())
            {
                check.Fail(index, "RequiredIndex",
                           fmt::format("requires node {}, which is not a node before this one", required));
                continue;
            }
            if (i == 0)
                line = found->second + 1;
        }
        lineOfNode[index] = line;
        // Testing for equality reports a crowded line once, at its fourth node; a fifth adds no
        // second defect.
        if (line > 0 && ++nodesOnLine[line] == NodesPerLine + 1)
            check.Fail(index, "RequiredIndex",
                       fmt::format("line {} of the tree holds more than {} nodes", line, NodesPerLine));
        if (node.MaxLevel < 0)
            check.Fail(index, "MaxLevel", "the highest level cannot be negative (0 means none)");
        if (node.RequiredPoint < 1)
            check.Fail(index, "RequiredPoint", "a level must cost at least one point");
        check.Text(index, "InfoKey", node.InfoKey);
        const std::int64_t last = node.MaxLevel > 0 ? node.MaxLevel : CheckedLevelsWithoutMaximum;
        // The computed value is dropped, since only whether the formula computes matters; level 0
        // is tried too.
        check.Formula(index, "Coefficient", 0, last, [&](std::int64_t level) { node.GetStatusValue(level); });
    }
}
