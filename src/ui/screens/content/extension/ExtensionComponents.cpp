/*
 * Ties component names to C++ classes in the engine's registry, and field names to the members
 * they fill. The hub comes first, then the plunder set through its own registrar, then research,
 * library and treasure. UExtensionContentsUI requires its four sub-screens by type when it binds,
 * so each of them has to be registered here or by PlunderComponents.
 */
#include "ui/screens/content/extension/ExtensionComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/library/ULibraryBlockUI.h"
#include "ui/screens/content/library/ULibraryElementUI.h"
#include "ui/screens/content/library/ULibraryRectUI.h"
#include "ui/screens/content/library/ULibraryUI_Guide.h"
#include "ui/screens/content/plunder/PlunderComponents.h"
#include "ui/screens/content/research/UResearchElementUI.h"
#include "ui/screens/content/research/UResearchRectUI.h"
#include "ui/screens/content/research/UResearchingFiedlUI.h"
#include "ui/screens/content/treasure/UTreasureGuide_TypesRectUI.h"
#include "ui/screens/content/treasure/UTreasureGuide_itemsUI.h"
#include "ui/screens/content/treasure/UTreasureItemUI.h"
#include "ui/screens/content/treasure/UTreasureRectUI.h"
#include "ui/screens/content/treasure/UTreasureUI_Guide.h"
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"

// Keeps no state of its own; everything goes into the ComponentRegistry. The strings are the keys,
// so a C++ class can be renamed freely while its string stays, but a changed string no longer
// matches data that uses the old name.
void ExtensionComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UExtensionContentsUI>("UExtensionContentsUI");
    // The hub's sub-screens sit in its template.
    PlunderComponents::Register();
    ComponentRegistry::Register<UResearchRectUI>("UResearchRectUI")
        .Field("OrangeButtonIndex", &UResearchRectUI::OrangeButtonIndex)
        .Field("GreenButtonIndex", &UResearchRectUI::GreenButtonIndex)
        .Field("GreyButtonIndex", &UResearchRectUI::GreyButtonIndex);
    ComponentRegistry::Register<UResearchElementUI>("UResearchElementUI");
    ComponentRegistry::Register<UResearchingFiedlUI>("UResearchingFiedlUI");
    ComponentRegistry::Register<ULibraryRectUI>("ULibraryRectUI")
        .Field("BubbleCharacter", &ULibraryRectUI::BubbleCharacter);
    ComponentRegistry::Register<ULibraryElementUI>("ULibraryElementUI");
    ComponentRegistry::Register<ULibraryBlockUI>("ULibraryBlockUI");
    ComponentRegistry::Register<ULibraryUI_Guide>("ULibraryUI_Guide");
    ComponentRegistry::Register<UTreasureRectUI>("UTreasureRectUI");
    // The field key and the member need not match: "BGBorderSprites" fills _BGBorderSpr, while the
    // two lamp hashes use the member's own name.
    ComponentRegistry::Register<UTreasureItemUI>("UTreasureItemUI")
        .Field("Lamp_TurnOff_Hash", &UTreasureItemUI::Lamp_TurnOff_Hash)
        .Field("Lamp_TurnOn_Hash", &UTreasureItemUI::Lamp_TurnOn_Hash)
        .Field("BGBorderSprites", &UTreasureItemUI::_BGBorderSpr);
    // Here the keys are the member names without their leading underscore.
    ComponentRegistry::Register<UTreasureUI_ItemDetail>("UTreasureUI_ItemDetail")
        .Field("slotBorder", &UTreasureUI_ItemDetail::_slotBorder)
        .Field("lockedSlotSprite", &UTreasureUI_ItemDetail::_lockedSlotSprite);
    ComponentRegistry::Register<UTreasureUI_Guide>("UTreasureUI_Guide");
    ComponentRegistry::Register<UTreasureGuide_TypesRectUI>("UTreasureGuide_TypesRectUI");
    ComponentRegistry::Register<UTreasureGuide_itemsUI>("UTreasureGuide_itemsUI")
        .Field("bgSpr", &UTreasureGuide_itemsUI::_bgSpr);
}
