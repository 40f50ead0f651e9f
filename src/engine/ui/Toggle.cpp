/*
 * Keeps a toggle's check mark enabled exactly while its state is on, and raises the event only for
 * real changes made through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include <utility>

namespace engine::ui
{

void Toggle::SetIsOn(bool on)
{
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    isOn_ = on;
    ShowMark();
    QueueRefresh(); // the mark may not exist yet while a template is being built
}

void Toggle::SetGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    // Without its path, the getter cannot fall back to the template's mark.
    graphicPath_.clear();
    ShowMark();
}

void Toggle::SetGraphicPath(std::string path)
{
    graphicPath_ = std::move(path);
    // Drops the cached mark, which would otherwise win over the new path.
    graphic_ = nullptr;
    QueueRefresh();
}

void Toggle::ShowMark()
{
    if (Graphic* g = graphic())
        g->SetEnabled(isOn_);
}

void Toggle::RefreshVisuals()
{
    ApplyState();
    ShowMark();
}

} // namespace engine::ui
