#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IClipper.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/WorldPose.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine::ui
{

enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

// The root of a UI tree. A screen-space canvas fills the screen: its rectangle is the screen size
// divided by the scale factor, in front of the UI camera at the plane distance (or straight in
// screen pixels without a camera). A world-space canvas sits where its transform puts it and is
// seen through its camera (the main camera unless set). Canvases draw by sort order, world space
// first; the graphics of one canvas draw in hierarchy order, children over parents.
class Canvas : public UIBehaviour
{
public:
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera for ScreenSpaceCamera and WorldSpace; a world canvas falls back to the main one.
    CanvasCamera* worldCamera() const;
    void SetWorldCamera(CanvasCamera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit of a screen-space canvas (set by the canvas scaler).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }

    bool isRootCanvas() const;
    Canvas& rootCanvas() const;
    // The canvas on `object`, and the nearest on or above it (hidden ones too); nullptr if none.
    static Canvas* On(const GameObject& object);
    static Canvas* Above(const GameObject& object);

    // Conversions between the canvas's world space and screen pixels (origin bottom left).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The point of the canvas plane under a screen point.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    // Fits a screen-space canvas to the current screen size; runs every frame on its own.
    void ApplyScreen();

    // Every drawn graphic of this canvas in draw order, with the clip rectangle of the masks
    // above it and, if fn takes it, its node's world pose: fn(Graphic&, const ClipRect&
    // [, const WorldPose&]). Hidden subtrees and disabled graphics are left out.
    template <typename Fn>
    void ForEachGraphic(Fn&& fn) const
    {
        Walk(transform(), ClipRect{}, WorldPose::Of(transform()), fn);
    }
    // The top-most graphic of this canvas that a pointer at `screen` hits (children over their
    // parent, later siblings over earlier ones); nullptr when none.
    Graphic* RaycastTopFirst(Vector2 screen) const
    {
        return gameObject().activeInHierarchy() ? HitBelow(transform(), screen) : nullptr;
    }

    // Every live root canvas in draw order (back to front).
    static const std::vector<Canvas*>& DrawOrder();

    int ExecutionOrder() const override { return 10000; }
    Canvas* AsCanvas() final { return this; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class UIComponents;

    template <typename Fn>
    void Walk(const Transform& t, ClipRect clip, const WorldPose& pose, Fn& fn) const
    {
        const GameObject& go = t.gameObject();
        if (!go.activeInHierarchy())
            return;
        ClipRect below = clip;
        for (const auto& c : go.components())
        {
            UIBehaviour* ui = c->AsUIBehaviour();
            if (!ui)
                continue;
            if (Graphic* g = ui->AsGraphic(); g && g->IsDrawn())
            {
                if constexpr (std::is_invocable_v<Fn&, Graphic&, const ClipRect&, const WorldPose&>)
                    fn(*g, clip, pose);
                else
                    fn(*g, clip);
            }
            else if (const IClipper* clipper = ui->AsClipper(); clipper && clipper->IsClipping())
                below = below.Intersect(clipper->ScreenClipRect(*this));
        }
        for (int i = 0; i < t.childCount(); ++i)
        {
            const Transform& child = t.GetChild(i);
            Walk(child, below, pose.Child(child), fn);
        }
    }
    // The walk of RaycastTopFirst over a shown node and what lies below it.
    Graphic* HitBelow(const Transform& t, Vector2 screen) const;
    static std::vector<Canvas*>& All();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<CanvasCamera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    std::uint64_t registration_ = 0;
};

} // namespace engine::ui
