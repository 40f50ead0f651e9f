#pragma once

#include "core/ClientConst.h"
#include "core/UpgradeResultStruct.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "player/PlayerSlotContents.h"
#include "player/SummonResultStruct.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{
class Transform;
}

// The partners: summons, level-ups, the five slots and the partner actors beside the hero. Every
// further copy of an owned partner is experience toward its next level. Slots open with the stage
// progress; the actors come from the battle through the partner spawn link.
class PlayerParnter : public PlayerSlotContents<5>
{
public:
    // The summon level from which partner summons no longer count toward the next one.
    static constexpr std::int64_t TopDrawLevel = 10;
    // Slot s opens once the stage number is above SlotOpenStage[s]; slot 0 is always open.
    static constexpr std::array<std::int64_t, SlotCount> SlotOpenStage = ClientConst::PartnerSlotOpenStage;
    static constexpr int SlotSound = 20003;

    explicit PlayerParnter(SnapshotDataProperty& owner);

    // ---- slots ----
    // Why a closed slot is closed, in a tooltip beside the slot's element.
    void ShowConditionForSlotActivation_Tooltip(int slot, const engine::Transform& anchor) const;
    // Puts an owned partner into a slot (0 empties it), taking it out of any other, and brings the
    // actors in line; false when not owned or the slot number is out of range.
    bool SetPartnerSlot(int slot, std::int64_t index);

    // ---- partner actors ----
    // Brings the actors of the five slots in line with the selection: keeps those that did not
    // change, cleans the others and requests the new ones beside the hero.
    void SpawnPartner();
    // Takes the slot's actor off the field.
    void RemovePartner(int slot);
    // Resets the stats of every partner actor, and of those the anger relic boosted (a new stage).
    void ResetPartnersStat();
    // Tells the partner-kind bonuses that a partner of these kinds came or went.
    void RefreshPartnerCondition(ePartnerType type);
    // Summed current attack damage of the spawned partners.
    double TotalDamage() const;

    // ---- summons ----
    // Draws `count` partners at the odds of the partner summon level; `isExpValid` counts them
    // toward the next level, until the top one. The results are in draw order.
    std::vector<SummonResultStruct> DrawSummonPartner(int count, bool isExpValid);
    // The free summon: as many partners as its size, which then grows by one up to 35.
    std::vector<SummonResultStruct> DrawFreeSumonPartner();
    // Grants copies of a partner; the first copy of one not owned becomes the partner.
    void AddExp(std::int64_t index, std::int64_t exp);

    // ---- level-ups ----
    bool IsPossiblePartnerLevelUpper(std::int64_t index) const;
    // One level step; false when the copies do not pay for it.
    bool PartnerLevelUpper(std::int64_t index);
    // Every owned partner as far as its copies go; ends with the combat power update.
    std::vector<UpgradeResultStruct> AutoLevelUpperPartner();

    // The partner actor standing in each slot, or none.
    std::array<engine::Ref<engine::Object>, SlotCount> PartnerArray;
    // The partners that the anger skill sped up with the anger relic; the skill slows them again
    // at its end. Emptied with the partners' stats when a stage is set up.
    std::array<engine::Ref<engine::Object>, SlotCount> AngerRelicAppliedPartners;
    // The kind last reported for each slot; End for none.
    std::array<ePartnerType, SlotCount> partnerTypeArray{
        ePartnerType::End, ePartnerType::End, ePartnerType::End, ePartnerType::End, ePartnerType::End};
    // Partners whose load was requested and has not completed yet.
    std::vector<std::int64_t> PartnerIndex;

private:
    void FinishSlot(int slot, std::int64_t index, engine::Ref<engine::Object> actor);
    static ePartnerType TypeOf(std::int64_t partnerIndex);

    // One count per slot, moved on by every request, so a load that completes after its slot was
    // given another partner is cleaned instead of standing in the slot.
    std::shared_ptr<std::array<std::uint64_t, SlotCount>> _slotRequests =
        std::make_shared<std::array<std::uint64_t, SlotCount>>();
};
