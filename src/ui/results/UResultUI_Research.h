#pragma once

#include "ui/results/UResultPanel.h"

#include <cstdint>

namespace engine
{
class Animator;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A research just finished with its new effect; the exit plays the closing clip, whose end closes.
class UResultUI_Research : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(std::int64_t researchIndex, std::int64_t level);
    void Enable() override;
    void Disable() override;
    void ExitAnimation();

private:
    engine::Animator* _animator = nullptr;
    engine::ui::Image* _researchImage = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _InfoText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
};
