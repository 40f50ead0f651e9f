#include "battle/skills/SkillClasses.h"

#include "battle/skills/Aurora.h"
#include "battle/skills/BillionVolts.h"
#include "battle/skills/DoomsDay.h"
#include "battle/skills/GroundHeat.h"
#include "battle/skills/Hail.h"
#include "battle/skills/HeavensRage.h"
#include "battle/skills/Ignite.h"
#include "battle/skills/SkulBomb.h"
#include "battle/skills/SkulPress.h"
#include "battle/skills/SummonGhost.h"
#include "battle/skills/TestSkill19.h"
#include "battle/skills/TestSkill20.h"
#include "battle/skills/TestSkill21.h"
#include "battle/skills/TestSkill4.h"
#include "battle/skills/WeatherChange.h"
#include "battle/skills/WindStorm.h"
#include "battle/skills/WitchCurse.h"
#include "battle/skills/WitchsToken.h"

void RegisterSkillClasses(SkillClassRegistry& registry)
{
    RegisterSkillClass<Hail>(registry);
    RegisterSkillClass<Aurora>(registry);
    RegisterSkillClass<DoomsDay>(registry);
    RegisterSkillClass<WeatherChange>(registry);
    RegisterSkillClass<BillionVolts>(registry);
    RegisterSkillClass<GroundHeat>(registry);
    RegisterSkillClass<Ignite>(registry);
    RegisterSkillClass<HeavensRage>(registry);
    RegisterSkillClass<SummonGhost>(registry);
    RegisterSkillClass<SkulBomb>(registry);
    RegisterSkillClass<SkulPress>(registry);
    RegisterSkillClass<WitchCurse>(registry);
    RegisterSkillClass<WitchsToken>(registry);
    RegisterSkillClass<TestSkill4>(registry);
    RegisterSkillClass<TestSkill19>(registry);
    RegisterSkillClass<TestSkill20>(registry);
    RegisterSkillClass<TestSkill21>(registry);
    RegisterSkillClass<WindStorm>(registry);
}
