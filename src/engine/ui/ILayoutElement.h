#pragma once

namespace engine::ui
{

// What a node asks of the layout: sizes per axis; a negative value means "no opinion".
// The input is calculated bottom-up, widths before heights, so heights may depend on widths.
// A component that is one returns itself from UIBehaviour::AsLayoutElement.
class ILayoutElement
{
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
    // True when the node takes no part in its parent's layout group.
    virtual bool ignoreLayout() const { return false; }

protected:
    ~ILayoutElement() = default;
};

} // namespace engine::ui
