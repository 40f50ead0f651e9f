#pragma once

#include <cstdint>

namespace engine
{
class GameObject;
namespace ui
{
class Label;
}
} // namespace engine
class SynergyImage;

// One synergy badge under the trait cards: the gem and its level.
class SynergySlotElement
{
public:
    explicit SynergySlotElement(engine::GameObject& slot);
    void Enable(std::int64_t synergyType, std::int32_t level);
    void Disable();

private:
    bool _isActive = false;
    engine::GameObject* _slot;
    SynergyImage* _image;
    engine::ui::Label* _text;
    std::int64_t _index = 0;
    std::int32_t _level = 0;
};
