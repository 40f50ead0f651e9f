#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Label;
}
class UAttendanceElementUI;

// The attendance popup: seven daily rewards taken in order, at most one per UTC day, within the
// event's period. Opened by the top bar's attendance button.
class UAttendanceUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();
    const std::vector<UAttendanceElementUI*>& Elements() const { return _elements; }

protected:
    void OnRefresh() override;

private:
    void PlaceEventText();
    void RedrawElements();
    void RedrawRemainedDayText();
    void OnPress(UAttendanceElementUI& element);
    void Claim(UAttendanceElementUI& element);

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    engine::ui::Label* _durationText = nullptr;
    engine::ui::Label* _eventLocalText = nullptr;
    engine::ui::Label* _remainedDaysText = nullptr;
    engine::ui::Label* _wholeDurationText = nullptr;
    std::vector<UAttendanceElementUI*> _elements;
};
