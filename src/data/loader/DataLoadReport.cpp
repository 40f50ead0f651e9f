/*
 * Sums up and prints the outcome of a table load. The counts are worked out from the entries on
 * each call and not stored, so defects that later checks append after the load are included at
 * once. DefectCount also decides Ok(), and ToText builds its closing line from the same counts.
 */
#include "data/loader/DataLoadReport.h"

#include "engine/QuotedText.h"

#include <fmt/format.h>

size_t DataLoadReport::DefectCount() const
{
    size_t count = 0;
    for (const auto& table : tables)
        count += table.defects.size();
    return count + assetDefects.size();
}

size_t DataLoadReport::LoadedCount() const
{
    size_t count = 0;
    for (const auto& table : tables)
        count += table.Loaded() ? 1 : 0;
    return count;
}

size_t DataLoadReport::WithoutClassCount() const
{
    size_t count = 0;
    for (const auto& table : tables)
        count += table.hasClass ? 0 : 1;
    return count;
}

std::string DataLoadReport::DefectText() const
{
    std::string out;
    for (const auto& table : tables)
    {
        for (const auto& defect : table.defects)
        {
            out += defect.ToString();
            out += '\n';
        }
    }
    // Asset defects are plain strings and are escaped here, while a table defect makes its own
    // text in ToString.
    for (const auto& defect : assetDefects)
        out += engine::QuotedText::Escape(defect) + '\n';
    return out;
}

std::string DataLoadReport::ToText() const
{
    std::string out;
    for (const auto& table : tables)
    {
        // A missing class is tested first, because such an entry has zero rows and no defects from
        // the load and would otherwise print as a good, empty table.
        if (!table.hasClass)
            out += fmt::format("{}: no table class yet, not loaded\n", table.tableName);
        else if (table.defects.empty())
            out += fmt::format("{}: {} rows\n", table.tableName, table.rowCount);
        else
            out += fmt::format("{}: FAILED, {} rows read, {} defects\n", table.tableName, table.rowCount,
                               table.defects.size());
        for (const auto& defect : table.defects)
            out += fmt::format("  {}\n", defect.ToString());
    }
    if (!assetDefects.empty())
        out += fmt::format("Assets: {} defects in templates and JSON documents\n", assetDefects.size());
    for (const auto& defect : assetDefects)
        out += fmt::format("  {}\n", engine::QuotedText::Escape(defect));
    // Failed is what remains: 41 tables with 38 loaded and 1 without a class give 2 failed. The
    // subtraction cannot wrap below zero, since Loaded() requires a class and no entry is in both
    // counts.
    out += fmt::format("{} tables: {} loaded, {} failed, {} without a table class; {} defects\n",
                       tables.size(), LoadedCount(), tables.size() - LoadedCount() - WithoutClassCount(),
                       WithoutClassCount(), DefectCount());
    return out;
}
