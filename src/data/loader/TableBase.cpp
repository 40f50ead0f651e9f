/*
 * Runs a table's OnLoad once and gathers what goes wrong, thrown or recorded, in one defect list
 * whose emptiness is the result of Load.
 */
#include "data/loader/TableBase.h"

#include "engine/Resources.h"

#include <exception>

bool TableBase::Load()
{
    if (_loaded)
        return _defects.empty();
    // Set before OnLoad runs, so a failed load is not tried again and later calls answer from the
    // recorded defects.
    _loaded = true;
    try
    {
        OnLoad();
    }
    catch (const TableError& e)
    {
        _defects.push_back(e.GetDefect());
    }
    catch (const std::exception& e)
    {
        _defects.push_back(TableDefect{_tableName, 0, std::nullopt, {}, e.what()});
    }
    return _defects.empty();
}

void TableBase::LoadData(std::string_view name)
{
    const std::string path = std::string(DatabaseFolder) + std::string(name);
    auto text = engine::Resources::LoadText(path);
    if (!text)
        throw TableError(TableDefect{_tableName, 0, std::nullopt, {}, text.message});
    _dataDic.Parse(std::move(text.value), _tableName, _defects);
}

void TableBase::LoadDataFromText(std::string text)
{
    _dataDic.Parse(std::move(text), _tableName, _defects);
}

bool TableBase::RequireColumns(std::initializer_list<std::string_view> columns)
{
    // The loop goes on after a miss: with two of three columns absent, both are recorded and the
    // result is false.
    bool all = true;
    for (const std::string_view column : columns)
    {
        if (!_dataDic.FindColumn(column))
        {
            _defects.push_back(
                TableDefect{_tableName, 1, std::nullopt, std::string(column), "missing column"});
            all = false;
        }
    }
    return all;
}
