/*
 * Declares a layout controller that sizes the node it sits on. Its two per-axis layout methods
 * both end in Fit, while a new mode or changed dimensions only mark the layout dirty.
 */
#pragma once

#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

// Sizes its own node to the node's minimum or preferred layout size, per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutController
{
public:
    enum class FitMode
    {
        // The default on both axes: Fit returns without touching the size.
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool isSelfController() const override { return true; }
    ILayoutController* AsLayoutController() final { return this; }

protected:
    // A resize from elsewhere asks for a new layout, in which the fitted size can be applied
    // again.
    void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }

private:
    friend class UIComponents;
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine::ui
