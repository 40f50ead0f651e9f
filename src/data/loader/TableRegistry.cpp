/*
 * Maps table names to factory functions in a vector searched from the front; Add keeps one entry
 * per name, so the first match in Find is the only one.
 */
#include "data/loader/TableRegistry.h"

#include "data/loader/TableBase.h"

void TableRegistry::Add(eTableName name, Factory factory)
{
    for (auto& entry : _factories)
    {
        if (entry.first == name)
        {
            entry.second = factory;
            return;
        }
    }
    _factories.emplace_back(name, factory);
}

TableRegistry::Factory TableRegistry::Find(eTableName name) const
{
    for (const auto& entry : _factories)
    {
        if (entry.first == name)
            return entry.second;
    }
    return nullptr;
}

const TableRegistry& TableRegistry::Game()
{
    // Built on the first call and shared by later callers.
    static const TableRegistry registry = []
    {
        TableRegistry built;
        AddGameTables(built);
        return built;
    }();
    return registry;
}
