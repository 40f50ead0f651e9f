#pragma once

#include "engine/Routine.h"
#include "ui/results/UResultPanel.h"

#include <cstdint>

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SpineGraphicController;

// A character just obtained: its portrait runs in from the side and stops in the middle, then the
// title and its name fade in and the exit shows.
class UResultUI_Character : public UResultPanel
{
public:
    static constexpr float kWalkTime = 2.5f;
    static constexpr float kFadeTime = 1.5f;

    void InitReference() override;
    void Enable(std::int64_t index);
    void Enable() override {}
    void Disable() override;
    SpineGraphicController* Controller() const { return _controller; }

protected:
    void OnRefresh() override;

private:
    engine::Routine IEAnimation();
    engine::Routine IECharacterAni();

    engine::RectTransform* _spawnPosition = nullptr;
    engine::RectTransform* _centerPosition = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Image* _rotator = nullptr;
    engine::ui::Image* _figure = nullptr;
    engine::GameObject* _btnExit = nullptr;
    engine::ui::Label* _btnText = nullptr;
    SpineGraphicController* _controller = nullptr;
};
