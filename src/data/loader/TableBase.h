#pragma once

#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"
#include "data/loader/TableError.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Base of every static data table. A table class reads its raw rows with LoadData and builds its
// typed row records in OnLoad. A defect does not stop the load at once: each bad row is recorded
// (GetDefects) and the rest are still read, so one run names everything that is wrong; a table
// with any defect counts as failed.
//
// A table class joins the loading by naming its eTableName in `static constexpr eTableName
// TableName`, having a public parameterless constructor, and adding itself to the game's table
// registry (TableRegistry::AddGameTables).
class TableBase
{
public:
    virtual ~TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    // Runs OnLoad once, catching its errors as defects. True when the table loaded without a defect.
    bool Load();

    void SetTableName(std::string name) { _tableName = std::move(name); }
    const std::string& GetTableName() const { return _tableName; }
    // The raw rows in file order, by key.
    const RawTable& GetDataDic() const { return _dataDic; }
    size_t RowCount() const { return _dataDic.RowCount(); }
    const std::vector<TableDefect>& GetDefects() const { return _defects; }

    // The data check's second pass, once every table has loaded: adds a defect for each reference
    // of this table's rows that names nothing (a key of another table, a localisation key, a path).
    virtual void CheckReferences(std::vector<TableDefect>& defects) const { (void)defects; }

    // The folder of the packaged tables under the resource root.
    static constexpr std::string_view DatabaseFolder = "Database/";

protected:
    TableBase() = default;

    // Reads the raw rows and builds the row records.
    virtual void OnLoad() = 0;

    // Reads the packaged text "Database/" + name into _dataDic. A missing resource throws TableError;
    // defects of single rows are recorded and those rows left out.
    void LoadData(std::string_view name);
    // Reads a table from text instead of a resource (tests and tools).
    void LoadDataFromText(std::string text);
    // Calls build(row) for every raw row in file order. A TableError thrown for one row is recorded
    // and the walk goes on with the next row.
    template <typename Build>
    void ForEachRow(Build&& build);
    // Records a defect that a row builder found without throwing.
    void AddDefect(TableDefect defect) { _defects.push_back(std::move(defect)); }
    // Records a defect for every listed column the header lacks; true when all are there.
    bool RequireColumns(std::initializer_list<std::string_view> columns);

    std::string _tableName;
    RawTable _dataDic;

private:
    std::vector<TableDefect> _defects;
    bool _loaded = false;
};

template <typename Build>
void TableBase::ForEachRow(Build&& build)
{
    for (const RawRow row : _dataDic)
    {
        try
        {
            build(row);
        }
        catch (const TableError& e)
        {
            _defects.push_back(e.GetDefect());
        }
    }
}
