#include "data/TableRegistry.h"

// One line per table class of the game; the load order itself is DataManager's.
#include "data/LocalizingTable.h"

void TableRegistry::AddGameTables(TableRegistry& registry)
{
    registry.Add<LocalizingTable>();
}
