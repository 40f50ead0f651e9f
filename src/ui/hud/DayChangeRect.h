#pragma once

#include "ui/framework/UBaseSubUI.h"

class SnapshotDataProperty;
namespace engine::ui
{
class Label;
}

// A developer's panel on the top bar that makes the game believe a day has passed, to try the
// daily and weekly resets. It exists only in builds with the debug tools, and there only while the
// debug mode is on when the bar is bound; a player's build hides it for good and its button does
// nothing.
class DayChangeRect : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void DayChange();
    void OnDayChange();
    void WeekChange();

    int PassedDayCount() const { return passedDayCount; }
    int PassedWeekCount() const { return passedWeekCount; }

private:
    void WriteDay();

    engine::ui::Label* dayText = nullptr;
    SnapshotDataProperty* snapShotData = nullptr;
    bool _shown = false;
    int passedDayCount = 1;
    int passedWeekCount = 0;
};
