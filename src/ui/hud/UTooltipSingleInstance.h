#pragma once

#include "engine/Behaviour.h"
#include "ui/hud/TooltipConfiguration.h"

#include <optional>

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

// One fixed tooltip that lives in its own screen, without the overlay: a description and an
// optional OK button, opened and closed by its owner.
class UTooltipSingleInstance : public engine::Behaviour
{
public:
    virtual void Initialize(const TooltipConfiguration& config);
    virtual void EnableTooltip();
    virtual void ChangeConfiguration(const TooltipConfiguration& config);
    virtual void Refresh();
    virtual void Redraw() {}
    virtual void DisabeTooltip();

protected:
    std::optional<TooltipConfiguration> _configuration;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Button* _okButton = nullptr;
    eTooltipType _type = eTooltipType::End;
    int _descriptionIdx = -1;
    bool _useButton = false;
};
