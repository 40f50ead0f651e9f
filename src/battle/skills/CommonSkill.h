#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/ActorSearchingTool.h"
#include "battle/skills/BaseSkill.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

class BaseEffect;

// What the table-driven skills share: the damage rule, enemy searches and overlaps, the
// camera-wide effects, and the relic and treasure bonuses some of them read.
class CommonSkill : public BaseSkill
{
public:
    using BaseSkill::BaseSkill;

protected:
    // ---- damage ----
    // One critical roll: the critical multiplier x the player's skill-damage multiplier.
    static double RollCritical(bool& isCritical);
    // The owner's attack damage now; 0 without an owner.
    double OwnerAttackDamage() const;
    // Queues a hit from the owner on the target.
    void PushHit(const Actor& target, double damage, bool isCritical) const;
    // Hits every actor that passes the tool with attack damage x factor x coefficient, both read now.
    void StrikeAll(const ActorSearchingTool& tool, double factor, bool isCritical);
    // Hits every enemy entry of the last overlap query with damage.
    void HitQueuedEnemies(double damage, bool isCritical);

    // ---- searches and places ----
    // Every enemy that is not dying.
    static ActorSearchingTool EnemySearch();
    static int ActorMask();
    // The position of an anchor of the actor (its own position without one).
    static engine::Vector3 AnchorPosition(const Actor& actor, eAttachmentTarget target);
    // The owner's current target, or null.
    Actor* OwnerTarget() const;
    static bool IsDead(const Actor& actor);

    // ---- effects ----
    // The row's main effect; 0 (no such effect) without a row.
    int EffectKey() const;
    // Spawns the effect at the main camera's position (z 0 unless keepCameraZ) for life seconds and
    // keeps it on screen as a child of the camera until it ends. A particle duration of 0 or more
    // is set on the effect.
    static BaseEffect* SpawnOnCamera(int index, float life, float particleDuration, bool keepCameraZ);
    static engine::Vector3 CameraPosition();

    // ---- bonuses ----
    // The coefficient (percent) of an equipped relic or treasure at the player's level of it;
    // nothing when it is not equipped.
    static std::optional<float> RelicBonus(int64_t relicIndex);
    static std::optional<float> TreasureBonus(int64_t treasureIndex);
    // 1 + bonus x 0.01, or 1 without a bonus.
    static double BonusFactor(std::optional<float> bonus) { return bonus ? 1.0 + *bonus * 0.01 : 1.0; }

    // The actors of the last search, kept for their storage.
    std::vector<Actor*> _foundActors;

    // The game time of this frame.
    static float GameDelta();

    // ---- counts and pacing ----
    // N: the count of strikes at the current level.
    int StrikeCount() const;
    // D / N at the current level.
    float StrikeInterval() const;
    // Waits until the game time of the frames after this one reaches D / N, re-read every frame.
    engine::Routine WaitStrikeInterval() const;
    // Waits seconds of game time.
    static engine::Routine Wait(float seconds);
};
