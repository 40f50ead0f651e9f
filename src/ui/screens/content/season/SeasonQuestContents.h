#pragma once

#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace Data
{
struct SeasonQuestData;
}
namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
}
class SwitchButton;
class SwitchImage;

// One season quest slot on the quest layer: its kind, title, progress, experience and claim
// button, with the cover of a quest that needs the premium pass or was claimed.
class SeasonQuestContents : public UBaseSubUI
{
public:
    static constexpr const char* kButtonPath = "Btn_Get";
    static constexpr const char* kButtonTextPath = "Btn_Get/Text";
    static constexpr const char* kCountPath = "Img_ProgressBG/Text_Count";
    static constexpr const char* kFillPath = "Img_ProgressBG/Img_ProgressFill";
    static constexpr const char* kMaskPath = "Mask";
    static constexpr const char* kLockedPath = "Mask/Img_Locked";
    static constexpr const char* kTakedPath = "Mask/Img_Taked";

    // Binds the row to quest slot `slot` (0 to 4).
    void Initialize(int slot);
    void Enable() override;
    void Disable() override;
    // Redraws from the slot's current state.
    void OnChangedState();
    int Slot() const { return _number; }
    const Data::SeasonQuestData* Data() const;

protected:
    void OnRefresh() override;

private:
    SwitchImage* _typeTagImage = nullptr;
    engine::ui::Label* _typeText = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::RectTransform* _progressImg = nullptr;
    engine::Vector2 _sizeDelta;
    engine::ui::Label* _conditionCountText = nullptr;
    engine::ui::Label* _rewardCountText = nullptr;
    SwitchImage* _bgSwitchImage = nullptr;
    engine::ui::Label* _noPrimiumDecsText = nullptr;
    engine::ui::Label* _getButtonText = nullptr;
    SwitchButton* getButton = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* lockedImg = nullptr;
    engine::GameObject* takedImg = nullptr;
    int _number = 0;
};
