#include "battle/BattleComponents.h"

#include "battle/presentation/PresentationComponents.h"

void RegisterBattleComponents()
{
    RegisterPresentationComponents();
}
