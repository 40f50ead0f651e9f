#pragma once

#include "core/Enums.h"

#include <memory>
#include <vector>

class TableBase;

// Which class builds each table. DataManager walks its fixed load order and asks the registry for
// the class of every table name; a name without a class is skipped and reported. The game's tables
// are listed in AddGameTables; tests make small registries of their own.
class TableRegistry
{
public:
    using Factory = std::unique_ptr<TableBase> (*)();

    // Registers T under T::TableName; a second class for the same name replaces the first.
    template <typename T>
    void Add()
    {
        Add(T::TableName, []() -> std::unique_ptr<TableBase> { return std::make_unique<T>(); });
    }
    void Add(eTableName name, Factory factory);
    // The factory of a table name, or null when no class is registered for it.
    Factory Find(eTableName name) const;
    size_t Count() const { return _factories.size(); }

    // Every table class of the game.
    static const TableRegistry& Game();

private:
    // Adds each table class of the game; a new table class adds its line here.
    static void AddGameTables(TableRegistry& registry);

    std::vector<std::pair<eTableName, Factory>> _factories;
};
