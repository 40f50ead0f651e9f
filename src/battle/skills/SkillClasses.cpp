/*
 * Connects the battle's skill classes to the names that data rows use, and one component to the
 * name that object templates use. Each skill line goes through RegisterSkillClass, which hands the
 * registry a builder under the class's Name and throws std::logic_error if the registry refuses
 * it. A refusal therefore stops the list there, with the earlier classes already replaced.
 */
#include "battle/skills/SkillClasses.h"

#include "battle/skills/Aurora.h"
#include "battle/skills/BeatingAttack.h"
#include "battle/skills/BillionVolts.h"
#include "battle/skills/DoomsDay.h"
#include "battle/skills/GhostBomb.h"
#include "battle/skills/GroundHeat.h"
#include "battle/skills/Hail.h"
#include "battle/skills/HeavensRage.h"
#include "battle/skills/Ignite.h"
#include "battle/skills/MagicSphere.h"
#include "battle/skills/Meteor.h"
#include "battle/skills/PoisonCloud.h"
#include "battle/skills/SkeletonMissile.h"
#include "battle/skills/SkeletonRush.h"
#include "battle/skills/SkulBomb.h"
#include "battle/skills/SkulPress.h"
#include "battle/skills/StarFall.h"
#include "battle/skills/SummonGhost.h"
#include "battle/skills/TestSkill19.h"
#include "battle/skills/TestSkill20.h"
#include "battle/skills/TestSkill21.h"
#include "battle/skills/TestSkill4.h"
#include "battle/skills/ThrowSkul.h"
#include "battle/skills/WeatherChange.h"
#include "battle/skills/WindStorm.h"
#include "battle/skills/WitchCurse.h"
#include "battle/skills/WitchsToken.h"
#include "battle/skills/relic/Relic_Invincible.h"
#include "battle/skills/relic/Relic_RandomMystic.h"
#include "battle/skills/treasure/Treasure_Curse.h"
#include "battle/skills/treasure/Treasure_SuicideBomber.h"
#include "battle/skills/treasure/Treasure_ThrowWeapon.h"
#include "engine/ComponentRegistry.h"

// A class added here needs a static Name, a constructor taking the index and the row data, and
// SkillObject as a base, since the builder returns it through a unique_ptr to SkillObject.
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
    RegisterSkillClass<Meteor>(registry);
    RegisterSkillClass<StarFall>(registry);
    RegisterSkillClass<GhostBomb>(registry);
    RegisterSkillClass<PoisonCloud>(registry);
    RegisterSkillClass<SkeletonMissile>(registry);
    RegisterSkillClass<ThrowSkul>(registry);
    RegisterSkillClass<MagicSphere>(registry);
    RegisterSkillClass<SkeletonRush>(registry);
    // The TestSkill classes are real entries: TestSkill4 runs the anger aura, while the using
    // sequences of 19, 20 and 21 just wait a frame.
    RegisterSkillClass<TestSkill4>(registry);
    RegisterSkillClass<TestSkill19>(registry);
    RegisterSkillClass<TestSkill20>(registry);
    RegisterSkillClass<TestSkill21>(registry);
    RegisterSkillClass<WindStorm>(registry);
    // Relic and treasure classes pass through the same name check as the common ones.
    RegisterSkillClass<Relic_Invincible>(registry);
    RegisterSkillClass<Relic_RandomMystic>(registry);
    RegisterSkillClass<Treasure_Curse>(registry);
    RegisterSkillClass<Treasure_SuicideBomber>(registry);
    RegisterSkillClass<Treasure_ThrowWeapon>(registry);
}

void RegisterSkillComponents()
{
    // The strings are the names that templates use, apart from the C++ members, so renaming a
    // member must leave them as they are.
    engine::ComponentRegistry::Register<BeatingAttack>("BeatingAttack")
        .Field("speed", &BeatingAttack::speed)
        .Field("UseLookAtDestination", &BeatingAttack::UseLookAtDestination);
}
