#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

bool LayoutRebuilder::rebuilding_ = false;
long LayoutRebuilder::rebuilds_ = 0;

namespace
{
ILayoutController* ControllerOf(Component& c)
{
    UIBehaviour* ui = c.AsUIBehaviour();
    return ui ? ui->AsLayoutController() : nullptr;
}

// An active controller on the node; with `groupOnly`, an active layout group.
bool HasController(const Transform& t, bool groupOnly)
{
    for (const auto& c : t.gameObject().components())
        if (const ILayoutController* controller = ControllerOf(*c))
            if ((!groupOnly || controller->isGroup()) && c->isActiveAndEnabled())
                return true;
    return false;
}

RectTransform* ParentRect(const RectTransform& rect)
{
    Transform* p = rect.parent();
    return p ? p->AsRectTransform() : nullptr;
}

// Layout input, children first. Pending roots met on the way are laid out with this one.
template <typename Fn>
void PostOrder(RectTransform& t, Fn& fn)
{
    if (!t.gameObject().activeInHierarchy())
        return;
    t.SetLayoutPending(false);
    for (int i = 0; i < t.childCount(); ++i)
        if (RectTransform* child = t.GetChild(i).AsRectTransform())
            PostOrder(*child, fn);
    for (const auto& c : t.gameObject().components())
        if (UIBehaviour* ui = c->AsUIBehaviour())
            if (ILayoutElement* e = ui->AsLayoutElement(); e && c->isActiveAndEnabled())
                fn(*e);
}

// Layout control, parents first; a node's self controllers before its groups.
template <typename Fn>
void PreOrder(RectTransform& t, Fn& fn)
{
    if (!t.gameObject().activeInHierarchy())
        return;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : t.gameObject().components())
            if (ILayoutController* lc = ControllerOf(*c); lc && c->isActiveAndEnabled())
                if (lc->isSelfController() == (pass == 0))
                    fn(*lc);
    for (int i = 0; i < t.childCount(); ++i)
        if (RectTransform* child = t.GetChild(i).AsRectTransform())
            PreOrder(*child, fn);
}
} // namespace

void LayoutRebuilder::MarkDirty(RectTransform& rect)
{
    if (rebuilding_)
        return; // sizes set by the pass itself
    RectTransform* root = &rect;
    // A hidden node has no live controller: a subtree that goes hidden stops at once.
    while (RectTransform* p = ParentRect(*root))
    {
        if (!p->gameObject().activeInHierarchy() || !HasController(*p, true))
            break;
        root = p;
    }
    // A hidden root is marked again, by its elements and controllers, when it is shown; a change
    // that no controller lays out needs no layout.
    if (!root->gameObject().activeInHierarchy())
        return;
    if (root == &rect && !HasController(rect, false))
        return;
    RectTransform::SetLayoutPass(&LayoutRebuilder::Rebuild);
    root->SetLayoutPending(true);
}

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    ++rebuilds_;
    // Marks count again afterwards, even when a pass throws.
    struct Rebuilding
    {
        Rebuilding() { rebuilding_ = true; }
        ~Rebuilding() { rebuilding_ = false; }
    } rebuilding;
    auto inputH = [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); };
    auto setH = [](ILayoutController& c) { c.SetLayoutHorizontal(); };
    auto inputV = [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); };
    auto setV = [](ILayoutController& c) { c.SetLayoutVertical(); };
    PostOrder(root, inputH);
    PreOrder(root, setH);
    PostOrder(root, inputV);
    PreOrder(root, setV);
}

} // namespace engine::ui
