/*
 * Binds the component classes of the character, partner, mastery, encyclopedia, trait, equipment
 * and relic panels to the names by which the template factory knows them. Each Register call pairs
 * a C++ type with a string equal to its class name, and the Field calls chained to it pair a key
 * with a pointer to one of that type's members. The class holds no state of its own, as the
 * entries go to ComponentRegistry. A type registered here without a Field call exposes no member
 * by key in this list.
 */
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
#include "ui/screens/character/UEncyclopediaElementUI.h"
#include "ui/screens/character/UEncyclopediaRectUI.h"
#include "ui/screens/character/UEncyclopediaTypeRect.h"
#include "ui/screens/character/UInformationUI.h"
#include "ui/screens/character/UMasteryRectUI.h"
#include "ui/screens/character/UPartnerRectUI.h"
#include "ui/screens/character/UPartnerRectUI_Detail.h"
#include "ui/screens/character/URelicGuide_TypesRectUI.h"
#include "ui/screens/character/URelicGuide_itemsUI.h"
#include "ui/screens/character/URelicItemUI.h"
#include "ui/screens/character/URelicRectUI.h"
#include "ui/screens/character/URelicUI_Guide.h"
#include "ui/screens/character/URelicUI_ItemDetail.h"
#include "ui/screens/character/USkillRectUI.h"
#include "ui/screens/character/USkillRectUI_Detail.h"
#include "ui/screens/character/UStoryElementUI.h"
#include "ui/screens/character/UTagUI.h"
#include "ui/screens/character/UTraitElementUI.h"
#include "ui/screens/character/UTraitPercentInfoRect.h"
#include "ui/screens/character/UTraitPercentInfoUI.h"
#include "ui/screens/character/UTraitRectUI.h"
#include "ui/screens/character/UTraitSynergyEffectElement.h"
#include "ui/screens/character/UTraitSynergyEffectRect.h"
#include "ui/screens/character/UWeaponUI.h"

