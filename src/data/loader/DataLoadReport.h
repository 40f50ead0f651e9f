#pragma once

#include "core/Enums.h"
#include "data/loader/TableDefect.h"

#include <string>
#include <string_view>
#include <vector>

// What one load of the data tables met: per table in load order, whether a class builds it, how
// many rows it read and its defects.
struct DataLoadReport
{
    struct Table
    {
        eTableName name;
        std::string_view tableName;
        bool hasClass = false;
        size_t rowCount = 0;
        std::vector<TableDefect> defects;

        bool Loaded() const { return hasClass && defects.empty(); }
    };

    std::vector<Table> tables;
    // Defects of the asset files that are not tables (object templates, JSON documents), each
    // "file: what".
    std::vector<std::string> assetDefects;

    bool Ok() const { return DefectCount() == 0; }
    size_t DefectCount() const;
    size_t LoadedCount() const;
    size_t WithoutClassCount() const;
    // One line per defect.
    std::string DefectText() const;
    // One line per table with its row count or what stopped it, each defect below its table, and a
    // closing summary line.
    std::string ToText() const;
};
