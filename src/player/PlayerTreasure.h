#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Data
{
class TreasureData;
}

// The treasures: the owned effect of every owned treasure, the stat bonuses of the six equipped
// ones, the damage factors that depend on how many bird, fish and insect partners are selected, the
// curse-skill switch, the extra stage time and the giant skeleton partner. The treasure screen buys,
// enhances, equips and unequips, and calls in here around those changes.
class PlayerTreasure : public PlayerData
{
public:
    // The partner that treasure 9 brings with three skeletons.
    static constexpr std::int32_t SkeletonsForGiant = 3;

    explicit PlayerTreasure(SnapshotDataProperty& owner);

    // Replays the save: the owned effect of every saved treasure at its level and the stat bonuses of
    // the equipped ones, from scratch (a second call changes nothing), then the combat power. The
    // treasure screen calls it when it is set up.
    void Initialize();
    // The stat an equipped treasure raises; End for the treasures that raise none.
    static eStatusType GetStatusTypeByTreasureIndex(std::int64_t index);
    // Stores the level (replacing the old one or adding the treasure), raises OnTreasureLevelChanged
    // and recomputes the combat power.
    void SetLevel(const Data::TreasureData& data, std::int64_t level, bool IsCollectionAlreadyExist);
    // The treasure stands in one of the six slots.
    bool IsCertainTreasureEquipped(std::int64_t treasureIndex) const;
    // After the screen wrote the slot: the bonus of the treasure's stat from every equipped treasure.
    void OnTreasureEquipped(int targetArrayIndex);
    // Before the screen clears the slot: the bonus of the treasure's stat without this treasure.
    void OnTreasureUnEquipped(int targetArrayIndex);

    // ---- partner counts (the partner module calls these when the partners in the field change) ----
    void OnBirdCountsChangedMethod();
    void OnFishCountsChangedMethod();
    void OnInsectsCountChangedMethod();

    // Seconds added to the stage timer: treasure 18's coefficient at its level while it is equipped.
    float ExtraTimeByTreasureEquipped() const;

    // ---- the giant skeleton partner (stage set-up) ----
    // Removes the previous giant, then, with treasure 9 equipped and three skeleton partners
    // selected, asks the battle for a new one; a load that completes after a newer request or a
    // removal is cleaned up at once.
    void SpawnGiantPartner();
    void RemoveGiantPartner();

    // Partner slot number of the giant skeleton.
    std::int32_t GiantPartnerNumber = 6;
    // The spawned giant skeleton, or none.
    engine::Ref<engine::Object> GiantPartner;
    // (treasure, whether it was owned before); the module's own handler runs first.
    engine::Event<std::int64_t, bool> OnTreasureLevelChanged;
    // Percent bonus of each stat from the equipped treasures.
    std::map<eStatusType, double> PercentPlus_ValueContainer;
    // Summed owned effect of all owned treasures, in percent.
    double EffectOwnValue = 0.0;
    // Factors from the selected partners: skill damage by birds, damage by fish, the insects' own
    // damage and the partners' damage by insects. They are kept whether or not their treasure is
    // equipped; the readers check that.
    double BirdSlotsSkillDamagePercent = 1.0;
    double FishSlotsSkillDamagePercent = 1.0;
    double InsectDamageByInsectCountDamagePercent = 1.0;
    double PartnersDamageByInsectCountPercent = 1.0;
    // More than two fish partners are selected: the curse skill may fire.
    bool IsAvailableCurseSkillByFishCount = false;

private:
    void OnTreasureLevelChangedMethod(std::int64_t index, bool existed);
    // Rebuilds the bonus of one stat from the slots, leaving out slot `skipSlot` (-1 for none).
    void RebuildPercent(eStatusType stat, int skipSlot = -1);
    std::optional<std::int64_t> LevelOf(std::int64_t index) const;
    // The coefficient of a treasure at a level; 0 when the table has no such treasure.
    static float CoefficientAt(std::int64_t index, std::int64_t level);
    // The selected partners whose kind lies wholly within `group`.
    int SelectedPartnersOf(ePartnerType group) const;
    bool IsSlot(int targetArrayIndex) const;

    // The level whose owned effect is in EffectOwnValue, by treasure.
    std::map<std::int64_t, std::int64_t> _appliedOwnLevels;
    // Counts the giant requests; a completed load checks it is still the latest.
    std::shared_ptr<std::uint64_t> _giantRequest = std::make_shared<std::uint64_t>(0);
};
