#pragma once

#include "core/ClientConst.h"
#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FormulaError.h"
#include "data/loader/TableBase.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A small table of the test fixtures, read the way the game's tables are: typed cells, a name
// looked up in a name map, a list and a formula cell.
class FixtureStageTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::StageTable;

    struct Row
    {
        std::string name;
        std::unique_ptr<DoubleFormulaCalculator> power;
        eContentsType kind;
        bool boss;
        std::vector<int64_t> drops;
    };

    const Row* Item(int32_t key) const
    {
        const auto found = _rows.find(key);
        return found == _rows.end() ? nullptr : &found->second;
    }
    // Every formula must compute at level 1.
    void CheckReferences(std::vector<TableDefect>& defects) const override
    {
        for (const auto& [key, row] : _rows)
        {
            try
            {
                row.power->GetValue(1);
            }
            catch (const FormulaError& e)
            {
                defects.push_back(TableDefect{_tableName, 0, key, "Power", e.what()});
            }
        }
    }
    // Builds the table from text instead of the resource of its name.
    void LoadFromText(std::string text)
    {
        _text = std::move(text);
        _fromText = true;
        Load();
    }

protected:
    void OnLoad() override
    {
        if (_fromText)
            LoadDataFromText(std::move(_text));
        else
            LoadData(_tableName);
        if (!RequireColumns({"Name", "Power", "Kind", "Boss", "Drops"}))
            return;
        ForEachRow(
            [&](const RawRow& row)
            {
                Row built{std::string(row.GetText("Name")),
                          std::make_unique<DoubleFormulaCalculator>(std::string(row.GetText("Power"))),
                          row.GetEnum(ClientConst::ContentsType(), "Kind"), row.GetBool("Boss"),
                          row.GetLongList("Drops")};
                _rows.emplace(row.Key(), std::move(built));
            });
    }

private:
    std::map<int32_t, Row> _rows;
    std::string _text;
    bool _fromText = false;
};
