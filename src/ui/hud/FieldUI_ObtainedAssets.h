#pragma once

#include "core/Enums.h"
#include "engine/Vector3.h"
#include "ui/hud/BaseFieldUI.h"

#include <string>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A small "+{0}" with an icon beside a screen element (a library block that yielded goods): it
// rises, fades after 0.3 s and is gone after 1 s, on game time, or on frame time while combat is
// paused, so it always finishes.
class FieldUI_ObtainedAssets final : public BaseFieldUI
{
public:
    static constexpr float kLife = 1.0f;
    static constexpr float kFadeStart = 0.3f;
    // The screen canvas counts in layout units; the offsets and the rise are in these steps.
    static constexpr float kStep = 40.0f;

    BaseFieldUI& Init(del_Register reg) override;
    void Enabled(engine::RectTransform& target, eAssetType asset, int value);
    void Enabled(engine::RectTransform& target, const std::string& sprite, int value);
    void Enabled(engine::RectTransform& target, eAssetType asset, double value);
    void Enabled(engine::RectTransform& target, const std::string& sprite, double value);

protected:
    void LateUpdate() override;

private:
    void Start(engine::RectTransform& target, const std::string& sprite, std::string text);
    void Disabled();

    engine::ui::Image* AssetImage = nullptr;
    engine::ui::Label* valueText = nullptr;
    engine::Vector3 _pos;
    float _elapsedTime = 0.0f;
};
