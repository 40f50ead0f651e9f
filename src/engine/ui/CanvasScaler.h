#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

// Constant pixel size: the canvas on the same node gets this scale factor (screens set it from
// the safe width). Runs before the canvas each frame.
class CanvasScaler : public UIBehaviour
{
public:
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    int ExecutionOrder() const override { return 9990; }

protected:
    void LateUpdate() override;

private:
    friend class UIComponents;
    float scaleFactor_ = 1.0f;
};

} // namespace engine::ui
