#include "ui/framework/USpineGUIContainer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <vector>

void USpineGUIContainer::InitReference()
{
    // The holders first: a portrait moved under one becomes its child, not the container's.
    std::vector<engine::RectTransform*> holders;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform().GetChild(i)))
            holders.push_back(rect);
    for (engine::RectTransform* holder : holders)
        _spineDictionary[holder->gameObject().name()] =
            std::make_unique<SpineGraphicController>(holder->gameObject().name(), *holder);
}

SpineGraphicController* USpineGUIContainer::GetGraphicController(const std::string& key) const
{
    auto it = _spineDictionary.find(key);
    return it == _spineDictionary.end() ? nullptr : it->second.get();
}

void USpineGUIContainer::Enable()
{
    gameObject().SetActive(true);
}

void USpineGUIContainer::Disable()
{
    gameObject().SetActive(false);
}
