/*
 * Raises the owner's attack speed for the active time and lowers it by the same amount afterwards,
 * while an aura follows the owner. With the anger relic the slotted partners get the same
 * treatment through TurnOnOffPartnersAnger, called once with the amount and once with its
 * negative. The amount and the duration are read once at the start, so both halves cancel out even
 * if the level changes meanwhile.
 */
#include "battle/skills/TestSkill4.h"

#include "battle/actors/Actor.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "battle/skills/SpawnedEffect.h"
#include "core/TimeManager.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/SkillData.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDataProperty.h"

namespace
{

constexpr int AngerAuraEffect = 42;

} // namespace

void TestSkill4::Reset(bool timeReset, Actor& owner)
{
    BaseSkill::Reset(timeReset, owner);
    if (!timeReset)
        _elapsedCoolTime = 0.0f;
}

void TestSkill4::TurnOnOffPartnersAnger(const std::array<engine::Ref<engine::Object>, 5>& partners,
                                        float value)
{
    for (const engine::Ref<engine::Object>& entry : partners)
    {
        // An empty slot, or an entry that is not an Actor, fails the cast and is skipped.
        if (auto* partner = dynamic_cast<Actor*>(entry.Get()))
            partner->StatComponent().AttackSpeed(value);
    }
}

engine::Routine TestSkill4::IEUsingSequence()
{
    Actor* owner = Owner();
    const Data::SkillData* data = GetData();
    if (!owner || !data)
        co_return;
    const ActorRef ownerLife = owner;
    const float duration = DurationTime();
    const SpawnedEffect aura = EffectManager::Instance().SpawnEffect(
        AngerAuraEffect, AnchorPosition(*owner, eAttachmentTarget::Pivot), duration);
    // The table keeps the bonus as is, not in percent.
    const float amount = data->GetCoefficient(Level());
    owner->StatComponent().AttackSpeed(amount);

    const RelicTable* relics = DataManager::Find<RelicTable>();
    IsEquippedRelic = relics && relics->IsEquippedRelic(RelicIndexesContainer::Skill_AngerRelic);
    IsRelicStatApplied = false;
    PlayerParnter& partners = Player::SnapshotDataProperty().Partner();
    if (IsEquippedRelic)
    {
        // The copy names who got the bonus: if a partner is swapped out during the aura, the
        // amount is still taken from that one and not from its replacement.
        partners.AngerRelicAppliedPartners = partners.PartnerArray;
        TurnOnOffPartnersAnger(partners.AngerRelicAppliedPartners, amount);
        IsRelicStatApplied = true;
    }

    for (float elapsed = 0.0f; elapsed < duration; elapsed += TimeManager::DeltaTime())
    {
        const Actor* current = ownerLife.Get();
        BaseEffect* effect = aura.Get();
        if (current && effect)
            effect->transform().SetPosition(AnchorPosition(*current, eAttachmentTarget::Pivot));
        co_await engine::WaitForNextFrame{};
    }

    // The flag is tested, not the relic, so taking the relic off midway still removes the bonus.
    if (IsRelicStatApplied)
    {
        TurnOnOffPartnersAnger(partners.AngerRelicAppliedPartners, -amount);
        IsRelicStatApplied = false;
        partners.AngerRelicAppliedPartners = {};
    }
    if (Actor* stillOwner = ownerLife.Get())
        stillOwner->StatComponent().AttackSpeed(-amount);
}
