/*
 * Each setter stores its value as given, with no clamping, and then calls Changed() even when the
 * value is the same, so the layout is marked again. A negative size is kept and counts as no
 * opinion.
 */
#include "engine/ui/LayoutElement.h"

namespace engine::ui
{

void LayoutElement::SetIgnoreLayout(bool on)
{
    ignoreLayout_ = on;
    Changed();
}

void LayoutElement::SetMinWidth(float v)
{
    minWidth_ = v;
    Changed();
}

void LayoutElement::SetMinHeight(float v)
{
    minHeight_ = v;
    Changed();
}

void LayoutElement::SetPreferredWidth(float v)
{
    preferredWidth_ = v;
    Changed();
}

void LayoutElement::SetPreferredHeight(float v)
{
    preferredHeight_ = v;
    Changed();
}

void LayoutElement::SetFlexibleWidth(float v)
{
    flexibleWidth_ = v;
    Changed();
}

void LayoutElement::SetFlexibleHeight(float v)
{
    flexibleHeight_ = v;
    Changed();
}

void LayoutElement::SetLayoutPriority(int p)
{
    layoutPriority_ = p;
    Changed();
}

} // namespace engine::ui
