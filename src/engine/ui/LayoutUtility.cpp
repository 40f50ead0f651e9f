/*
 * Works out a node's layout sizes by asking the active layout elements on it. The size getters
 * share Property(), which walks the components on each call and caches nothing, so a result
 * reflects the current state. IgnoresLayout does not weigh priorities: one active element that
 * asks for it is enough.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui
{

namespace
{
ILayoutElement* ElementOf(Component& c)
{
    UIBehaviour* ui = c.AsUIBehaviour();
    return ui ? ui->AsLayoutElement() : nullptr;
}

template <typename Get>
float Property(const RectTransform& rect, Get get)
{
    float best = 0.0f;
    // Far below zero, so an element with a negative priority can still be chosen.
    int bestPriority = -1000000;
    for (const auto& c : rect.gameObject().components())
    {
        const ILayoutElement* element = ElementOf(*c);
        if (!element || !c->isActiveAndEnabled())
            continue;
        const float v = get(*element);
        // Skipped before priorities are compared, so a high-priority element without an opinion
        // does not hide the value of a lower one.
        if (v < 0.0f)
            continue;
        const int priority = element->layoutPriority();
        // A higher priority wins even with a smaller value: 100 at priority 0 and 40 at priority 1
        // give 40, while at equal priority they give 100.
        if (priority > bestPriority)
        {
            best = v;
            bestPriority = priority;
        }
        else if (priority == bestPriority && v > best)
            best = v;
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                                    : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis)
{
    const float preferred = axis == Axis::Horizontal
                                ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // The two sizes can come from different elements, so a minimum of 50 may meet a preferred size
    // of 30; the result is then 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal
               ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
               : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    for (const auto& c : rect.gameObject().components())
        if (const ILayoutElement* element = ElementOf(*c))
            if (c->isActiveAndEnabled() && element->ignoreLayout())
                return true;
    return false;
}

} // namespace engine::ui
