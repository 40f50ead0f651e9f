/*
 * Owns the root objects of a scene in order, and lets them be taken out, put in at a given place
 * or destroyed together.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace engine
{

Scene::~Scene()
{
    // Without a current engine, DestroyAll is skipped and the roots simply go with the vector that
    // owns them.
    if (Engine::HasCurrent())
        DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        out.push_back(r.get());
    return out;
}

void Scene::DestroyAll()
{
    // Hooks may create objects while the scene is torn down; keep going until it is empty.
    while (!roots_.empty())
        GameObject::DestroyImmediate(roots_.front().get());
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& root)
{
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end())
        return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::Attach(std::unique_ptr<GameObject> root, std::size_t index)
{
    // An index past the end is clamped: 9 in a list of three becomes 3 and appends.
    index = std::min(index, roots_.size());
    root->scene_ = this;
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

} // namespace engine
