/*
 * Makes the plunder screens' component classes known to the engine's registry under string names,
 * and binds string keys to those members that can be set from outside the code. Each key is paired
 * with a member pointer, so renaming a C++ member leaves its key alone, while changing a key
 * breaks the match with data that uses the old one. Register has to run before any of these names
 * can be looked up.
 */
#include "ui/screens/content/plunder/PlunderComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "ui/screens/content/plunder/UPlunderCharacterElementUI.h"
#include "ui/screens/content/plunder/UPlunderCharacterRectlUI.h"
#include "ui/screens/content/plunder/UPlunderDetailUI.h"
#include "ui/screens/content/plunder/UPlunderElementUI.h"
#include "ui/screens/content/plunder/UPlunderLevelRewardElementUI.h"
#include "ui/screens/content/plunder/UPlunderLevelRewardListUI.h"
#include "ui/screens/content/plunder/UPlunderRectUI.h"

#include <nlohmann/json.hpp>

void PlunderComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UPlunderRectUI>("UPlunderRectUI")
        .Field("targetElementZoomInPosition", &UPlunderRectUI::targetElementZoomInPosition)
        .Field("ZoomAmount", &UPlunderRectUI::ZoomAmount)
        .Field("ZoomTime", &UPlunderRectUI::ZoomTime);
    ComponentRegistry::Register<UPlunderElementUI>("UPlunderElementUI")
        .Field("ProgressingSprite", &UPlunderElementUI::ProgressingSprite)
        .Field("CompletedSprite", &UPlunderElementUI::CompletedSprite);
    ComponentRegistry::Register<UPlunderDetailUI>("UPlunderDetailUI")
        .Field("DisabledTextColor", &UPlunderDetailUI::DisabledTextColor);
    // Registered by name alone, with no settable members.
    ComponentRegistry::Register<UPlunderCharacterRectlUI>("UPlunderCharacterRectlUI");
    // These keys differ from the member names. Both vectors are private, so taking their addresses
    // here depends on the friend declaration in UPlunderCharacterElementUI.
    ComponentRegistry::Register<UPlunderCharacterElementUI>("UPlunderCharacterElementUI")
        .Field("borderSprites", &UPlunderCharacterElementUI::_borderSpr)
        .Field("elementSprites", &UPlunderCharacterElementUI::_elementSpr);
    ComponentRegistry::Register<UPlunderLevelRewardListUI>("UPlunderLevelRewardListUI")
        .Field("ElementsCount", &UPlunderLevelRewardListUI::ElementsCount);
    ComponentRegistry::Register<UPlunderLevelRewardElementUI>("UPlunderLevelRewardElementUI")
        .Field("CompletedColor", &UPlunderLevelRewardElementUI::CompletedColor)
        .Field("ProgressingColor", &UPlunderLevelRewardElementUI::ProgressingColor)
        .Field("ExpectedColor", &UPlunderLevelRewardElementUI::ExpectedColor);
}
