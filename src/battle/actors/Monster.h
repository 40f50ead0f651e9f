#pragma once

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

// The actor of an enemy. It blinks and bleeds when hit; its death pays its gold, counts for the
// kill quests, throws it back, and a boss's death on a normal stage slows the whole game for a
// moment. While the player holds a charge long enough it stands still.
class Monster : public Actor
{
public:
    // Binds the blood splashes the template names.
    void Initialize() override;
    // Base tint from the monster row; blood hidden.
    void Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner) override;
    void Hit(const AttackHandler& handler) override;
    void Death() override;
    void Tick() override;

    // The template's blood splashes, as child paths.
    std::vector<std::string> BloodPaths() const { return _bloodPaths; }
    void SetBloodPaths(std::vector<std::string> paths) { _bloodPaths = std::move(paths); }
    const std::vector<engine::Ref<engine::GameObject>>& Blood() const { return blood; }

    // Monsters whose deaths do more than pay.
    static constexpr std::int64_t HeroGivingMonster = 50001;
    static constexpr std::int64_t DellaOfferMonster = 50003;
    static constexpr std::int64_t MerryOfferMonster = 50004;
    // The hero the first of them brings.
    static constexpr std::int64_t GivenHero = 2;
    // The kill sounds, one drawn per death.
    static constexpr std::int32_t FirstKillSound = 20030;
    static constexpr std::int32_t LastKillSound = 20036;
    // A monster stands still while the charge has been held this long (from the charged time on).
    static constexpr float ChargeFreezeEnd = 1.8f;
    // The boss kill's slow motion: a stop, then a slow stretch, both in engine time.
    static constexpr float BossKillStopTime = 0.4f;
    static constexpr float BossKillSlowTime = 2.0f;
    static constexpr float BossKillSlowScale = 0.2f;

protected:
    // Thrown back to the right after death, further for a boss on a normal stage.
    engine::Routine IEKnockBack(float force);
    // The row says boss.
    bool IsBossRow() const;
    // The stage being played is a normal stage (also without a stage).
    static bool IsNormalStage();

    std::vector<engine::Ref<engine::GameObject>> blood;
    engine::Random _random;

private:
    void PayGold();
    void CountForQuests();
    void SlowDownForBossKill();
    void SpecialDeath();

    std::vector<std::string> _bloodPaths;
};
