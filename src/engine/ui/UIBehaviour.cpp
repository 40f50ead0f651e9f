/*
 * Gives UI components access to their rectangle and canvas, layout invalidation and a deferred
 * refresh queue. QueueRefresh adds a component once, and FlushRefreshes later calls RefreshVisuals
 * on those still alive.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cassert>

namespace engine::ui
{

RectTransform& UIBehaviour::rectTransform() const
{
    RectTransform* rect = transform().AsRectTransform();
    assert(rect && "a UI component needs a node with a rect");
    return *rect;
}

Canvas* UIBehaviour::canvas() const
{
    return Canvas::Above(gameObject());
}

void UIBehaviour::SetLayoutDirty()
{
    LayoutRebuilder::MarkDirty(rectTransform());
}

void UIBehaviour::OnActiveAndEnabledChanged()
{
    // Components that take no part in layout skip the rebuild.
    if (AsLayoutElement() || AsLayoutController())
        SetLayoutDirty();
}

void UIBehaviour::OnTransformParentChanged()
{
    if (AsLayoutElement() || AsLayoutController())
        SetLayoutDirty();
}

std::vector<Ref<UIBehaviour>>& UIBehaviour::Pending()
{
    static std::vector<Ref<UIBehaviour>> pending;
    return pending;
}

std::vector<Ref<UIBehaviour>>& UIBehaviour::Running()
{
    static std::vector<Ref<UIBehaviour>> running;
    return running;
}

void UIBehaviour::QueueRefresh()
{
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    Pending().emplace_back(this);
}

void UIBehaviour::FlushRefreshes()
{
    auto& pending = Pending();
    if (pending.empty())
        return;
    // A refresh may queue another; those run next frame.
    auto& now = Running();
    // The swap leaves an empty list for new requests, so the loops below never walk a list that is
    // growing.
    now.swap(pending);
    // All flags are cleared before any refresh runs; otherwise a refresh that queues itself again
    // would be ignored.
    for (const auto& r : now)
        if (UIBehaviour* b = r.Get())
            b->refreshQueued_ = false;
    for (const auto& r : now)
        if (UIBehaviour* b = r.Get())
            b->RefreshVisuals();
    now.clear();
}

// For "../../Bar/Fill" the loop climbs twice, then searches for "Bar/Fill". For "../.." it climbs
// once and the ".." case takes the second step.
GameObject* UIBehaviour::FindRelative(std::string_view path) const
{
    Transform* t = &transform();
    while (path.starts_with("../"))
    {
        t = t->parent();
        if (!t)
            return nullptr;
        path.remove_prefix(3);
    }
    if (path == "..")
        return t->parent() ? &t->parent()->gameObject() : nullptr;
    if (path == ".")
        return &t->gameObject();
    Transform* found = t->Find(path);
    return found ? &found->gameObject() : nullptr;
}

} // namespace engine::ui
