#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <string>
#include <string_view>

// The boot scenes' lookups of their children by path.
class SceneChild
{
public:
    template <typename T>
    static T* Get(engine::GameObject& root, std::string_view path)
    {
        engine::GameObject* child = Object(root, path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* Object(engine::GameObject& root, std::string_view path)
    {
        engine::Transform* child = root.transform().Find(path);
        return child ? &child->gameObject() : nullptr;
    }
    // Sets the label at the path, when there is one.
    static void SetText(engine::GameObject& root, std::string_view path, const std::string& text);
};
