#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui
{

// An on/off switch: a click flips it; its graphic (the check mark) is shown while on.
class Toggle : public Selectable
{
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return Resolve(graphicPath_, graphic_); }
    void SetGraphic(Graphic* graphic);

    Event<bool> onValueChanged;

protected:
    void Clicked(PointerEventData&) override { SetIsOn(!isOn_); }
    void RefreshVisuals() override;

private:
    friend class UIComponents;
    void ShowMark();
    // A template's mark: shown or hidden by the state at the next canvas update, so a toggle
    // built off never starts with its mark drawn.
    std::string graphicPath() const { return graphicPath_; }
    void SetGraphicPath(std::string path);

    bool isOn_ = false;
    std::string graphicPath_;
    mutable Ref<Graphic> graphic_;
};

} // namespace engine::ui
