#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformListener.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{

class Canvas;
class Graphic;
class IClipper;
class ILayoutController;
class ILayoutElement;

// Base of the toolkit's components: a behaviour on a UI node, told when its rectangle changes.
// The toolkit bases use no lifecycle hooks of their own, so a game class derived from a widget
// is free to override Awake, OnEnable and the rest: the layout hears of enabling, disabling,
// children and parents through the node's RectTransform instead.
class UIBehaviour : public Behaviour, public RectTransformListener
{
public:
    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this node; nullptr outside any canvas.
    Canvas* canvas() const;

    // Runs the queued visual refreshes (toggle marks, slider fills set before their children
    // existed). The canvas calls it each frame before layout.
    static void FlushRefreshes();

    // What this component is to the canvas walks (cheaper than a dynamic_cast per component).
    UIBehaviour* AsUIBehaviour() final { return this; }
    RectTransformListener* AsRectTransformListener() final { return this; }
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Canvas* AsCanvas() { return nullptr; }
    // What this component is to the layout: a component that is one returns itself.
    virtual ILayoutElement* AsLayoutElement() { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }
    virtual const IClipper* AsClipper() const { return nullptr; }
    // A mask that keeps its own node's graphic from being drawn.
    virtual bool HidesOwnGraphic() const { return false; }
    // An inverse mask: a hole in its parent node's graphic.
    virtual bool CutsParentGraphic() const { return false; }

protected:
    void OnRectTransformDimensionsChange() override {}
    // A layout element or controller that comes, goes or moves changes the layout around it.
    void OnActiveAndEnabledChanged() override;
    void OnTransformParentChanged() override;
    // The layout around this node must be done again before anything reads it.
    void SetLayoutDirty();
    // RefreshVisuals runs at the next canvas update.
    void QueueRefresh();
    virtual void RefreshVisuals() {}

    // An object by a path relative to this one ("../" climbs to the parent); nullptr if absent.
    GameObject* FindRelative(std::string_view path) const;
    // A referenced component: the cached one while it lives, else looked up by the template path.
    template <typename T>
    T* Resolve(const std::string& path, Ref<T>& cache) const
    {
        if (T* t = cache.Get())
            return t;
        if (path.empty())
            return nullptr;
        GameObject* go = FindRelative(path);
        T* t = go ? go->GetComponent<T>() : nullptr;
        cache = t;
        return t;
    }

private:
    // The queued refreshes, and those running now; both keep their storage.
    static std::vector<Ref<UIBehaviour>>& Pending();
    static std::vector<Ref<UIBehaviour>>& Running();

    bool refreshQueued_ = false;
};

} // namespace engine::ui
