#include "ui/screens/character/CharacterScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/character/CharacterChangeButton.h"
#include "ui/screens/character/UCharacterChangeElement.h"
#include "ui/screens/character/UCharacterChangeUI.h"
#include "ui/screens/character/UCharacterStoryUI.h"
#include "ui/screens/character/UStoryElementUI.h"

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
}
