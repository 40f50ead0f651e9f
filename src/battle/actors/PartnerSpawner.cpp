/*
 * Turns the player model's slot requests into actors and answers questions about them.
 * SpawnPartner asks the actor manager for an actor, which may be there at once or arrive later;
 * both ways end in Finish, which marks it, restarts it and hands it to the caller's callback. The
 * calls for cleaning, index, stats and damage take that generic reference back and cast it to
 * Actor, and do nothing or return 0 when the cast fails.
 */
#include "battle/actors/PartnerSpawner.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/actors/StatComponent.h"
#include "core/ClientConst.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <memory>
#include <utility>

namespace
{

void Finish(Actor& actor, std::int32_t partnerNumber, const PartnerSpawnLink::Loaded& onLoaded)
{
    // The partner mark and number are set before Restart, so the restart already runs as this
    // partner.
    actor.IsPartner = true;
    actor.Controller().PartnerNumber = partnerNumber;
    // A pooled actor comes back from an earlier life: it starts this one afresh.
    actor.Restart();
    if (onLoaded)
        onLoaded(engine::Ref<engine::Object>(actor));
}

} // namespace

void PartnerSpawner::SpawnPartner(std::int64_t partnerIndex, std::int32_t partnerNumber, Loaded onLoaded)
{
    // With three offsets, numbers 0 to 2 pass; -1 or 3 is logged and ends here, without a
    // callback.
    const auto& offsets = ClientConst::PartnerOffset();
    if (partnerNumber < 0 || static_cast<std::size_t>(partnerNumber) >= offsets.size())
    {
        engine::Log::Warning("partner {}: no partner place {}", partnerIndex, partnerNumber);
        return;
    }
    // With no hero on the field the offset counts from the origin.
    Actor* hero = ActorManager::PlayerCharacter();
    const engine::Vector3 from = hero ? hero->transform().position() : engine::Vector3{};
    auto handle = ActorManager::Instance().SpawnPartner<Actor>(
        partnerIndex, from + offsets[static_cast<std::size_t>(partnerNumber)]);
    if (Actor* actor = handle->GetInstance())
    {
        Finish(*actor, partnerNumber, onLoaded);
        return;
    }
    // No actor and no load to wait for: the callback is not called.
    if (!handle->AsyncOperation)
        return;
    // The handle rides along with its own completion: the factory fills it only while someone holds it.
    handle->AsyncOperation->OnCompleted(
        [handle, partnerNumber, onLoaded = std::move(onLoaded)](engine::AsyncOperation&)
        {
            if (Actor* actor = handle->GetInstance())
                Finish(*actor, partnerNumber, onLoaded);
        });
}

void PartnerSpawner::CleanPartner(engine::Ref<engine::Object> actor)
{
    if (Actor* partner = AsActor(actor))
        partner->Clean(0.0f);
}

std::int64_t PartnerSpawner::PartnerIndexOf(engine::Ref<engine::Object> actor) const
{
    const Actor* partner = AsActor(actor);
    return partner ? partner->Index() : 0;
}

void PartnerSpawner::ResetPartnerStat(engine::Ref<engine::Object> actor)
{
    // IsInitialized is asked first, so a partner still being set up is left alone.
    if (Actor* partner = AsActor(actor); partner && partner->IsInitialized())
        partner->StatComponent().Reset();
}

double PartnerSpawner::PartnerAttackDamage(engine::Ref<engine::Object> actor) const
{
    const Actor* partner = AsActor(actor);
    return partner && partner->IsInitialized() ? partner->StatComponent().AttackDamage() : 0.0;
}

void PartnerSpawner::OnPartnerSlotChanged(std::int64_t conditionIndex)
{
    PartnerConditionCacher::OnPartenrSlotChanged(conditionIndex);
}

Actor* PartnerSpawner::AsActor(const engine::Ref<engine::Object>& actor)
{
    // Null for an empty reference as well as for an object that is no Actor, so callers test one
    // result.
    return dynamic_cast<Actor*>(actor.Get());
}
