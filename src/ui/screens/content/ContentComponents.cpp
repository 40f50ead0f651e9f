/*
 * Registers the content screens with their rows and layers in the component registry, each under a
 * string equal to its class name. Register does nothing beyond these calls and keeps no state of
 * its own. Two of the classes also expose fields, each given as a name and a pointer to the
 * member. The full headers are included because a pointer to member and the registration templates
 * work on the class definitions.
 */
#include "ui/screens/content/ContentComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/content/attendance/UAttendanceElementUI.h"
#include "ui/screens/content/attendance/UAttendanceUI.h"
#include "ui/screens/content/battle/UBattleContentsElement.h"
#include "ui/screens/content/battle/UBattleContentsUI.h"
#include "ui/screens/content/bless/UBlessUI.h"
#include "ui/screens/content/bless/UBlessUI_VIPTipLayer.h"
#include "ui/screens/content/daily/UDailyQuestElementUI.h"
#include "ui/screens/content/daily/UDailyQuestUI.h"
#include "ui/screens/content/mail/UPostElement.h"
#include "ui/screens/content/mail/UPostUI.h"
#include "ui/screens/content/mail/UPostUI_ReadLayer.h"
#include "ui/screens/content/reward/UDailyRewardADUI.h"
#include "ui/screens/content/reward/UDailyRewardUI.h"
#include "ui/screens/content/roulette/URouletteUI.h"
#include "ui/screens/content/roulette/USpinElement.h"
#include "ui/screens/content/roulette/USpinWheelUI.h"
#include "ui/screens/content/season/PremiumPassPurchaseLayer.h"
#include "ui/screens/content/season/SeasonQuestContents.h"
#include "ui/screens/content/season/SeasonRewardContents.h"
#include "ui/screens/content/season/USeasonPassUI.h"
#include "ui/screens/content/season/USeasonQuestLayer.h"
#include "ui/screens/content/season/USeasonRewardLayer.h"

void ContentComponents::Register()
{
    using engine::ComponentRegistry;
    // The key is a plain literal that the compiler does not tie to the type: renaming a class
    // leaves the old key in place, and a misspelt one still compiles. Whatever looks a component
    // up by name must use exactly this text.
    ComponentRegistry::Register<UDailyQuestUI>("UDailyQuestUI");
    ComponentRegistry::Register<UDailyQuestElementUI>("UDailyQuestElementUI");
    ComponentRegistry::Register<UAttendanceUI>("UAttendanceUI");
    ComponentRegistry::Register<UAttendanceElementUI>("UAttendanceElementUI");
    ComponentRegistry::Register<UBattleContentsUI>("UBattleContentsUI");
    // Field names are keys too and need not match the member: ContentsType stands for
    // _contentsType. A renamed member fails to compile here, while a changed key goes unnoticed.
    ComponentRegistry::Register<UBattleContentsElement>("UBattleContentsElement")
        .Field("ContentsType", &UBattleContentsElement::_contentsType)
        .Field("DisabledColor", &UBattleContentsElement::DisabledColor);
    ComponentRegistry::Register<UDailyRewardUI>("UDailyRewardUI");
    ComponentRegistry::Register<UDailyRewardADUI>("UDailyRewardADUI");
    ComponentRegistry::Register<UPostUI>("UPostUI");
    ComponentRegistry::Register<UPostElement>("UPostElement");
    ComponentRegistry::Register<UPostUI_ReadLayer>("UPostUI_ReadLayer");
    // Key and member share no part of their names here: adSprite is bound to _BtnSprite.
    ComponentRegistry::Register<URouletteUI>("URouletteUI").Field("adSprite", &URouletteUI::_BtnSprite);
    ComponentRegistry::Register<USpinWheelUI>("USpinWheelUI");
    ComponentRegistry::Register<USpinElement>("USpinElement");
    ComponentRegistry::Register<UBlessUI>("UBlessUI");
    ComponentRegistry::Register<UBlessUI_VIPTipLayer>("UBlessUI_VIPTipLayer");
    ComponentRegistry::Register<USeasonPassUI>("USeasonPassUI");
    ComponentRegistry::Register<PremiumPassPurchaseLayer>("PremiumPassPurchaseLayer");
    ComponentRegistry::Register<USeasonQuestLayer>("USeasonQuestLayer");
    ComponentRegistry::Register<SeasonQuestContents>("SeasonQuestContents");
    ComponentRegistry::Register<USeasonRewardLayer>("USeasonRewardLayer");
    ComponentRegistry::Register<SeasonRewardContents>("SeasonRewardContents");
}
