#pragma once

#include "engine/Vector2.h"
#include "ui/hud/UTooltipSingleInstance.h"

namespace engine
{
class GameObject;
}

// The stand-alone tooltip with a title, sized to its texts by its layout's rule; a notification
// darkens the screen behind it.
class UTooltipSingleInstanceWithTitle : public UTooltipSingleInstance
{
public:
    void Initialize(const TooltipConfiguration& config) override;
    void EnableTooltip() override;
    void ChangeConfiguration(const TooltipConfiguration& config) override;
    void Refresh() override;
    void Redraw() override;
    void DisabeTooltip() override;

    // The size of the rectangle for these preferred sizes.
    static engine::Vector2 SizeFor(eTooltipType type, engine::Vector2 description, engine::Vector2 title,
                                   bool useButton);

private:
    engine::ui::Label* _titleText = nullptr;
    engine::GameObject* _fadeBackground = nullptr;
    int _titleIdx = -1;
};
