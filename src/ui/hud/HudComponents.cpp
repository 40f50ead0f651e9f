/*
 * Fills the component registry with the HUD's types, tying each class to the name a UI template
 * uses for it. Where a type has values a template may set, Field adds a name for the value and the
 * member that receives it. The work is a single pass with no state of its own, and it has to run
 * before a template that uses these names is built.
 */
#include "ui/hud/HudComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "ui/hud/AddressbleLoadUI.h"
#include "ui/hud/BlessRect.h"
#include "ui/hud/DayChangeRect.h"
#include "ui/hud/QuestRect.h"
#include "ui/hud/UBattleCutsceneUI.h"
#include "ui/hud/UCoinEffectUI.h"
#include "ui/hud/UCombatPowerViewerUI.h"
#include "ui/hud/ULackOfAssetsViewrUI.h"
#include "ui/hud/UOnlyLetterSlideViewer.h"
#include "ui/hud/UPassiveTooltipUI.h"
#include "ui/hud/UPercentInfoUI.h"
#include "ui/hud/UPercentInfoUIElement.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/hud/UQuestHandUI.h"
#include "ui/hud/UQuickSlot.h"
#include "ui/hud/URequestReviewPopupUI.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/hud/UStageClearUpdateRewardUI.h"
#include "ui/hud/UStageUI.h"
#include "ui/hud/UStageUI_BossMode.h"
#include "ui/hud/UStageUI_BossRushMode.h"
#include "ui/hud/UStageUI_GoldDungeonMode.h"
#include "ui/hud/UStageUI_LoopMode.h"
#include "ui/hud/UStageUI_RaceMode.h"
#include "ui/hud/UStageUI_SBDMode.h"
#include "ui/hud/UStageUI_TownOffence.h"
#include "ui/hud/UTooltipElementsUI.h"
#include "ui/hud/UTooltipSingleInstance.h"
#include "ui/hud/UTooltipSingleInstanceWithTitle.h"
#include "ui/hud/UTooltipUI.h"

// To add a screen, include its header and register it here. The strings are plain text that the
// C++ compiler does not compare with the class names, so a typing slip in one still compiles.
void HudComponents::Register()
{
    using engine::ComponentRegistry;
    // A registration with no Field after it makes the type known by name but gives templates no
    // value to set through this table.
    ComponentRegistry::Register<UPlayerPropertyUI>("UPlayerPropertyUI");
    ComponentRegistry::Register<QuestRect>("QuestRect").Field("questSprite", &QuestRect::questSprite);
    ComponentRegistry::Register<UQuestHandUI>("UQuestHandUI");
    // The template's names differ from the members here: "goldObtainImage" fills _goldImagePath,
    // for example. Renaming a member needs a change on this side alone, while renaming a string
    // also means changing the templates that use it.
    ComponentRegistry::Register<BlessRect>("BlessRect")
        .Field("goldObtainImage", &BlessRect::_goldImagePath)
        .Field("attackDamageImage", &BlessRect::_attackImagePath)
        .Field("cooltimeReduceImage", &BlessRect::_cooltimeImagePath);
    ComponentRegistry::Register<DayChangeRect>("DayChangeRect");
    // Pointers to members are formed inside Register, so the fields named here must be accessible
    // to HudComponents, leading underscore or not.
    ComponentRegistry::Register<UQuickSlot>("UQuickSlot")
        .Field("LockedSize", &UQuickSlot::LockedSize)
        .Field("UnlockedSize", &UQuickSlot::UnlockedSize)
        .Field("autoSprites", &UQuickSlot::_autoSpriteArr)
        .Field("buttonSprites", &UQuickSlot::_buttonSpriteList)
        .Field("lockSprite", &UQuickSlot::_lockSprite)
        .Field("skillBtnEffects", &UQuickSlot::_skillBtnEffectPaths)
        .Field("passiveSkillBtnEffect", &UQuickSlot::_passiveSkillBtnEffectPath);
    ComponentRegistry::Register<USlideNotificationViewer>("USlideNotificationViewer");
    // The key repeats the class's spelling letter for letter; correcting it here alone would part
    // it from templates that use the present one.
    ComponentRegistry::Register<ULackOfAssetsViewrUI>("ULackOfAssetsViewrUI");
    ComponentRegistry::Register<UOnlyLetterSlideViewer>("UOnlyLetterSlideViewer");
    // These tune the coin motion from the template; the keys drop the leading underscore of the
    // members.
    ComponentRegistry::Register<UCoinEffectUI>("UCoinEffectUI")
        .Field("speed", &UCoinEffectUI::_speed)
        .Field("accelerationAddToSec", &UCoinEffectUI::_accelerationAddToSec)
        .Field("accelerationMulToSec", &UCoinEffectUI::_accelerationMulToSec)
        .Field("limitSpeed", &UCoinEffectUI::_limitSpeed);
    ComponentRegistry::Register<UCombatPowerViewerUI>("UCombatPowerViewerUI");
    // The general stage screen and the mode-specific ones are separate types with separate keys,
    // so a new mode needs its own line.
    ComponentRegistry::Register<UStageUI>("UStageUI");
    ComponentRegistry::Register<UStageUI_RaceMode>("UStageUI_RaceMode");
    ComponentRegistry::Register<UStageUI_LoopMode>("UStageUI_LoopMode");
    ComponentRegistry::Register<UStageUI_BossMode>("UStageUI_BossMode");
    ComponentRegistry::Register<UStageUI_BossRushMode>("UStageUI_BossRushMode");
    ComponentRegistry::Register<UStageUI_TownOffence>("UStageUI_TownOffence");
    ComponentRegistry::Register<UStageUI_GoldDungeonMode>("UStageUI_GoldDungeonMode");
    ComponentRegistry::Register<UStageUI_SBDMode>("UStageUI_SBDMode");
    ComponentRegistry::Register<UBattleCutsceneUI>("UBattleCutsceneUI");
    ComponentRegistry::Register<UStageClearUpdateRewardUI>("UStageClearUpdateRewardUI");
    ComponentRegistry::Register<UTooltipUI>("UTooltipUI");
    ComponentRegistry::Register<UTooltipElementsUI>("UTooltipElementsUI");
    ComponentRegistry::Register<UPassiveTooltipUI>("UPassiveTooltipUI");
    ComponentRegistry::Register<UTooltipSingleInstance>("UTooltipSingleInstance");
    ComponentRegistry::Register<UTooltipSingleInstanceWithTitle>("UTooltipSingleInstanceWithTitle");
    ComponentRegistry::Register<AddressbleLoadUI>("AddressbleLoadUI");
    ComponentRegistry::Register<URequestReviewPopupUI>("URequestReviewPopupUI");
    ComponentRegistry::Register<UPercentInfoUI>("UPercentInfoUI");
    ComponentRegistry::Register<UPercentInfoUIElement>("UPercentInfoUIElement");
}
