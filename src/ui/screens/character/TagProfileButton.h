#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "player/KeptCharacterLevel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

// One character in the battle's tag panel: portrait, level (or "not owned" with a lock), grade
// badge and the cooldown overlay; a tap on an owned one asks for the hero switch.
class TagProfileButton : public engine::Behaviour
{
public:
    static constexpr float kCooldown = 5.0f;

    void Initialize();
    void Enable(std::int64_t index);
    void LocalRefresh();
    void Disable();
    void OnClickTag();
    engine::ui::Button& Button() const { return *_btn; }
    std::int64_t Index() const { return _index; }

    // What the panel does after a switch was asked for (it closes its list).
    std::function<void()> onTagged;

protected:
    void LateUpdate() override;

private:
    friend class CharacterScreenComponents;
    bool IsOwned();

    std::int64_t _index = 0;
    std::string _stringIndex;
    KeptCharacterLevel _level;
    std::string _lockPath = "Img_Lock";
    std::string _gradePath = "Img_Grade";
    engine::GameObject* lockImgObj = nullptr;
    engine::ui::Image* gradeIcon = nullptr;
    engine::ui::Button* _btn = nullptr;
    engine::ui::Image* _profileIcon = nullptr;
    engine::ui::Image* _maskImg = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::Color _levelTextColor{87 / 255.0f, 20 / 255.0f, 156 / 255.0f, 1.0f};
    engine::Color _notHaveColor{1.0f, 168 / 255.0f, 1 / 255.0f, 1.0f};
};
