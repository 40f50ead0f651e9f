#pragma once

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine::ui
{

class Canvas;
class Graphic;

// Turns the frame's pointers (engine::Input) into UI events, first in the frame so the game's
// Update already knows whether a touch landed on a screen. A pointer hits the top-most raycast
// target under it (canvases by sort order, then hierarchy order); masked-away and hidden parts
// are never hit. Press, release, click, enter, exit, drag (after a small threshold; a drag
// cancels the click) and wheel scroll go to the nearest handler of their kind from the hit
// object upwards.
class EventSystem : public Behaviour
{
public:
    static EventSystem* current();

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // True while the pointer (-1: any pointer) is over a raycast target of a canvas.
    bool IsPointerOverGameObject(int fingerId = -1) const;
    // The back key went down this frame.
    bool backKeyDown() const;

    // The top-most raycast target under a screen point, and its canvas; nullptr when none.
    static Graphic* Raycast(Vector2 screen, const Canvas** canvas = nullptr);
    // The nearest object from `from` upwards with a live handler of `type`.
    static GameObject* FindHandler(GameObject* from, PointerEventType type);
    // What a tap (a press and a release) at `from` works on: the nearest click handler, else the
    // nearest object that takes both the press and the release (a button that acts on them).
    static GameObject* FindTapHandler(GameObject* from);

    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pointer
    {
        PointerEventData data;
        bool seen = false;
    };

    // What this frame's raycast of a touch found under it: still hit, it answers the pointer-over
    // query without another walk.
    struct Seen
    {
        int fingerId = 0;
        Vector2 position;
        Ref<Graphic> hit;
    };

    static void Send(GameObject* target, PointerEventType type, PointerEventData& data, bool onlyLive);
    static GameObject* HitObject(Vector2 screen);
    GameObject* HitObjectSeen(const Touch& touch);
    // The graphic takes a hit at `screen` as a raycast would find it now.
    static bool StillHit(const Graphic& graphic, Vector2 screen);
    void Press(PointerEventData& d, GameObject* hit);
    void Move(PointerEventData& d);
    void Release(PointerEventData& d, GameObject* hit, bool allowClick);
    void EnterExit(PointerEventData& d, GameObject* hit);
    static Ref<EventSystem>& Current();

    std::vector<Pointer> pointers_;
    std::vector<Seen> seen_;
    float dragThreshold_ = 10.0f;
};

} // namespace engine::ui
