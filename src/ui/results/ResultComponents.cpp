/*
 * Ties each result component's class to the name that templates use for it, and some of its
 * members to named fields that a template can fill. The overlay's InitReference makes missing
 * panels from templates and throws when one carries no UResultPanel component, so registration has
 * to come before the overlay is set up. The strings are the contract with the templates, while the
 * C++ names can change freely behind them.
 */
#include "ui/results/ResultComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI.h"
#include "ui/results/UResultUI_Character.h"
#include "ui/results/UResultUI_CharacterLevel.h"
#include "ui/results/UResultUI_Defeat.h"
#include "ui/results/UResultUI_DungeonClear.h"
#include "ui/results/UResultUI_IdleReward.h"
#include "ui/results/UResultUI_PassReward.h"
#include "ui/results/UResultUI_Plunder.h"
#include "ui/results/UResultUI_Relic.h"
#include "ui/results/UResultUI_Research.h"
#include "ui/results/UResultUI_RewardBox.h"
#include "ui/results/UResultUI_RewardCommon.h"
#include "ui/results/UResultUI_Roulette.h"
#include "ui/results/UResultUI_SBD.h"
#include "ui/results/UResultUI_Summon.h"
#include "ui/results/UResultUI_Trait.h"
#include "ui/results/UResultUI_Upgrade.h"
#include "ui/results/UResultUI_Victory.h"

// A new panel class needs its own line here as well as a child name in the overlay. The shared
// bases UResultPanel and UResultSingleRewardPanel have no entry, since only the classes derived
// from them are registered.
void ResultComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UResultUI>("UResultUI");
    ComponentRegistry::Register<UResultPlaceholder>("UResultPlaceholder");
    using Summon = UResultUI_Summon;
    // Each Field pairs a template's field name with a member pointer, so the reveal times can be
    // set in the template without touching the code.
    ComponentRegistry::Register<Summon>("UResultUI_Summon")
        .Field("Normal_Slot_AnimationTime", &Summon::Normal_Slot_AnimationTime)
        .Field("GreaterThan_Epic_Slot_AnimationTime", &Summon::GreaterThan_Epic_Slot_AnimationTime)
        .Field("New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime",
               &Summon::New_GreaterThanOrEqualTo_Epic_Slot_AnimationTime);
    ComponentRegistry::Register<UResultUI_RewardBox>("UResultUI_RewardBox")
        .Field("Normal_Slot_AnimationTime", &UResultUI_RewardBox::Normal_Slot_AnimationTime);
    // The field name drops the member's leading underscore; renaming the member is harmless, but
    // renaming the string breaks the match with the template.
    ComponentRegistry::Register<UResultUI_RewardCommon>("UResultUI_RewardCommon")
        .Field("coolTimeIcon", &UResultUI_RewardCommon::_coolTimeIcon);
    ComponentRegistry::Register<UResultUI_IdleReward>("UResultUI_IdleReward")
        .Field("Normal_Slot_AnimationTime", &UResultUI_IdleReward::Normal_Slot_AnimationTime);
    ComponentRegistry::Register<UResultUI_Upgrade>("UResultUI_Upgrade");
    ComponentRegistry::Register<UResultUI_Character>("UResultUI_Character");
    ComponentRegistry::Register<UResultUI_CharacterLevel>("UResultUI_CharacterLevel");
    ComponentRegistry::Register<UResultUI_Trait>("UResultUI_Trait");
    ComponentRegistry::Register<UResultUI_Relic>("UResultUI_Relic");
    ComponentRegistry::Register<UResultUI_Research>("UResultUI_Research");
    ComponentRegistry::Register<UResultUI_Plunder>("UResultUI_Plunder");
    ComponentRegistry::Register<UResultUI_PassReward>("UResultUI_PassReward");
    ComponentRegistry::Register<UResultUI_Roulette>("UResultUI_Roulette");
    // Here the field name and the member differ entirely: "TextUI" fills _textUIPaths.
    ComponentRegistry::Register<UResultUI_Victory>("UResultUI_Victory")
        .Field("TextUI", &UResultUI_Victory::_textUIPaths);
    ComponentRegistry::Register<UResultUI_Defeat>("UResultUI_Defeat");
    ComponentRegistry::Register<UResultUI_DungeonClear>("UResultUI_DungeonClear");
    ComponentRegistry::Register<UResultUI_SBD>("UResultUI_SBD")
        .Field("Slot_Target_EnableTime", &UResultUI_SBD::Slot_Target_EnableTime)
        .Field("Slot_Target_EnableTime_UnderSkip", &UResultUI_SBD::Slot_Target_EnableTime_UnderSkip);
}
