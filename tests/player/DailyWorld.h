#pragma once

#include "PlayerWorld.h"
#include "data/DailyQuestTable.h"
#include "support/TempDir.h"

#include <filesystem>

namespace player_test
{

// The hub's tables with the daily fixture's laid over them: blessings of 30 levels that each need
// three starts, daily quests in three blocks (Kill 1-3, AnySummon 10-11, AdCount 20), and stage 1
// whose idle reward gives 10 gold (stage 2 has no idle reward row).
inline const TableRegistry& DailyTables()
{
    static const TableRegistry registry = []
    {
        TableRegistry tables = HubTables();
        tables.Add<DailyQuestTable>();
        return tables;
    }();
    return registry;
}

// The resource folder of a daily world, made fresh for each.
class DailyFixtureFolder
{
protected:
    DailyFixtureFolder()
    {
        namespace fs = std::filesystem;
        const fs::path database = _folder.Path() / "Database";
        fs::create_directories(database);
        for (const char* fixture : {"Hub", "Daily"})
            fs::copy(Fixture(fixture) / "Database", database,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    testing_support::TempDir _folder{"idlerpg-daily"};
};

// A world on the daily fixture with the recording network link.
class DailyWorld : private DailyFixtureFolder, public PlayerWorld
{
public:
    explicit DailyWorld(std::uint64_t seed = 7) : PlayerWorld(_folder.Path(), DailyTables(), seed, true) {}
};

} // namespace player_test
