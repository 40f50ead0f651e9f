#pragma once

#include "engine/ui/IClipper.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

// Clips everything below this node to the graphic on the node; the graphic itself is drawn
// only with showMaskGraphic. Without an enabled graphic the mask does nothing.
class Mask : public UIBehaviour, public IClipper
{
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    bool IsClipping() const override;
    Rect ScreenClipRect(const Canvas& canvas) const override;
    const IClipper* AsClipper() const override { return this; }
    bool HidesOwnGraphic() const override { return !showMaskGraphic_ && isActiveAndEnabled(); }

private:
    friend class UIComponents;
    bool showMaskGraphic_ = true;
};

} // namespace engine::ui