// The type argument and the string are separate, and the compiler checks only the type. After
// renaming a class, the string can stay as it is; changing the string changes the name the factory
// knows it by.
void CharacterScreenComponents::Register()
{
    using engine::ComponentRegistry;
    // A key need not match its member: "lock" fills _lockPaths and "lockText" fills _lockTextPath.
    // Renaming a member therefore touches only the pointer, while the key has to stay the same as
    // in the data that uses it.
    ComponentRegistry::Register<UCharacterChangeUI>("UCharacterChangeUI")
        .Field("lock", &UCharacterChangeUI::_lockPaths)
        .Field("lockText", &UCharacterChangeUI::_lockTextPath);
    // Taking a member's address obeys C++ access rules, so a class that keeps such a field private
    // or protected must grant access to this function.
    ComponentRegistry::Register<UCharacterChangeElement>("UCharacterChangeElement")
        .Field("borderSprites", &UCharacterChangeElement::_borderSpr);
    ComponentRegistry::Register<CharacterChangeButton>("CharacterChangeButton")
        .Field("fromSeasonPass", &CharacterChangeButton::_fromSeasonPass)
        .Field("localizingKey", &CharacterChangeButton::_localizingKey);
    ComponentRegistry::Register<UCharacterStoryUI>("UCharacterStoryUI");
    ComponentRegistry::Register<UStoryElementUI>("UStoryElementUI");
    // The same three keys are registered for UEncyclopediaRectUI below, each time bound to that
    // class's own members. The two sets are independent, so a key added to one does not appear on
    // the other.
    ComponentRegistry::Register<UCharacterUI>("UCharacterUI")
        .Field("bookmarkSlide", &UCharacterUI::_bookmarkSlide)
        .Field("focusSize", &UCharacterUI::_focusSize)
        .Field("restSize", &UCharacterUI::_restSize);
    ComponentRegistry::Register<UTagUI>("UTagUI");
    // Two of these keys differ from their members: "lockImgObj" fills _lockPath and "gradeIcon"
    // fills _gradePath.
    ComponentRegistry::Register<TagProfileButton>("TagProfileButton")
        .Field("lockImgObj", &TagProfileButton::_lockPath)
        .Field("gradeIcon", &TagProfileButton::_gradePath)
        .Field("levelTextColor", &TagProfileButton::_levelTextColor)
        .Field("notHaveColor", &TagProfileButton::_notHaveColor);
    ComponentRegistry::Register<UInformationUI>("UInformationUI");
    ComponentRegistry::Register<UMasteryRectUI>("UMasteryRectUI")
        .Field("nodeTemplate", &UMasteryRectUI::_nodeTemplate)
        .Field("branchTemplate", &UMasteryRectUI::_branchTemplate);
    ComponentRegistry::Register<UEncyclopediaRectUI>("UEncyclopediaRectUI")
        .Field("bookmarkSlide", &UEncyclopediaRectUI::_bookmarkSlide)
        .Field("focusSize", &UEncyclopediaRectUI::_focusSize)
        .Field("restSize", &UEncyclopediaRectUI::_restSize);
    ComponentRegistry::Register<UEncyclopediaTypeRect>("UEncyclopediaTypeRect");
    ComponentRegistry::Register<UEncyclopediaElementUI>("UEncyclopediaElementUI");
    ComponentRegistry::Register<UTraitRectUI>("UTraitRectUI");
    // The key is "frames" although the member is _onOffSpriteArr, so a search for the member's
    // name does not find the key.
    ComponentRegistry::Register<UTraitElementUI>("UTraitElementUI")
        .Field("frames", &UTraitElementUI::_onOffSpriteArr);
    ComponentRegistry::Register<UTraitPercentInfoRect>("UTraitPercentInfoRect");
    ComponentRegistry::Register<UTraitPercentInfoUI>("UTraitPercentInfoUI");
    ComponentRegistry::Register<UTraitSynergyEffectRect>("UTraitSynergyEffectRect");
    ComponentRegistry::Register<UTraitSynergyEffectElement>("UTraitSynergyEffectElement");
    ComponentRegistry::Register<BrieflyInfoRect>("BrieflyInfoRect");
    // Needs no fields because DetailInfoRect::InitReference finds its labels by child name below
    // the panel's vertical list.
    ComponentRegistry::Register<DetailInfoRect>("DetailInfoRect");
    // The sprites are a member of UEquipmentUI, and the member pointer converts to the derived
    // class. The key is still given for UWeaponUI and UArmorUI separately, because each
    // registration lists its own fields; a further equipment screen would need its own line.
    ComponentRegistry::Register<UWeaponUI>("UWeaponUI").Field("autoSprites", &UEquipmentUI::_autoBtnSprites);
    ComponentRegistry::Register<UArmorUI>("UArmorUI").Field("autoSprites", &UEquipmentUI::_autoBtnSprites);
    ComponentRegistry::Register<USkillRectUI>("USkillRectUI");
    ComponentRegistry::Register<USkillRectUI_Detail>("USkillRectUI_Detail");
    ComponentRegistry::Register<UPartnerRectUI>("UPartnerRectUI");
    ComponentRegistry::Register<UPartnerRectUI_Detail>("UPartnerRectUI_Detail");
    ComponentRegistry::Register<URelicRectUI>("URelicRectUI");
    ComponentRegistry::Register<URelicItemUI>("URelicItemUI").Field("lockSprite", &URelicItemUI::_lockSprite);
    // The two keys take different members: "lockedSlotSprite" a sprite member, "slotLocks" the
    // member _slotLockPaths.
    ComponentRegistry::Register<URelicUI_ItemDetail>("URelicUI_ItemDetail")
        .Field("lockedSlotSprite", &URelicUI_ItemDetail::_lockedSlotSprite)
        .Field("slotLocks", &URelicUI_ItemDetail::_slotLockPaths);
    ComponentRegistry::Register<URelicUI_Guide>("URelicUI_Guide");
    ComponentRegistry::Register<URelicGuide_TypesRectUI>("URelicGuide_TypesRectUI");
    ComponentRegistry::Register<URelicGuide_itemsUI>("URelicGuide_itemsUI")
        .Field("bgImg", &URelicGuide_itemsUI::_bgImg);
}
