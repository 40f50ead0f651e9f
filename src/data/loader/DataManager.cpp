/*
 * Fills and empties one process-wide array of tables whose slots follow LoadOrder, so a position
 * found from an enum value is also the index of its table. Start-up goes through OnInitialize,
 * which turns the report of LoadTables into the load state, the error text and the log. Other
 * callers use the static functions directly and leave that state untouched.
 */
#include "data/loader/DataManager.h"

#include "data/loader/TableBase.h"
#include "engine/Log.h"

#include <exception>

std::string_view DataManager::NameOf(eTableName name)
{
    const size_t position = PositionOf(name);
    return position < TableCount ? LoadOrder[position].tableName : std::string_view{};
}

::AddressablesSystem& DataManager::Addressables()
{
    static ::AddressablesSystem loader;
    return loader;
}

void DataManager::OnInitialize()
{
    Addressables();
    const DataLoadReport report = LoadTables();
    // A table without a class has no defects, so it is only warned about and does not stop the
    // load from counting as successful.
    if (report.WithoutClassCount() > 0)
    {
        std::string names;
        for (const auto& table : report.tables)
        {
            if (!table.hasClass)
                names += (names.empty() ? "" : ", ") + std::string(table.tableName);
        }
        engine::Log::Warning("tables without a table class, not loaded: {}", names);
    }
    if (report.Ok())
    {
        _loadState = eLoadState::Loaded;
        _loadError.clear();
        IsLoad = true;
        return;
    }
    _loadState = eLoadState::Failed;
    _loadError = report.DefectText();
    IsLoad = false;
    std::string failed;
    for (const auto& table : report.tables)
    {
        for (const auto& defect : table.defects)
            engine::Log::Error("{}", defect.ToString());
        if (!table.defects.empty())
            failed += (failed.empty() ? "" : ", ") + std::string(table.tableName);
    }
    engine::Log::Error("data tables failed to load ({} defects): {}", report.DefectCount(), failed);
}

DataLoadReport DataManager::LoadTables(const TableRegistry& registry)
{
    // Unloading moves the revision once and the end of the load moves it again, say from 5 to 6 to
    // 7, so anything worked out from half-loaded tables is stale too.
    UnloadTables();
    DataLoadReport report;
    report.tables.reserve(TableCount);
    for (size_t i = 0; i < TableCount; ++i)
    {
        const TableEntry& entry = LoadOrder[i];
        DataLoadReport::Table& result = report.tables.emplace_back();
        result.name = entry.name;
        result.tableName = entry.tableName;
        const TableRegistry::Factory factory = registry.Find(entry.name);
        // The entry stays in the report with hasClass false, and its slot stays null.
        if (!factory)
            continue;
        result.hasClass = true;
        std::unique_ptr<TableBase> table = factory();
        table->SetTableName(std::string(entry.tableName));
        const bool loaded = table->Load();
        // Row count and defects are copied out first, because the table is then either moved into
        // its slot or destroyed at the end of this pass.
        result.rowCount = table->RowCount();
        result.defects = table->GetDefects();
        if (loaded)
            Tables()[i] = std::move(table);
    }
    ++revision_;
    return report;
}

void DataManager::UnloadTables()
{
    for (auto& table : Tables())
        table.reset();
    ++revision_;
}

TableBase* DataManager::Find(eTableName name)
{
    const size_t position = PositionOf(name);
    return position < TableCount ? Tables()[position].get() : nullptr;
}

// The array is made here, where TableBase is a complete type, as destroying its unique_ptrs
// requires; the header only declares the class.
[[gnu::noinline]] DataManager::TableArray& DataManager::CreateTables()
{
    static TableArray tables;
    return tables;
}
