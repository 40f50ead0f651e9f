/*
 * Maps portrait keys to controllers and owns them. InitReference makes one per child holder, named
 * after it; GetGraphicController adds others on demand and hands out plain pointers that the map
 * keeps alive.
 */
#include "ui/framework/USpineGUIContainer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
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

SpineGraphicController* USpineGUIContainer::GetGraphicController(const std::string& key)
{
    if (auto it = _spineDictionary.find(key); it != _spineDictionary.end())
        return it->second.get();
    // A failed search is not remembered, so a portrait that appears later is found by the next
    // call. An empty key is never searched.
    engine::SkeletonAnimation* portrait = key.empty() ? nullptr : SpineGraphicController::FindPortrait(key);
    if (!portrait)
        return nullptr;
    auto& holder = engine::GameObject::Create(key, &transform(), true);
    auto& rect = static_cast<engine::RectTransform&>(holder.transform());
    // Both anchors at 0.5 pin the new holder to the container's centre; they are set before the
    // controller matches the rectangle.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    auto controller = std::make_unique<SpineGraphicController>(portrait, rect);
    controller->MatchRectTransform();
    // Stored under the key, so the next request returns this controller instead of creating a
    // second holder.
    return (_spineDictionary[key] = std::move(controller)).get();
}

void USpineGUIContainer::Enable()
{
    gameObject().SetActive(true);
}

void USpineGUIContainer::Disable()
{
    gameObject().SetActive(false);
}
