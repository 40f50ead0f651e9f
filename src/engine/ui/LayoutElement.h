/*
 * Holds the layout numbers of one node, which LayoutUtility reads through ILayoutElement. The
 * getters only return the stored fields, while each setter ends in Changed(), so a new value also
 * marks the node for layout.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

// Overrides a node's layout sizes (a negative value leaves that one alone) or takes the node out
// of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement
{
public:
    void SetIgnoreLayout(bool on);
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);
    void SetLayoutPriority(int p);

    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    ILayoutElement* AsLayoutElement() final { return this; }

private:
    friend class UIComponents;
    void Changed() { SetLayoutDirty(); }

    bool ignoreLayout_ = false;
    // Negative means no opinion: LayoutUtility skips such values, so a new component overrides no
    // size until a setter is called. Zero is different, as it is a real size and can win.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // Compared per size with the other elements on the node: at 1, a value set here beats one from
    // an element of priority 0, even a larger one.
    int layoutPriority_ = 1;
};

} // namespace engine::ui
