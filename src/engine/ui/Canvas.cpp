/*
 * Keeps the shared list of canvases, fits screen-space ones to the screen, converts between their
 * world space and screen pixels, and finds the graphic under a point. A canvas joins the list in
 * Awake and leaves it in OnDestroy or, at the latest, in its destructor. DrawOrder sorts that same
 * list in place, so the reference it returns changes as canvases come and go.
 */
#include "engine/ui/Canvas.h"

#include "engine/Input.h"

#include <algorithm>

namespace engine::ui
{

namespace
{
// Grows with each Awake, so canvases of equal mode and sorting order still have a fixed order in
// DrawOrder: the one awakened first is drawn first.
std::uint64_t nextRegistration = 1;
}

std::vector<Canvas*>& Canvas::All()
{
    static std::vector<Canvas*> all = []
    {
        std::vector<Canvas*> v;
        v.reserve(32);
        return v;
    }();
    return all;
}

void Canvas::Awake()
{
    registration_ = nextRegistration++;
    All().push_back(this);
}

Canvas::~Canvas()
{
    // Does nothing after OnDestroy; without it, a canvas destroyed some other way would leave a
    // dangling pointer in the list.
    std::erase(All(), this);
}

void Canvas::OnDestroy()
{
    std::erase(All(), this);
}

CanvasCamera* Canvas::worldCamera() const
{
    if (CanvasCamera* c = worldCamera_.Get())
        return c;
    // A ScreenSpaceCamera canvas with no camera gets nullptr here, and ApplyScreen then lays it
    // out straight in screen pixels.
    return renderMode_ == RenderMode::WorldSpace ? CanvasCamera::main() : nullptr;
}

Canvas* Canvas::On(const GameObject& object)
{
    for (const auto& c : object.components())
        if (UIBehaviour* ui = c->AsUIBehaviour())
            if (Canvas* canvas = ui->AsCanvas(); canvas && !canvas->isDestroying())
                return canvas;
    return nullptr;
}

Canvas* Canvas::Above(const GameObject& object)
{
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = On(t->gameObject()))
            return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const
{
    const Transform* p = transform().parent();
    // The search starts at the parent because Above also looks at the object it is given.
    return !p || !Above(p->gameObject());
}

Canvas& Canvas::rootCanvas() const
{
    // The walk goes on to the top, so the outermost canvas wins: with A over B over C, C yields A.
    // A canvas with none above it yields itself.
    auto* root = const_cast<Canvas*>(this);
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = On(p->gameObject()))
            root = c;
    return *root;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const
{
    if (renderMode_ != RenderMode::ScreenSpaceOverlay)
        if (const CanvasCamera* cam = worldCamera())
        {
            const Vector3 s = cam->WorldToScreenPoint(world);
            return {s.x, s.y};
        }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const
{
    // The camera is orthographic, so x and y do not depend on depth and only z has to be put on
    // the canvas plane.
    const float z = transform().position().z;
    if (renderMode_ != RenderMode::ScreenSpaceOverlay)
        if (const CanvasCamera* cam = worldCamera())
        {
            Vector3 w = cam->ScreenToWorldPoint(screen);
            return {w.x, w.y, z};
        }
    return {screen.x, screen.y, z};
}

void Canvas::ApplyScreen()
{
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas())
        return;
    RectTransform& rt = rectTransform();
    const float w = static_cast<float>(Input::screenWidth());
    const float h = static_cast<float>(Input::screenHeight());
    // A 1080 x 1920 screen at scale factor 2 gives a 540 x 960 rectangle, which the local scale
    // set below enlarges to the full screen again.
    const Vector2 size{w / scaleFactor_, h / scaleFactor_};
    if (rt.anchorMin() != rt.anchorMax())
        rt.SetAnchorMax(rt.anchorMin());
    if (rt.sizeDelta() != size)
        rt.SetSizeDelta(size);
    const Vector2 pivot = rt.pivot();
    const CanvasCamera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    // Set only on a change, so that a still screen leaves the world poses below composed.
    const auto place = [&rt](Vector3 position, Vector3 scale)
    {
        if (rt.position() != position)
            rt.SetPosition(position);
        if (rt.localScale() != scale)
            rt.SetLocalScale(scale);
    };
    if (!cam)
    {
        // World units are pixels here: a pivot of (0.5, 0.5) on 1080 x 1920 goes to (540, 960),
        // which puts the bottom left corner at the origin.
        place({pivot.x * w, pivot.y * h, 0.0f}, {scaleFactor_, scaleFactor_, 1.0f});
        return;
    }
    const float perPixel = cam->worldUnitsPerPixel();
    const Vector3 eye = cam->transform().position();
    // The eye is at the screen centre, so the pivot counts from 0.5. With an orthographic size of
    // 5 the screen is 10 units high, and a pivot y of 0 lies 5 units below the eye.
    place({eye.x + (pivot.x - 0.5f) * w * perPixel, eye.y + (pivot.y - 0.5f) * h * perPixel,
           eye.z + planeDistance_},
          {scaleFactor_ * perPixel, scaleFactor_ * perPixel, 1.0f});
}

void Canvas::LateUpdate()
{
    // Fitted before the flush, so that the refreshes work with this frame's rectangle and scale.
    ApplyScreen();
    UIBehaviour::FlushRefreshes();
}

Graphic* Canvas::HitBelow(const Transform& t, Vector2 screen) const
{
    // One pass over the node's components: its graphics (tested after the children, which draw
    // over them) and whether a mask of its own cuts the point away from everything below.
    constexpr std::size_t kKept = 4;
    // Up to four graphics are remembered here; a fifth only raises count, which sends the search
    // to the loop over all components at the end.
    Graphic* graphics[kKept];
    std::size_t count = 0;
    bool clipped = false;
    const auto& components = t.gameObject().components();
    for (const auto& c : components)
    {
        UIBehaviour* ui = c->AsUIBehaviour();
        if (!ui)
            continue;
        if (Graphic* g = ui->AsGraphic())
        {
            if (count < kKept)
                graphics[count] = g;
            ++count;
        }
        else if (const IClipper* clipper = ui->AsClipper(); clipper && !clipped && clipper->IsClipping())
            clipped = !clipper->ScreenClipRect(*this).Contains(screen);
    }
    // A mask cuts only what lies below the node; the node's own graphics are still tested.
    // Children go last to first, since later siblings draw over earlier ones.
    if (!clipped)
        for (int i = t.childCount() - 1; i >= 0; --i)
            if (const Transform& child = t.GetChild(i); child.gameObject().activeInHierarchy())
                if (Graphic* hit = HitBelow(child, screen))
                    return hit;
    if (count <= kKept)
    {
        while (count > 0)
            if (Graphic* g = graphics[--count]; g->RaycastShownUnder(screen, *this))
                return g;
        return nullptr;
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (UIBehaviour* ui = (*it)->AsUIBehaviour())
            if (Graphic* g = ui->AsGraphic(); g && g->RaycastShownUnder(screen, *this))
                return g;
    return nullptr;
}

const std::vector<Canvas*>& Canvas::DrawOrder()
{
    auto& all = All();
    // World space sorts before screen space whatever the sorting order: a world canvas of order 5
    // still comes before an overlay of order 0. Nested canvases are in the list too, so
    // EventSystem::Raycast skips them.
    auto key = [](const Canvas* c) {
        return std::tuple(c->renderMode_ == RenderMode::WorldSpace ? 0 : 1, c->sortingOrder_,
                          c->registration_);
    };
    // Insertion sort: the list is short and almost always sorted already; no allocation.
    for (std::size_t i = 1; i < all.size(); ++i)
        for (std::size_t j = i; j > 0 && key(all[j]) < key(all[j - 1]); --j)
            std::swap(all[j], all[j - 1]);
    return all;
}

} // namespace engine::ui
