#include "ui/results/ResultComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI.h"
#include "ui/results/UResultUI_Summon.h"

void ResultComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UResultUI>("UResultUI");
    ComponentRegistry::Register<UResultPlaceholder>("UResultPlaceholder");
    using Summon = UResultUI_Summon;
    ComponentRegistry::Register<Summon>("UResultUI_Summon")
        .Field("Normal_Slot_AnimationTime", &Summon::Normal_Slot_AnimationTime)
        .Field("GreaterThan_Epic_Slot_AnimationTime", &Summon::GreaterThan_Epic_Slot_AnimationTime)
        .Field("New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime",
               &Summon::New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime);
}
