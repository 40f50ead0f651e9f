#pragma once

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/GraphicsFade.h"
#include "engine/ui/IPointerHandler.h"
#include "ui/framework/UBaseSubUI.h"

#include <string>

namespace Data
{
struct StageData;
}
namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The sleep-mode layer of the options panel: an overlay over the running game that shows the
// local time, the battery and the stage (following stage changes). A swipe to the right of 500
// canvas units or more dismisses it, the overlay fading with the swipe. Each opening counts in the
// save.
class SleepModeLayer : public UBaseSubUI, public engine::ui::IPointerHandler
{
public:
    static constexpr const char* kTime = "Text_Time";
    static constexpr const char* kStage = "Text_Stage";
    static constexpr const char* kDesc = "Text_Desc";
    static constexpr const char* kBattery = "Battery";
    static constexpr const char* kBatteryFill = "Battery/Img_Fill";
    static constexpr float kSwipeUnits = 500.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void UpdateCurrentStage(const Data::StageData& stageData);
    float Alpha() const { return _fade.alpha(); }

    // IPointerHandler
    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void NowTimeCheck();
    // Lifts the layer over everything of the game canvas, or puts it back in its panel.
    void CoverEverything(bool on);
    // How far the finger went right since it went down, in the canvas's units.
    float SwipeUnits(const engine::ui::PointerEventData& data) const;
    void SetAlpha(float alpha);

    engine::ui::Label* _timeText = nullptr;
    engine::ui::Label* _stageText = nullptr;
    engine::ui::Label* _descText = nullptr;
    engine::ui::Image* _batteryImage = nullptr;
    // The swipe fades every graphic of the overlay.
    engine::ui::GraphicsFade _fade;
    float _dragBeginPosX = 0.0f;
    std::string _currentStageName;
    engine::Connection _stageChanges;
    engine::Ref<engine::Transform> _home;
    int _homeIndex = 0;
};
