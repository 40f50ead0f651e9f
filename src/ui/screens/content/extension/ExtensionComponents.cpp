#include "ui/screens/content/extension/ExtensionComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/plunder/PlunderComponents.h"

void ExtensionComponents::Register()
{
    engine::ComponentRegistry::Register<UExtensionContentsUI>("UExtensionContentsUI");
    // The hub's sub-screens sit in its template.
    PlunderComponents::Register();
}
