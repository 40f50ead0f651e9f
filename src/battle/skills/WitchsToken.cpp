/*
 * Marks the owner's target, waits out the active time and then strikes in one of two ways. Without
 * a treasure bonus it hits the marked target if that one still lives; with one it stuns and hits
 * the enemies in range, and the marked target gets no special place among them. The bonus is read
 * before the wait and decides the branch, while owner and enemies are read after it.
 */
#include "battle/skills/WitchsToken.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/EffectManager.h"
#include "data/TreasureIndexesContainer.h"
#include "engine/Transform.h"

#include <cmath>
#include <vector>

WitchsToken::WitchsToken(int64_t index, const Data::SkillData* data) : CommonSkill(index, data) {}

engine::Routine WitchsToken::IEUsingSequence()
{
    const ActorRef target = OwnerTarget();
    if (const Actor* marked = target.Get())
        EffectManager::Instance().SpawnEffect(EffectKey(), AnchorPosition(*marked, eAttachmentTarget::Body));
    const std::optional<float> bonus = TreasureBonus(TreasureIndexesContainer::WitchToken);
    co_await Wait(DurationTime());
    const Actor* owner = Owner();
    if (!owner)
        co_return;
    if (bonus)
    {
        const float ownerX = owner->transform().position().x;
        const float range = owner->StatComponent().Range();
        // Gathered first: a stun may change the registry while it is walked.
        std::vector<Actor*> inRange;
        ActorManager::Instance().GetSpawnedActors().ForEach(
            [&](std::uint32_t, const engine::Ref<Actor>& entry)
            {
                Actor* actor = entry.Get();
                // Only the horizontal distance counts: an owner at x 2 with range 5 reaches
                // enemies from -3 to 7 at whatever height.
                if (actor && actor->CharacterType() == eCharacterType::Enemy && !IsDead(*actor) &&
                    std::abs(actor->transform().position().x - ownerX) <= range)
                    inRange.push_back(actor);
                return true;
            });
        for (Actor* enemy : inRange)
        {
            // Each enemy gets its own critical roll.
            bool isCritical = false;
            const double factor = RollCritical(isCritical);
            enemy->Faint(3.0f);
            PushHit(*enemy, OwnerAttackDamage() * factor * GetCoefficient() * BonusFactor(bonus), isCritical);
        }
        co_return;
    }
    if (const Actor* struck = target.Get(); struck && !IsDead(*struck))
    {
        bool isCritical = false;
        const double factor = RollCritical(isCritical);
        PushHit(*struck, OwnerAttackDamage() * factor * GetCoefficient(), isCritical);
    }
}
