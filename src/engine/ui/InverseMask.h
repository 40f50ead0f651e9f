#pragma once

#include "engine/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine::ui
{

class Canvas;
class Graphic;

// A hole in the graphic of the parent node (the tutorial's dark layer): the parent draws around
// this node's rectangle and lets pointers through it. With a fit target the hole follows the
// target's rectangle every frame, grown by the scale factor.
class InverseMask : public UIBehaviour
{
public:
    RectTransform* fitTarget() const { return Resolve(fitTargetPath_, fitTarget_); }
    void SetFitTarget(RectTransform* target);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // Moves the hole onto the fit target now.
    void Fit();

    // True when a hole cut into `graphic` covers the screen point.
    static bool HoleContains(const Graphic& graphic, Vector2 screen, const Canvas& canvas);
    // The first hole cut into `graphic`, in its local rectangle units.
    static bool HoleIn(const Graphic& graphic, Rect& local);

    bool CutsParentGraphic() const override { return isActiveAndEnabled(); }

    int ExecutionOrder() const override { return 9600; }

protected:
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { DirtyParent(); }

private:
    friend class UIComponents;
    void DirtyParent();

    std::string fitTargetPath_;
    mutable Ref<RectTransform> fitTarget_;
    float scaleFactor_ = 1.0f;
    Vector3 lastPosition_;
};

} // namespace engine::ui
