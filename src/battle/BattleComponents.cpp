#include "battle/BattleComponents.h"

#include "battle/actors/ActorComponentTypes.h"
#include "battle/effects/EffectComponents.h"
#include "battle/presentation/PresentationComponents.h"

void RegisterBattleComponents()
{
    RegisterPresentationComponents();
    RegisterEffectComponents();
    RegisterActorComponents();
}
