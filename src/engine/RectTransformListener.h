#pragma once

namespace engine
{

// A component told of changes to its UI node (the UI toolkit's components are all listeners).
class RectTransformListener
{
public:
    // The rectangle's size or pivot-relative extent changed.
    virtual void OnRectTransformDimensionsChange() = 0;
    // A child was added, removed, moved in the order, shown or hidden.
    virtual void OnTransformChildrenChanged() {}
    // The node moved to another parent.
    virtual void OnTransformParentChanged() {}
    // This component became active and enabled, or stopped being so.
    virtual void OnActiveAndEnabledChanged() {}

protected:
    ~RectTransformListener() = default;
};

} // namespace engine
