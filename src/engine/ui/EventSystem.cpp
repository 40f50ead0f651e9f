/*
 * Turns each frame's touches and scrolling into pointer events on UI objects. Update matches a
 * touch to its stored pointer by finger id, finds the object under it, and passes that to
 * EnterExit, then to Press or Move, and to Release when the touch ends. The press and drag targets
 * are chosen at the press and kept in the pointer's data, so later events go to them even when the
 * finger has left them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui
{

Ref<EventSystem>& EventSystem::Current()
{
    static Ref<EventSystem> current;
    return current;
}

EventSystem* EventSystem::current()
{
    return Current().Get();
}

void EventSystem::Awake()
{
    pointers_.reserve(10);
    seen_.reserve(10);
    // The first one awake stays current; another can take its place only once the reference is
    // empty.
    if (!Current())
        Current() = this;
}

void EventSystem::OnDestroy()
{
    if (Current() == this)
        Current().Reset();
}

bool EventSystem::backKeyDown() const
{
    return Input::backKeyDown();
}

Graphic* EventSystem::Raycast(Vector2 screen, const Canvas** canvasOut)
{
    // The hit test sees the layout as it will be drawn.
    LayoutRebuilder::RebuildPending();
    const auto& canvases = Canvas::DrawOrder();
    // Draw order runs back to front, so the walk is reversed to meet the front canvas first.
    // canvasOut is written only on a hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        const Canvas* canvas = *it;
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas())
            continue;
        if (Graphic* hit = canvas->RaycastTopFirst(screen))
        {
            if (canvasOut)
                *canvasOut = canvas;
            return hit;
        }
    }
    return nullptr;
}

GameObject* EventSystem::HitObject(Vector2 screen)
{
    Graphic* g = Raycast(screen);
    return g ? &g->gameObject() : nullptr;
}

GameObject* EventSystem::HitObjectSeen(const Touch& touch)
{
    Graphic* g = Raycast(touch.position);
    // A miss is recorded too, with a null graphic, which IsPointerOverGameObject skips before it
    // raycasts again.
    seen_.push_back({touch.fingerId, touch.position, g});
    return g ? &g->gameObject() : nullptr;
}

bool EventSystem::StillHit(const Graphic& graphic, Vector2 screen)
{
    LayoutRebuilder::RebuildPending();
    if (!graphic.gameObject().activeInHierarchy())
        return false;
    const Canvas* canvas = Canvas::Above(graphic.gameObject());
    if (!canvas)
        return false;
    const Canvas& root = canvas->rootCanvas();
    // Tests this graphic alone, whatever may cover it: enough to tell that the pointer is over
    // some UI, not which object is on top.
    return root.isActiveAndEnabled() && graphic.Raycast(screen, root);
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const
{
    for (const Touch& t : Input::touches())
    {
        // A negative id asks about any touch.
        if (fingerId >= 0 && t.fingerId != fingerId)
            continue;
        // Any hit will do: the one this frame's walk found, if it still takes the point, spares
        // another walk.
        bool over = false;
        for (const Seen& s : seen_)
            if (s.fingerId == t.fingerId && s.position == t.position)
                if (const Graphic* g = s.hit.Get())
                    over = StillHit(*g, t.position);
        if (over || Raycast(t.position))
            return true;
    }
    return false;
}

GameObject* EventSystem::FindHandler(GameObject* from, PointerEventType type)
{
    // The nearest object upwards wins, so a touch on a label inside a button reaches the button.
    // Disabled components do not count.
    for (GameObject* go = from; go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        for (const auto& c : go->components())
            if (auto* h = c->AsPointerHandler())
                if ((h->HandledPointerEvents() & static_cast<unsigned>(type)) && c->isActiveAndEnabled())
                    return go;
    return nullptr;
}

GameObject* EventSystem::FindTapHandler(GameObject* from)
{
    constexpr unsigned kPressAndRelease = PointerEventType::Down | PointerEventType::Up;
    for (GameObject* go = from; go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
    {
        // Gathered over the whole object: Down on one component and Up on another make a tap
        // handler together, but Down on a child and Up on its parent do not.
        unsigned handled = 0;
        for (const auto& c : go->components())
            if (auto* h = c->AsPointerHandler(); h && c->isActiveAndEnabled())
                handled |= h->HandledPointerEvents();
        if ((handled & static_cast<unsigned>(PointerEventType::Click)) ||
            (handled & kPressAndRelease) == kPressAndRelease)
            return go;
    }
    return nullptr;
}

void EventSystem::Send(GameObject* target, PointerEventType type, PointerEventData& data, bool onlyLive)
{
    if (!target)
        return;
    // A handler may destroy the target, so this reference is checked before each step of the loop.
    const Ref<GameObject> keep(target);
    // By index: a handler may add components.
    for (std::size_t i = 0; keep && i < target->components().size(); ++i)
    {
        Component* c = target->components()[i].get();
        auto* h = c->AsPointerHandler();
        if (!h || !(h->HandledPointerEvents() & static_cast<unsigned>(type)))
            continue;
        // Up, Exit and EndDrag are sent with onlyLive false, so a component disabled midway still
        // gets the event that closes what it began.
        if (onlyLive && !c->isActiveAndEnabled())
            continue;
        h->HandlePointerEvent(type, data);
    }
}

void EventSystem::Press(PointerEventData& d, GameObject* hit)
{
    d.eligibleForClick = true;
    d.dragging = false;
    d.pressPosition = d.position;
    // The nearest Down handler is preferred, and a Click handler is remembered only where there is
    // none. The drag target is looked up separately, so it can be an object further up, such as a
    // list around a button.
    GameObject* press = FindHandler(hit, PointerEventType::Down);
    if (press)
        Send(press, PointerEventType::Down, d, true);
    else
        press = FindHandler(hit, PointerEventType::Click);
    d.pointerPress = press;
    d.pointerDrag = FindHandler(hit, PointerEventType::Drag);
}

void EventSystem::Move(PointerEventData& d)
{
    GameObject* drag = d.pointerDrag.Get();
    if (!drag)
        return;
    // Measured from the press, not from the last frame: with a threshold of 10, steps of 4 pixels
    // in one direction start the drag on the third, at 12.
    if (!d.dragging && Vector2::Distance(d.position, d.pressPosition) >= dragThreshold_)
    {
        Send(drag, PointerEventType::BeginDrag, d, true);
        d.dragging = true;
        if (GameObject* press = d.pointerPress.Get(); press && press != drag)
        {
            // The drag takes over from another pressed object, which gets its Up now and is
            // forgotten, so that Release does not send it a second one.
            Send(press, PointerEventType::Up, d, false);
            d.pointerPress.Reset();
        }
        d.eligibleForClick = false;
    }
    // The frame that starts the drag also sends its first Drag; a finger at rest sends none.
    if (d.dragging && d.delta != Vector2{})
        Send(drag, PointerEventType::Drag, d, true);
}

void EventSystem::Release(PointerEventData& d, GameObject* hit, bool allowClick)
{
    if (GameObject* press = d.pointerPress.Get())
    {
        Send(press, PointerEventType::Up, d, false);
        // A click needs the finger to lift where the nearest Click handler is the pressed object
        // itself, with no drag begun. Up comes before Click.
        if (allowClick && d.eligibleForClick && press == FindHandler(hit, PointerEventType::Click))
            Send(press, PointerEventType::Click, d, true);
    }
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.Get())
            Send(drag, PointerEventType::EndDrag, d, false);
    // Cleared so that the clean-up loop in Update does not release an ended pointer again.
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* hit)
{
    GameObject* old = d.pointerEnter.Get();
    if (old == hit)
        return;
    // The nearest common ancestor keeps its hover; the branches below it change.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common;
         a = a->transform().parent() ? &a->transform().parent()->gameObject() : nullptr)
        if (hit && hit->transform().IsChildOf(a->transform()))
            common = a;
    // Moving from one child of a panel to its sibling sends Exit to the first and Enter to the
    // second, and nothing to the panel. With a null hit there is no common ancestor, so the whole
    // old chain gets Exit.
    for (GameObject* a = old; a && a != common;
         a = a->transform().parent() ? &a->transform().parent()->gameObject() : nullptr)
        Send(a, PointerEventType::Exit, d, false);
    d.pointerEnter = hit;
    for (GameObject* a = hit; a && a != common;
         a = a->transform().parent() ? &a->transform().parent()->gameObject() : nullptr)
        Send(a, PointerEventType::Enter, d, true);
}

void EventSystem::Update()
{
    for (Pointer& p : pointers_)
        p.seen = false;
    seen_.clear();
    for (const Touch& t : Input::touches())
    {
        Pointer* p = nullptr;
        for (Pointer& q : pointers_)
            if (q.data.fingerId == t.fingerId)
                p = &q;
        if (!p)
        {
            pointers_.push_back({});
            p = &pointers_.back();
            p->data.fingerId = t.fingerId;
            // Starting at the touch's own position makes the first delta zero.
            p->data.position = t.position;
        }
        p->seen = true;
        PointerEventData& d = p->data;
        d.delta = t.position - d.position;
        d.position = t.position;
        GameObject* hit = HitObjectSeen(t);
        if (t.phase == TouchPhase::Began)
        {
            // A stored pointer with the same finger id may still hold an older position, and that
            // jump must not count as movement.
            d.delta = {};
            EnterExit(d, hit);
            Press(d, hit);
        }
        else
        {
            EnterExit(d, hit);
            Move(d);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        {
            // Only Ended may click; a canceled touch still gets its Up and EndDrag.
            Release(d, hit, t.phase == TouchPhase::Ended);
            EnterExit(d, nullptr);
            // Marks the pointer for removal by the loop below in this same frame.
            p->seen = false;
        }
    }
    // Pointers gone without an end of their own are released without a click.
    for (std::size_t i = pointers_.size(); i-- > 0;)
    {
        if (pointers_[i].seen)
            continue;
        PointerEventData& d = pointers_[i].data;
        if (d.pointerPress || d.pointerDrag)
            Release(d, nullptr, false);
        EnterExit(d, nullptr);
        // The loop runs backwards, so an erase shifts only entries already handled.
        pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (const Vector2 scroll = Input::scrollDelta(); scroll != Vector2{})
    {
        // Scrolling uses a temporary pointer with id -1, which leaves the hover, press and drag
        // state of the touches alone.
        PointerEventData d;
        d.fingerId = -1;
        d.position = Input::scrollPosition();
        d.scrollDelta = scroll;
        Send(FindHandler(HitObject(d.position), PointerEventType::Scroll), PointerEventType::Scroll, d, true);
    }
}

} // namespace engine::ui
