#include "ui/screens/content/extension/ExtensionComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/plunder/PlunderComponents.h"
#include "ui/screens/content/research/UResearchElementUI.h"
#include "ui/screens/content/research/UResearchRectUI.h"
#include "ui/screens/content/research/UResearchingFiedlUI.h"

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
}
