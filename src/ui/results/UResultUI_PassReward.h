#pragma once

#include "core/Enums.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <vector>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Graphic;
class Image;
class Label;
} // namespace engine::ui

// One reward the caller has granted: a season-pass or attendance reward, or one under a title of
// the caller's choice.
class UResultUI_PassReward : public UResultPanel
{
public:
    static constexpr float kFadeTime = 2.0f;

    void InitReference() override;
    void Enable(eAssetType type, std::int64_t count);
    void EnableAttendance(eAssetType type, std::int64_t count);
    void EnableLocalKey(eAssetType type, std::int64_t count, std::int32_t localizingIndex);
    void Enable() override;
    void Disable() override;
    // A fade-in of the whole panel, the exit held back until it ends; no opening uses it.
    engine::Routine IEAnimation();

protected:
    void OnRefresh() override;

private:
    void Show(eAssetType type, std::int64_t count, std::int32_t titleKey);

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _countText = nullptr;
    engine::ui::Image* _assetImg = nullptr;
    engine::ui::Label* _assetNameText = nullptr;
    engine::GameObject* _lightSparkleObj = nullptr;
    engine::ui::Button* _btn = nullptr;
    engine::ui::Label* _btnText = nullptr;
    std::vector<engine::ui::Graphic*> _graphics;
    std::vector<engine::Color> _color;
};
