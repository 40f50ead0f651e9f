#pragma once

#include "engine/ui/IClipper.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

// Clips everything below this node to its rectangle, shrunk by the padding: drawn parts are
// cut and the cut parts never take a pointer.
class RectMask2D : public UIBehaviour, public IClipper
{
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }

    bool IsClipping() const override { return isActiveAndEnabled(); }
    Rect ScreenClipRect(const Canvas& canvas) const override;
    const IClipper* AsClipper() const override { return this; }

private:
    friend class UIComponents;
    RectOffset padding_;
};

} // namespace engine::ui
