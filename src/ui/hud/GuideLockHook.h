#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/IPointerHandler.h"

#include <functional>

// Put on a button the tutorial keeps locked: a press on it (which the locked button ignores)
// runs the guide's refusal instead.
class GuideLockHook final : public engine::Behaviour, public engine::ui::IPointerHandler
{
public:
    std::function<void()> onPressedDown;

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;
};
