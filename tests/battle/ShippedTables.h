#pragma once

#include "data/loader/DataManager.h"
#include "data/loader/TableRegistry.h"
#include "engine/Resources.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace battle_test
{

// Some of the shipped tables, loaded from the game's own assets for the life of the object, with
// the resources pointing at those assets meanwhile (templates included).
class ShippedTables
{
public:
    template <typename... Tables>
    static TableRegistry Of()
    {
        TableRegistry registry;
        (registry.Add<Tables>(), ...);
        return registry;
    }

    explicit ShippedTables(const TableRegistry& registry) : _previousRoot(engine::Resources::Root())
    {
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        const DataLoadReport report = DataManager::LoadTables(registry);
        EXPECT_TRUE(report.Ok()) << report.DefectText();
    }
    ~ShippedTables()
    {
        DataManager::UnloadTables();
        engine::Resources::SetRoot(_previousRoot);
    }
    ShippedTables(const ShippedTables&) = delete;
    ShippedTables& operator=(const ShippedTables&) = delete;

private:
    std::filesystem::path _previousRoot;
};

} // namespace battle_test
