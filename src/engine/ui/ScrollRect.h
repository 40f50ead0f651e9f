/*
 * Holds the settings and running state of a scroll view. Content, viewport and both bars are each
 * kept as a path and a reference that the getters resolve together, so a setter that replaces the
 * reference also clears the path. Setters for plain options only store the value; pointer events
 * and LateUpdate read it when they next run. Those two also share the drag state and the velocity.
 */
#pragma once

#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine::ui
{

// Decides what happens at the viewport's edges. CalculateOffset gives no correction for
// Unrestricted; the other two differ in whether a damped part of the overpull is kept.
enum class MovementType
{
    Unrestricted,
    Elastic, // may be pulled past the edges and springs back
    Clamped, // never leaves the viewport's edges
};

// Content moved inside a viewport by dragging, the wheel or scrollbars, with inertia after a
// drag. Normalised positions run 0..1 from left to right and from bottom to top. An idle scroll
// view does no work in a frame.
class ScrollRect : public UIBehaviour, public IPointerHandler
{
public:
    // May be null; pointer events, normalised setters and LateUpdate then do nothing.
    RectTransform* content() const { return Resolve(contentPath_, content_); }
    void SetContent(RectTransform* content);
    // The node's own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* horizontalScrollbar() const { return Resolve(horizontalScrollbarPath_, horizontalScrollbar_); }
    Scrollbar* verticalScrollbar() const { return Resolve(verticalScrollbarPath_, verticalScrollbar_); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 velocity() const { return velocity_; }
    // In units per second. LateUpdate uses it while no drag is on, for inertia or as the spring's
    // speed, and clears it on an axis where neither applies.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);

    // Raised from LateUpdate after the bars are updated, so several moves between two updates give
    // one call.
    Event<Vector2> onValueChanged;

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(PointerEventType type, PointerEventData& data) override;

    int ExecutionOrder() const override { return 9500; }

protected:
    void LateUpdate() override;

private:
    friend class UIComponents;
    // An axis-aligned box in the viewport's local space.
    struct Bounds
    {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalized(int axis, float value);
    void SetContentAnchoredPosition(Vector2 position);
    bool PointerLocal(const PointerEventData& data, Vector2& local) const;
    void UpdateScrollbars();
    void ConnectScrollbars();

    std::string contentPath_;
    mutable Ref<RectTransform> content_;
    std::string viewportPath_;
    mutable Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time of the spring in seconds; a smaller value pulls back faster.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // Share of the speed left after one second of inertia.
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    std::string horizontalScrollbarPath_;
    mutable Ref<Scrollbar> horizontalScrollbar_;
    std::string verticalScrollbarPath_;
    mutable Ref<Scrollbar> verticalScrollbar_;

    Vector2 velocity_;
    bool dragging_ = false;
    // Set while UpdateScrollbars writes to the bars, so that their change events do not move the
    // content.
    bool settingScrollbars_ = false;
    // Pointer and content positions at the start of a drag, from which each Drag event computes
    // the new place.
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // The huge value marks that no position has been reported yet: it forces the next update to
    // report, and drag speed is not measured from it.
    Vector2 prevPosition_{1e30f, 1e30f};
    Vector2 prevContentSize_;
    Vector2 prevViewSize_;
    Connection horizontalConnection_;
    Connection verticalConnection_;
    bool scrollbarsConnected_ = false;
    bool settled_ = false; // at rest inside the bounds: an unchanged frame needs no work
};

} // namespace engine::ui
