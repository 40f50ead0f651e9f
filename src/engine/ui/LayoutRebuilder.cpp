#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui
{

bool LayoutRebuilder::rebuilding_ = false;
long LayoutRebuilder::rebuilds_ = 0;

namespace
{
bool HasGroup(const Transform& t)
{
    for (const auto& c : t.gameObject().components())
        if (auto* controller = dynamic_cast<const ILayoutController*>(c.get()))
            if (controller->isGroup() && c->isActiveAndEnabled())
                return true;
    return false;
}

// Layout input, children first.
template <typename Fn>
void PostOrder(Transform& t, Fn& fn)
{
    if (!t.gameObject().activeInHierarchy())
        return;
    for (int i = 0; i < t.childCount(); ++i)
        PostOrder(t.GetChild(i), fn);
    for (const auto& c : t.gameObject().components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->isActiveAndEnabled())
            fn(*e);
}

// Layout control, parents first; a node's self controllers before its groups.
template <typename Fn>
void PreOrder(Transform& t, Fn& fn)
{
    if (!t.gameObject().activeInHierarchy())
        return;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : t.gameObject().components())
            if (auto* lc = dynamic_cast<ILayoutController*>(c.get()); lc && c->isActiveAndEnabled())
                if (lc->isSelfController() == (pass == 0))
                    fn(*lc);
    for (int i = 0; i < t.childCount(); ++i)
        PreOrder(t.GetChild(i), fn);
}
} // namespace

std::vector<Ref<RectTransform>>& LayoutRebuilder::Pending()
{
    static std::vector<Ref<RectTransform>> pending = []
    {
        std::vector<Ref<RectTransform>> v;
        v.reserve(64);
        return v;
    }();
    return pending;
}

void LayoutRebuilder::MarkDirty(RectTransform& rect)
{
    if (rebuilding_)
        return; // sizes set by the pass itself
    auto& pending = Pending();
    for (const auto& r : pending)
        if (r == &rect)
            return;
    pending.emplace_back(&rect);
}

RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect)
{
    RectTransform* root = &rect;
    while (auto* p = dynamic_cast<RectTransform*>(root->parent()))
    {
        if (!HasGroup(*p))
            break;
        root = p;
    }
    return *root;
}

void LayoutRebuilder::RebuildPending()
{
    auto& pending = Pending();
    if (pending.empty())
        return;
    for (auto& entry : pending)
        if (RectTransform* r = entry.Get())
            entry = &LayoutRoot(*r);
    // A root inside another root is laid out with it; a hidden root waits until it is shown.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending.size(); ++i)
    {
        RectTransform* r = pending[i].Get();
        if (!r)
            continue;
        if (!r->gameObject().activeInHierarchy())
        {
            pending[kept++] = pending[i];
            continue;
        }
        bool covered = false;
        for (std::size_t j = 0; j < pending.size() && !covered; ++j)
        {
            RectTransform* other = pending[j].Get();
            covered =
                other && ((other != r && r->IsChildOf(*other) && other->gameObject().activeInHierarchy()) ||
                          (other == r && j < i));
        }
        if (!covered)
            Rebuild(*r);
    }
    pending.resize(kept);
}

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    ++rebuilds_;
    rebuilding_ = true;
    auto inputH = [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); };
    auto setH = [](ILayoutController& c) { c.SetLayoutHorizontal(); };
    auto inputV = [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); };
    auto setV = [](ILayoutController& c) { c.SetLayoutVertical(); };
    PostOrder(root, inputH);
    PreOrder(root, setH);
    PostOrder(root, inputV);
    PreOrder(root, setV);
    rebuilding_ = false;
}

} // namespace engine::ui
