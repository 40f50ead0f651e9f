#include "ui/results/ResultComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI.h"
#include "ui/results/UResultUI_Defeat.h"
#include "ui/results/UResultUI_DungeonClear.h"
#include "ui/results/UResultUI_SBD.h"
#include "ui/results/UResultUI_Summon.h"
#include "ui/results/UResultUI_Victory.h"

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
    ComponentRegistry::Register<UResultUI_Victory>("UResultUI_Victory")
        .Field("TextUI", &UResultUI_Victory::_textUIPaths);
    ComponentRegistry::Register<UResultUI_Defeat>("UResultUI_Defeat");
    ComponentRegistry::Register<UResultUI_DungeonClear>("UResultUI_DungeonClear");
    ComponentRegistry::Register<UResultUI_SBD>("UResultUI_SBD")
        .Field("Slot_Target_EnableTime", &UResultUI_SBD::Slot_Target_EnableTime)
        .Field("Slot_Target_EnableTime_UnderSkip", &UResultUI_SBD::Slot_Target_EnableTime_UnderSkip);
}
