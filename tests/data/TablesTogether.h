#pragma once

#include "data/loader/DataManager.h"
#include "data/loader/TableRegistry.h"

namespace data_test
{

// Loads table classes through DataManager, so that their rows find each other as in the game.
template <typename... T>
DataLoadReport LoadTogether()
{
    TableRegistry registry;
    (registry.Add<T>(), ...);
    return DataManager::LoadTables(registry);
}

// Drops the tables that DataManager holds when it goes, so no test sees another's tables.
struct UnloadTablesAtEnd
{
    UnloadTablesAtEnd() = default;
    UnloadTablesAtEnd(const UnloadTablesAtEnd&) = delete;
    UnloadTablesAtEnd& operator=(const UnloadTablesAtEnd&) = delete;
    ~UnloadTablesAtEnd() { DataManager::UnloadTables(); }
};

} // namespace data_test
