#include "ui/hud/HudComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "ui/hud/BlessRect.h"
#include "ui/hud/DayChangeRect.h"
#include "ui/hud/QuestRect.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/hud/UQuestHandUI.h"
#include "ui/hud/UQuickSlot.h"

void HudComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UPlayerPropertyUI>("UPlayerPropertyUI");
    ComponentRegistry::Register<QuestRect>("QuestRect").Field("questSprite", &QuestRect::questSprite);
    ComponentRegistry::Register<UQuestHandUI>("UQuestHandUI");
    ComponentRegistry::Register<BlessRect>("BlessRect")
        .Field("goldObtainImage", &BlessRect::_goldImagePath)
        .Field("attackDamageImage", &BlessRect::_attackImagePath)
        .Field("cooltimeReduceImage", &BlessRect::_cooltimeImagePath);
    ComponentRegistry::Register<DayChangeRect>("DayChangeRect");
    ComponentRegistry::Register<UQuickSlot>("UQuickSlot")
        .Field("LockedSize", &UQuickSlot::LockedSize)
        .Field("UnlockedSize", &UQuickSlot::UnlockedSize)
        .Field("autoSprites", &UQuickSlot::_autoSpriteArr)
        .Field("buttonSprites", &UQuickSlot::_buttonSpriteList)
        .Field("lockSprite", &UQuickSlot::_lockSprite)
        .Field("skillBtnEffects", &UQuickSlot::_skillBtnEffectPaths)
        .Field("passiveSkillBtnEffect", &UQuickSlot::_passiveSkillBtnEffectPath);
}
