#pragma once

namespace engine::ui
{

// A component that sets rectangles from layout input: a group sets its children, a fitter
// (self controller) sets its own node. Called top-down, all widths before all heights.
// A component that is one returns itself from UIBehaviour::AsLayoutController.
class ILayoutController
{
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // A self controller runs before the other controllers of its node.
    virtual bool isSelfController() const { return false; }
    // A group controls its children, so a change below it re-lays it out too.
    virtual bool isGroup() const { return false; }

protected:
    ~ILayoutController() = default;
};

} // namespace engine::ui
