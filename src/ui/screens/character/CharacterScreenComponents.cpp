#include "ui/screens/character/CharacterScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/character/BrieflyInfoRect.h"
#include "ui/screens/character/CharacterChangeButton.h"
#include "ui/screens/character/DetailInfoRect.h"
#include "ui/screens/character/TagProfileButton.h"
#include "ui/screens/character/UArmorUI.h"
#include "ui/screens/character/UCharacterChangeElement.h"
#include "ui/screens/character/UCharacterChangeUI.h"
#include "ui/screens/character/UCharacterStoryUI.h"
#include "ui/screens/character/UCharacterUI.h"
#include "ui/screens/character/UInformationUI.h"
#include "ui/screens/character/UStoryElementUI.h"
#include "ui/screens/character/UTagUI.h"
#include "ui/screens/character/UWeaponUI.h"

void CharacterScreenComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UCharacterChangeUI>("UCharacterChangeUI")
        .Field("lock", &UCharacterChangeUI::_lockPaths)
        .Field("lockText", &UCharacterChangeUI::_lockTextPath);
    ComponentRegistry::Register<UCharacterChangeElement>("UCharacterChangeElement")
        .Field("borderSprites", &UCharacterChangeElement::_borderSpr);
    ComponentRegistry::Register<CharacterChangeButton>("CharacterChangeButton")
        .Field("fromSeasonPass", &CharacterChangeButton::_fromSeasonPass)
        .Field("localizingKey", &CharacterChangeButton::_localizingKey);
    ComponentRegistry::Register<UCharacterStoryUI>("UCharacterStoryUI");
    ComponentRegistry::Register<UStoryElementUI>("UStoryElementUI");
    ComponentRegistry::Register<UCharacterUI>("UCharacterUI");
    ComponentRegistry::Register<UTagUI>("UTagUI");
    ComponentRegistry::Register<TagProfileButton>("TagProfileButton")
        .Field("lockImgObj", &TagProfileButton::_lockPath)
        .Field("gradeIcon", &TagProfileButton::_gradePath)
        .Field("levelTextColor", &TagProfileButton::_levelTextColor)
        .Field("notHaveColor", &TagProfileButton::_notHaveColor);
    ComponentRegistry::Register<UInformationUI>("UInformationUI");
    ComponentRegistry::Register<BrieflyInfoRect>("BrieflyInfoRect");
    ComponentRegistry::Register<DetailInfoRect>("DetailInfoRect");
    ComponentRegistry::Register<UWeaponUI>("UWeaponUI").Field("autoSprites", &UEquipmentUI::_autoBtnSprites);
    ComponentRegistry::Register<UArmorUI>("UArmorUI").Field("autoSprites", &UEquipmentUI::_autoBtnSprites);
}
