#pragma once

#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string>

namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

// The panel of the running research: its name, the time left, finishing at once for gems (10 a
// started minute, 200 under 20 minutes) and the daily skips paid with a rewarded ad, which finish
// the last half hour or take half an hour off. The research completes here, once, when its time
// is up or on either early finish.
class UResearchingFiedlUI : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "TextRect/NameText";
    static constexpr const char* kTime = "TextRect/Image_Time/ResearchTimeTxt";
    static constexpr const char* kSkip = "ButtonsRect/Btn_skip";
    static constexpr const char* kSkipCount = "ButtonsRect/Btn_skip/Img_PointFrame/countText";
    static constexpr const char* kSkipTitle = "ButtonsRect/Btn_skip/titleText";
    static constexpr const char* kComplete = "ButtonsRect/Btn_complete";
    static constexpr const char* kCompleteCost = "ButtonsRect/Btn_complete/Img_PointFrame/CostText";
    static constexpr const char* kCompleteTitle = "ButtonsRect/Btn_complete/titleText";
    static constexpr const char* kAdPlacement = "AD_Traning_Meditation";
    static constexpr std::int32_t kTitleKey = 203;
    static constexpr std::int32_t kSkipKey = 204;
    static constexpr std::int32_t kCompleteKey = 205;
    static constexpr std::int32_t kCompletedSound = 20001;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();

    // ---- buttons ----
    void CompleteNow();
    void ReduceThirtyMinutes_ResearchTime();

    // Run after a completion, before the panel hides.
    engine::Delegate<void()> OnCompletedCallback;
    std::int64_t RequiredPointToComplete() const { return requiredPointToComplete; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void RedrawTitleText();
    void RedrawButtons();
    void OnUpdateRemainedTime();
    // Completes the running research and shows it.
    void OnCompleted();
    // A completed research: the sound, the result, the screen's redraw, then the panel hides.
    void ShowCompleted(std::int64_t researchIndex);

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _remainedTimeText = nullptr;
    engine::ui::Label* _remainedSkipText = nullptr;
    engine::ui::Label* _completeCostText = nullptr;
    engine::ui::Label* _skipTitleText = nullptr;
    engine::ui::Label* _completeTitleText = nullptr;
    engine::ui::Button* _skipButton = nullptr;
    std::int32_t remainedHours = -1;
    std::string remainedHoursString;
    std::int32_t remainedMinutes = -1;
    std::string remainedMinutesString;
    double remainedTimeSeconds = 0.0;
    std::int64_t requiredPointToComplete = 0;
};
