/*
 * Reads the spawn count from the boss rush framework; another framework or none gives no count,
 * which keeps the shown text.
 */
#include "ui/hud/UStageUI_BossRushMode.h"

#include "battle/stages/BossRushFramework.h"

std::optional<int> UStageUI_BossRushMode::SpawnCount() const
{
    const auto* framework = dynamic_cast<const BossRushFramework*>(ModeFramework());
    if (!framework)
        return std::nullopt;
    return framework->CurrentSpawnCount();
}
