#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"

#include <cstdint>

namespace engine::ui
{
class Label;
}

// A key count on a screen; it binds its label and leaves the rest to the screen that holds it.
class KeyPropertyViewr : public engine::Behaviour
{
public:
    engine::ui::Label* text() const { return _text; }

protected:
    void Awake() override;

private:
    friend class FrameworkComponents;
    eAssetType _contentsType = eAssetType::Gem;
    engine::ui::Label* _text = nullptr;
    std::int64_t _currentCount = 0;
};
