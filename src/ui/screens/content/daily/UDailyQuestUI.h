#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
}
class UDailyQuestElementUI;

// The main panel's daily quest tab: today's quests, one row each, their claims and the bonus quests
// behind an ad, with a countdown to the next UTC midnight, when the set is drawn anew. Its first
// set-up prepares the daily quest module for the run.
class UDailyQuestUI : public UBaseSubUI
{
public:
    static constexpr const char* kContentPath = "Scroll View/Viewport/Content";
    static constexpr const char* kTimePath = "TimeRect/TimeImg/leftTimeTxt";

    void InitReference() override;
    void DisableWithoutAnimation() override;
    void Enable() override;
    void Disable() override;

    // Draws the new day's set and rebinds the rows when the UTC date moved on.
    void RefreshDailyQuestsServerData();
    void RedrawTypeElements(eDailyQuestType type);
    void RemoveLongIndexFromScannedArray(std::int64_t index);
    bool ThereisAvailableReward() const;
    const std::vector<UDailyQuestElementUI*>& Rows() const { return _questElementList; }

    void LateUpdate() override;

protected:
    void OnRefresh() override;

private:
    void InitializeElemetns();
    void ReInitializeElements();
    void OnRefreshRemainedTimeText();
    static DateTime NextUtcMidnight();

    engine::Transform* _parent = nullptr;
    std::vector<UDailyQuestElementUI*> _questElementList;
    std::map<eDailyQuestType, std::vector<UDailyQuestElementUI*>> _questElementsByType;
    std::vector<std::int64_t> _scannedReceivableList;
    DateTime tomorrow{};
    int DateHour = -1;
    int DateMinute = -1;
    std::int64_t DateSecond = -1;
    std::string DateHourString;
    std::string DateMinuteString;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _timeText = nullptr;
    std::vector<engine::Connection> _moduleEvents;
};
