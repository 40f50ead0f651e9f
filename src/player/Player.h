#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "player/PlayerContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class SnapshotData;
class SnapshotDataProperty;

// The one place where the current save, the hero in the field and every derived player stat meet.
// It holds the save owner for the whole run. The stats read every frame are kept once worked out
// from the save, the tables and the per-stat sums the modules keep, until any of these changes
// (StatRevision), so a change shows at once; modules and screens call UpdateCombatPower after a
// change that moves a stat.
//
// Percent bonuses become factors 1 + s / 100. Where a result is single precision it is so because
// the players' numbers have always been computed that way.
class Player
{
public:
    // ---- save and set-up ----
    // The save owner; empty until one of the Initialize calls.
    static ::SnapshotDataProperty& SnapshotDataProperty();
    // The live save record; only after Initialize. Record reads it: a collection Data hands out
    // counts as edited (StatRevision).
    static SnapshotData& Data();
    static const SnapshotData& Record() { return Data(); }
    // A fresh hub around an empty save owner with these links: start-up wiring, and every test that
    // needs its own world. Handlers of ChangeCombatPowerEvent and the queued reductions are dropped.
    static void Reset(PlayerContext context = {});
    // A brand-new player: a fresh record and shadow copy, the modules, the combat power.
    static void Initialize();
    // A player loaded from the cloud: the owner adopts the record (its shadow copy a clone).
    static void Initialize(std::unique_ptr<SnapshotData> data);
    static const std::string& ClientVersion();

    // The hero's actor in the current stage, or none before one is set up; the stage keeps it here.
    static engine::Ref<engine::Object> PlayerCharacter();
    static void SetPlayerCharacter(engine::Ref<engine::Object> character);

    // ---- combat power ----
    // Stores the combat power and raises the event when it changed; nothing before a save exists.
    static void UpdateCombatPower();
    // (previous power, new power).
    static engine::Event<double, double>& ChangeCombatPowerEvent();
    static double GetCombatPower();

    // ---- hero ----
    static double GetAttackDamage();
    static double GetAttackDamageRate();
    static double GetAttackDamageToBoss();
    static double GetHP();
    static double GetHPRate();
    static double GetHPRecovery();
    // A fraction; 1 or more is always critical.
    static double GetCriticalProbability();
    static double GetCriticalDamage();
    // One critical roll: the damage factor, GetCriticalDamage when critical, else 1.
    static double ComputeCritical(bool& isCritical);
    static float GetAttackSpeed();
    // Shots of one attack: 1, 2 or 3 by the double- and triple-shot chances.
    static int GetAttackCount();
    static double GetMultiShot();
    static double GetSkillDamage();
    static float GetGoldObtain();
    static float GetIdleReward();
    static float GetCharacterExp();
    static float GetMeleeAttackDamage();
    static float GetDodge();
    // Seconds added to timed stages.
    static float GetBossTimeCoefficient();
    static double GetResearchTimeReduce();

    // ---- cooldowns ----
    // One extra reduction, used up by exactly one later GetCooltimeReduce.
    static void AddCooltimeReductions(float value);
    // How many times faster skill cooldowns run down; takes the oldest queued reduction.
    static float GetCooltimeReduce();
    // The same rate without touching the queue: what an enemy's copy of a hero skill runs at.
    static float GetBaseCooltimeReduce();
    // The cooldown factor of content skills; always 1.
    static float GetRelicSkillCooltimeReduction();

    // ---- partners ----
    static double GetPartnerDamageRate();
    static float GetPartnerAttackSpeed();

    // ---- ranges and speed ----
    static float GetAttackRange();
    static float GetCharacterEnemyAttackRange();
    // The enemies' range, which scales with the hero's own range bonus.
    static float GetEnemyAttackRange();
    static float GetSpeciaAttackRange();
    static float GetMoveSpeed();

    // ---- per-stat bonus factors ----
    // Characters' passives and then mastery, as one factor.
    static float GetContentsStatusCoefficient(eStatusType type);
    static double GetEncylopediaStatusPercentCoefficient(eStatusType type);
    static double GetEncylopediaStatusAddCoefficient(eStatusType type);
    static double GetTreasureStatusPercentCoefficient(eStatusType type);
    static float GetResearchStatusPercentCoefficient(eStatusType type);

    // ---- owned effects (also shown by the partner and skill screens) ----
    static double GetTotalPartnerEffectOwn();
    static double GetTotalSkillEffectOwn();
    // Of the owned weapons (type 1) or armors (type 2).
    static double GetTotalEquipmentEffectOwn(std::int32_t equipmentType);
    static double GetTotalTreasureEffectOwn();
    static double GetTotalRelicEffectOwn();

    // ---- relic factors ----
    static double GetRelicPlayerAttackDamageRate();
    static double GetRelicPlayerHPRate();
    static double GetRelicPlayerSkillDamageRate();
    static double GetRelicPlayerAttackDamageByBirdPartner();
    static double GetRelicPlayerHPRateByCatPartner();
    static double GetRelicPartnerDamageRate();
    static float GetRelicGoldObtain();
    static float GetRelicCooltimeReduction();
    // A flat damage bonus: the hero's HP while the witch relic is selected.
    static double GetRelicPlayerAttackDamagePlus();
    static double GetRelicEnemyDamageReduceRate();
    static float GetRelicEnemyMoveSpeedReduceRate();

private:
    struct State;
    static State& Hub();
    // Builds the state on the first ask; out of line, so that Hub's every other call stays a load.
    static State& CreateHub();
    static void Start();

    // The table value of an upgradable stat at its saved level.
    static double StatusValue(eStatusType type);
    static std::int64_t StatusLevel(eStatusType type);
    static float Trait(eStatusType type);
    static float Synergy(eStatusType type);
    // The blessing's table value at a saved level; none, with a warning, for a level the table lacks.
    static std::optional<float> BlessValue(eBlessType type, std::int64_t level);
    static int VipLevel();
    static bool TreasureInSlot(int slot, std::int64_t treasureIndex);
    // The selected relic's level, none when it is not owned.
    static std::optional<std::int64_t> RelicLevel(std::int64_t relicIndex);
    static bool IsRelicSelected(std::int64_t relicIndex);
    // Selected and standing in its own kind's slot.
    static bool IsRelicEquipped(std::int64_t relicIndex);
    static float RelicCoefficient(std::int64_t relicIndex, std::int64_t level);
    // The product of (1 + coefficient %) over the selected relics among `indexes`.
    static double RelicProductRate(std::span<const std::int64_t> indexes);
    static int SelectedPartnersOfType(bool (*matches)(ePartnerType));

    // The kept stats worked out afresh.
    static double AttackDamageNow();
    static double AttackDamageRateNow();
    static double AttackDamageToBossNow();
    static double HPNow();
    static double HPRateNow();
    static double HPRecoveryNow();
    static double CriticalProbabilityNow();
    static double CriticalDamageNow();
    static float AttackSpeedNow();
    static double SkillDamageNow();
    static float GoldObtainNow();
    static float BaseCooltimeReduceNow();
    static double PartnerDamageRateNow();
    static float PartnerAttackSpeedNow();
    static float MoveSpeedNow();
    static float RelicEnemyMoveSpeedReduceRateNow();
    static double TotalPartnerEffectOwnNow();
    static double TotalSkillEffectOwnNow();
    static double TotalRelicEffectOwnNow();
    static double RelicPlayerAttackDamagePlusNow();
    static double EquipmentEffectOwnNow(std::int32_t equipmentType);
};
