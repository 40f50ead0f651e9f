#include "battle/BattleComponents.h"

#include "battle/actors/ActorComponentTypes.h"
#include "battle/effects/EffectComponents.h"
#include "battle/presentation/PresentationComponents.h"
#include "battle/skills/SkillClasses.h"
#include "battle/skills/character/CharacterSkillClasses.h"

void RegisterBattleComponents()
{
    RegisterPresentationComponents();
    RegisterEffectComponents();
    RegisterActorComponents();
    RegisterSkillComponents();
    // The skill tables name their classes too, and load after this.
    RegisterSkillClasses();
    RegisterCharacterSkillClasses();
}
