#pragma once

#include "ui/hud/BaseFieldUI.h"

namespace engine::ui
{
class Image;
}

// The background flash of a boss kill: two seconds of game time, its look the template's own (a
// quick white fade of its first image).
class FieldUI_BGEffect final : public BaseFieldUI
{
public:
    static constexpr float kLife = 2.0f;
    static constexpr float kFlashTime = 0.35f;

    BaseFieldUI& Init(del_Register reg) override;
    void Enable();

protected:
    void LateUpdate() override;

private:
    engine::ui::Image* _bgImage = nullptr;
    float _peakAlpha = 1.0f;
    float _elapsedTime = 0.0f;
};
