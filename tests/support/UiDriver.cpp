/*
 * Turns slash-separated object paths into pointer input and into readable facts about what is on
 * screen. A path is looked up afresh on each call and reduced to a screen rectangle, whose centre
 * is the point that gets raycast and pressed. Each input event is followed by a stepped frame, so
 * the interface reacts to it before the next one arrives. Label queries read the laid-out lines
 * beside the text that was set, which exposes text that does not fit its box. The only state kept
 * between calls is the point where Press went down.
 */
#include "support/UiDriver.h"

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace testing_support
{

using namespace engine;
using namespace engine::ui;

namespace
{
const char* MissName(RaycastMiss m)
{
    // There is no default case, so a compiler can warn when RaycastMiss gains a value that has no
    // wording here.
    switch (m)
    {
    case RaycastMiss::None:
        return "hit";
    case RaycastMiss::Hidden:
        return "hidden";
    case RaycastMiss::Disabled:
        return "its graphic is disabled";
    case RaycastMiss::NotTarget:
        return "its graphic is not a raycast target";
    case RaycastMiss::Outside:
        return "the point is outside it";
    case RaycastMiss::Masked:
        return "masked away by a mask above it";
    case RaycastMiss::InHole:
        return "inside an inverse mask's hole";
    case RaycastMiss::NoCanvas:
        return "under no canvas";
    }
    return "?";
}
} // namespace

GameObject* UiDriver::Find(std::string_view path) const
{
    // The leading slash is optional: "/Canvas/Cell" and "Canvas/Cell" both split into root
    // "Canvas" and rest "Cell".
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The active scene comes first, so its object wins when both scenes hold the same path. A root
    // with the right name but without the rest does not end the search; the next root of that name
    // is tried.
    for (const Scene* scene : {&engine_.activeScene(), &engine_.dontDestroyOnLoadScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->name() == rootName)
                if (Transform* t = root->transform().Find(rest))
                    return &t->gameObject();
    return nullptr;
}

std::string UiDriver::PathOf(const GameObject& object) const
{
    // Built from the object upwards, each parent going in front. The result starts at the scene
    // root without a slash, which is the form Find takes; where siblings share a name, Find may
    // return another of them.
    std::string path = object.name();
    for (Transform* p = object.transform().parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

Rect UiDriver::ScreenRect(std::string_view path) const
{
    GameObject* go = Find(path);
    auto* rt = go ? dynamic_cast<RectTransform*>(&go->transform()) : nullptr;
    if (!rt)
        return {};
    // Two opposite corners are enough for the rectangle, and the minimum and maximum on each axis
    // keep it well formed whichever corner lands lower or further left.
    const auto corners = rt->GetWorldCorners();
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(*rt, corners[0]);
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(*rt, corners[2]);
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 UiDriver::Center(std::string_view path) const
{
    // A missing path yields the centre of an empty rectangle and no error, so CanClick and
    // DragWidget look the object up before they use this point.
    return ScreenRect(path).center();
}

::testing::AssertionResult UiDriver::CanClick(std::string_view path) const
{
    GameObject* go = Find(path);
    if (!go)
        return ::testing::AssertionFailure() << "'" << path << "': no such object";
    if (!go->activeInHierarchy())
    {
        // The walk does not stop at the first inactive object but keeps overwriting, so the
        // outermost one is named. With A and B both off in A/B/C, the message blames A, which has
        // to be switched on first.
        const GameObject* hidden = go;
        for (Transform* p = &go->transform(); p; p = p->parent())
            if (!p->gameObject().activeSelf())
                hidden = &p->gameObject();
        return ::testing::AssertionFailure()
               << "'" << path << "' is hidden: '" << PathOf(*hidden) << "' is inactive";
    }
    GameObject* target = EventSystem::FindTapHandler(go);
    if (!target)
        return ::testing::AssertionFailure() << "'" << path << "' takes no taps";
    // The check is made on the object that handles the tap, which can differ from the one named in
    // the path.
    if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable())
        return ::testing::AssertionFailure() << "'" << PathOf(*target) << "' is not interactable";
    const Vector2 at = Center(path);
    const Canvas* canvas = nullptr;
    Graphic* hit = EventSystem::Raycast(at, &canvas);
    // Handlers are compared, not objects: an icon or label lying over a button still counts as a
    // hit when its taps go to the same handler.
    if (hit && EventSystem::FindTapHandler(&hit->gameObject()) == target)
        return ::testing::AssertionSuccess();
    if (hit)
        return ::testing::AssertionFailure() << "'" << path << "' is covered at its centre (" << at.x << ", "
                                             << at.y << ") by '" << PathOf(hit->gameObject()) << "'";
    // Nothing at all was hit: ask the widget's own graphic why.
    if (auto* g = go->GetComponent<Graphic>())
        if (const Canvas* c = g->canvas())
            return ::testing::AssertionFailure()
                   << "'" << path
                   << "' is not hit at its centre: " << MissName(g->RaycastCheck(at, c->rootCanvas()));
    return ::testing::AssertionFailure() << "'" << path << "' is not hit at its centre: nothing is there";
}

::testing::AssertionResult UiDriver::Click(std::string_view path)
{
    auto can = CanClick(path);
    if (!can)
        return can;
    // Read once before the press, so the release lands on the same point even if the widget moves
    // or closes in the frame between.
    const Vector2 at = Center(path);
    Input::PointerDown(0, at);
    Frames(1);
    Input::PointerUp(0, at);
    Frames(1);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::Press(std::string_view path)
{
    auto can = CanClick(path);
    if (!can)
        return can;
    // Release takes no path, so the point is kept here for it.
    pressedAt_ = Center(path);
    Input::PointerDown(0, pressedAt_);
    Frames(1);
    return ::testing::AssertionSuccess();
}

void UiDriver::Release()
{
    // Uses the point of the latest Press, so a call only makes sense after one that succeeded.
    Input::PointerUp(0, pressedAt_);
    Frames(1);
}

void UiDriver::Tap(Vector2 screen)
{
    Input::PointerDown(0, screen);
    Frames(1);
    Input::PointerUp(0, screen);
    Frames(1);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps)
{
    Input::PointerDown(0, from);
    Frames(1);
    // Moves are evenly spaced and the last one lands on the target: from x 0 to 100 in 5 steps
    // they go to 20, 40, 60, 80 and 100. With the press and the release that is steps + 2 frames.
    // With steps at 0 the loop is skipped, so nothing is divided by zero and the pointer goes
    // straight to the release.
    for (int i = 1; i <= steps; ++i)
    {
        Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frames(1);
    }
    Input::PointerUp(0, to);
    Frames(1);
}

::testing::AssertionResult UiDriver::DragWidget(std::string_view path, Vector2 delta, int steps)
{
    GameObject* go = Find(path);
    // Only presence and activity are checked, without a raycast. Success means that the input was
    // sent, not that anything followed the pointer.
    if (!go || !go->activeInHierarchy())
        return ::testing::AssertionFailure() << "'" << path << "' is missing or hidden";
    const Vector2 from = Center(path);
    Drag(from, from + delta, steps);
    return ::testing::AssertionSuccess();
}

void UiDriver::Scroll(Vector2 screen, Vector2 delta)
{
    Input::Scroll(screen, delta);
    Frames(1);
}

void UiDriver::BackKey()
{
    Input::BackKey();
    Frames(1);
}

namespace
{
// A shown label whose text is set and that lays out no line: a player reads nothing there.
bool DrawsNothing(const Label& label)
{
    return label.gameObject().activeInHierarchy() && label.IsDrawn() && !label.plainText().empty() &&
           label.lines().empty();
}

void FailDrawingNothing(std::string_view path, const Label& label)
{
    // ADD_FAILURE marks the test as failed without leaving the function, so the callers still
    // return their value.
    ADD_FAILURE() << "'" << path << "' shows '" << label.plainText()
                  << "' but draws no line of it: its box is " << label.rectTransform().rect().height
                  << " high, one line of font " << label.fontSize() << " takes " << label.lineHeight();
}
} // namespace

std::string UiDriver::Text(std::string_view path) const
{
    GameObject* go = Find(path);
    const Label* label = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    // Only a label that is shown can fail here; the text of a hidden one is returned without
    // complaint.
    if (label && DrawsNothing(*label))
        FailDrawingNothing(PathOf(label->gameObject()), *label);
    return label ? label->plainText() : std::string();
}

std::string UiDriver::DrawnText(std::string_view path) const
{
    GameObject* go = Find(path);
    const Label* label = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    std::string drawn;
    if (!label)
        return drawn;
    for (const TextLine& line : label->lines())
    {
        // The break goes in front of every line once there is some text, so empty lines at the top
        // add none.
        if (!drawn.empty())
            drawn += '\n';
        for (const TextRun& run : line.runs)
            drawn += run.text;
    }
    return drawn;
}

::testing::AssertionResult UiDriver::DrawsWhole(std::string_view path) const
{
    GameObject* go = Find(path);
    const Label* label = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    if (!label)
        return ::testing::AssertionFailure() << "'" << path << "' has no label";
    const std::string drawn = DrawnText(path);
    // Lines break at spaces, which the break takes; CJK lines break anywhere.
    std::string whole, joined;
    // Both sides lose their spaces and breaks before they are compared. "Old sword" drawn as
    // "Old\nsword" gives "Oldsword" twice and passes; cut to "Old s…" it gives "Olds…" and fails.
    for (char c : label->plainText())
        if (c != ' ' && c != '\n')
            whole += c;
    for (char c : drawn)
        if (c != ' ' && c != '\n')
            joined += c;
    // A label with no text, or with nothing but spaces, is a failure and not a trivial match.
    if (!whole.empty() && joined == whole)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "'" << path << "' shows '" << label->plainText() << "' but draws '" << drawn << "'";
}

Rect UiDriver::DrawnTextRect(std::string_view path) const
{
    GameObject* go = Find(path);
    const Label* label = go ? go->GetComponentInChildren<Label>(true) : nullptr;
    if (!label || label->lines().empty())
        return {};
    const RectTransform& rt = label->rectTransform();
    const float ascent = Label::fontMetrics().Ascent(label->fontSize());
    // The line height is split at the baseline. With a height of 24 and an ascent of 18 the
    // descent is 6, so a run on baseline 100 spans 94 to 118 in the label's own space.
    const float descent = label->lineHeight() - ascent;
    bool any = false;
    Vector2 lo, hi;
    for (const TextLine& line : label->lines())
        for (const TextRun& run : line.runs)
            for (const Vector2 corner : {Vector2{run.x, line.baseline - descent},
                                         Vector2{run.x + run.width, line.baseline + ascent}})
            {
                const Vector2 p = RectTransformUtility::WorldToScreenPoint(
                    rt, rt.TransformPoint({corner.x, corner.y, 0.0f}));
                // The first point sets both bounds; starting from a zero vector would stretch the
                // rectangle to the screen's origin.
                lo = any ? Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
                hi = any ? Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
                any = true;
            }
    return any ? Rect::MinMax(lo, hi) : Rect{};
}

bool UiDriver::IsVisible(std::string_view path) const
{
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy())
        return false;
    for (const Graphic* g : go->GetComponentsInChildren<Graphic>())
    {
        const Canvas* c = g->canvas();
        if (!c || !g->IsDrawn() || g->drawColor().a <= 0.0f)
            continue;
        // The failure is recorded, but the search goes on, since another graphic below the object
        // may still make it visible.
        if (const Label* label = g->AsLabel(); label && DrawsNothing(*label))
        {
            FailDrawingNothing(PathOf(label->gameObject()), *label);
            continue;
        }
        const Rect screen{0, 0, static_cast<float>(Input::screenWidth()),
                          static_cast<float>(Input::screenHeight())};
        Rect area = g->ScreenRect(c->rootCanvas()).Intersect(screen);
        bool shown = area.width > 0 && area.height > 0;
        // The clip a graphic is drawn under is handed out only by this walk over the root canvas,
        // so the walk is made to find the one entry for g. Without an active clip, the overlap
        // with the screen decides alone.
        c->rootCanvas().ForEachGraphic(
            [&](const Graphic& drawn, const ClipRect& clip, const WorldPose&)
            {
                if (&drawn == g && clip.active)
                {
                    const Rect cut = area.Intersect(clip.rect);
                    shown = shown && cut.width > 0 && cut.height > 0;
                }
            });
        if (shown)
            return true;
    }
    return false;
}

bool UiDriver::IsInteractable(std::string_view path) const
{
    // False also covers a missing object and one that has no Selectable of its own.
    GameObject* go = Find(path);
    const Selectable* s = go ? go->GetComponent<Selectable>() : nullptr;
    return s && s->IsInteractable();
}

} // namespace testing_support
