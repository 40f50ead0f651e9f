/*
 * Ties the component names used in UI templates to the C++ types behind them, and names the
 * members that template data may fill in. Register is one flat list, and the entries do not depend
 * on each other.
 */
#include "ui/hud/FieldUIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "ui/hud/ButtonEventHooker.h"
#include "ui/hud/FieldUI.h"
#include "ui/hud/FieldUIChargingGauge.h"
#include "ui/hud/FieldUI_BGEffect.h"
#include "ui/hud/FieldUI_DamageText.h"
#include "ui/hud/FieldUI_HPBar.h"
#include "ui/hud/FieldUI_ObtainedAssets.h"
#include "ui/hud/FieldUI_SpeachBubble.h"
#include "ui/hud/GuideLockHook.h"
#include "ui/hud/OpenSceneManager.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/UOpeningUI.h"
#include "ui/hud/USafeAreaFieldUI.h"

// Names are plain strings, separate from the C++ identifiers: renaming a class leaves its template
// name alone, while changing a string here cuts off the templates that use it.
void FieldUIComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FieldUI>("FieldUI");
    ComponentRegistry::Register<FieldUI_HPBar>("FieldUI_HPBar")
        .Field("gaugeImage", &FieldUI_HPBar::gaugeImage)
        .Field("gaugeColor", &FieldUI_HPBar::gaugeColor);
    ComponentRegistry::Register<FieldUI_DamageText>("FieldUI_DamageText");
    // The template name differs from the member it fills, _bubbleSP.
    ComponentRegistry::Register<FieldUI_SpeachBubble>("FieldUI_SpeachBubble")
        .Field("bubbleSprites", &FieldUI_SpeachBubble::_bubbleSP);
    ComponentRegistry::Register<FieldUI_BGEffect>("FieldUI_BGEffect");
    ComponentRegistry::Register<FieldUI_ObtainedAssets>("FieldUI_ObtainedAssets");
    // The gauge reads entries 0 and 2 of both lists, so a full look of its own needs at least
    // three entries.
    ComponentRegistry::Register<FieldUIChargingGauge>("FieldUIChargingGauge")
        .Field("gauges", &FieldUIChargingGauge::gauges)
        .Field("gaugeColors", &FieldUIChargingGauge::gaugeColors);
    ComponentRegistry::Register<USafeAreaFieldUI>("USafeAreaFieldUI");
    ComponentRegistry::Register<UGuideUI>("UGuideUI");
    ComponentRegistry::Register<ButtonEventHooker>("ButtonEventHooker");
    ComponentRegistry::Register<UDialogueUI>("UDialogueUI");
    ComponentRegistry::Register<UOpeningUI>("UOpeningUI").Field("fireEffect", &UOpeningUI::_fireEffect);
    ComponentRegistry::Register<OpenSceneManager>("OpenSceneManager");
    ComponentRegistry::Register<GuideLockHook>("GuideLockHook");
}
