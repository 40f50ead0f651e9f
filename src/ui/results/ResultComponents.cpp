#include "ui/results/ResultComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI.h"

void ResultComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UResultUI>("UResultUI");
    ComponentRegistry::Register<UResultPlaceholder>("UResultPlaceholder");
}
