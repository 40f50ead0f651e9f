/*
 * Turns an owned relic into a stat change on an actor. Both effects ask OwnedCoefficient, which
 * joins the relic's table row with the player's level of it, and leave the actor unchanged when no
 * value comes back. The shield is set at once, the attack speed after a delay in game time.
 */
#include "battle/stages/RelicUseEffectActionContainer.h"

#include "battle/actors/Actor.h"
#include "battle/actors/StatComponent.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/loader/DataManager.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <optional>

namespace
{
// The relic's coefficient at the player's level of it; none when it is not owned.
std::optional<float> OwnedCoefficient(std::int64_t relicIndex)
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    if (!relics || !Player::SnapshotDataProperty().HasData())
        return std::nullopt;
    const ::Data::RelicData* relic = relics->Item(relicIndex);
    const auto& levels = Player::Data().RelicLevelDictionary();
    // Levels are keyed by the index as text, so the number has to be converted before the lookup.
    const auto level = levels.find(ClientConst::LongToString(relicIndex));
    if (!relic || level == levels.end())
        return std::nullopt;
    return relic->GetCoefficient(level->second);
}
} // namespace

engine::Routine RelicUseEffectActionContainer::AttackSpeedEnhace(Actor& actor)
{
    float elapsed = 0.0f;
    // Read before the wait, so a level gained during the delay does not count.
    const std::optional<float> coefficient = OwnedCoefficient(RelicIndexesContainer::StageAttackSpeedEnhance);
    while (elapsed < AttackSpeedRelicDelayTime)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += TimeManager::DeltaTime();
    }
    if (coefficient)
        actor.StatComponent().AttackSpeed(*coefficient);
}

void RelicUseEffectActionContainer::StageShieldCreate(Actor& actor)
{
    // A coefficient of 20 on 1000 HP makes a shield of 200.
    if (const std::optional<float> coefficient = OwnedCoefficient(RelicIndexesContainer::StageShieldCreate))
        actor.StatComponent().Shield(actor.StatComponent().HP() * static_cast<double>(*coefficient) * 0.01);
}
