/*
 * Hands the base panel the town offense framework's spawn count, or nothing under another
 * framework.
 */
#include "ui/hud/UStageUI_TownOffence.h"

#include "battle/stages/TownOffenseFramework.h"

std::optional<int> UStageUI_TownOffence::SpawnCount() const
{
    const auto* framework = dynamic_cast<const TownOffenseFramework*>(ModeFramework());
    if (!framework)
        return std::nullopt;
    return framework->CurrentSpawnCount();
}
