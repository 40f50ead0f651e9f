#pragma once

#include "DataTestSupport.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DataManager.h"
#include "support/TempDir.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace data_test
{

// A throw-away assets folder that tests fill with table texts and scripts; the resources point
// at it for the life of the object.
class TableFolder
{
public:
    TableFolder() : _root(_dir.Path()) {}

    // Writes a table from its lines, joined the way the packaged tables are (CR LF, nothing after
    // the last line).
    void Table(std::string_view name, std::initializer_list<std::string_view> lines) const
    {
        std::string text;
        for (const std::string_view line : lines)
        {
            if (!text.empty())
                text += "\r\n";
            text += line;
        }
        _dir.Write(std::filesystem::path("Database") / std::string(name), text);
    }
    // Writes any file below the folder.
    void File(std::string_view relative, std::string_view text) const
    {
        _dir.Write(std::string(relative), text);
    }

    // Loads one table class from the folder; check Load's result with GetDefects.
    template <typename T>
    std::unique_ptr<T> Load() const
    {
        auto table = std::make_unique<T>();
        table->SetTableName(std::string(DataManager::NameOf(T::TableName)));
        table->Load();
        return table;
    }
    // Runs the data check on the folder with the given table classes.
    DataLoadReport Check(const TableRegistry& registry) const
    {
        return DataChecker::Run(_dir.Path(), registry);
    }

    const std::filesystem::path& Path() const { return _dir.Path(); }
    const std::vector<std::string>& Errors() const { return _root.errors; }

private:
    testing_support::TempDir _dir;
    ResourceRoot _root;
};

// Every defect of a table, one per line.
template <typename T>
std::string DefectText(const T& table)
{
    std::string text;
    for (const TableDefect& defect : table.GetDefects())
        text += defect.ToString() + "\n";
    return text;
}

// Every defect of a data check, one per line.
inline std::string DefectText(const DataLoadReport& report)
{
    return report.DefectText();
}

} // namespace data_test
