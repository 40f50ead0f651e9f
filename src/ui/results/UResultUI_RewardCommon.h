#pragma once

#include "core/Enums.h"
#include "ui/results/UResultSingleRewardPanel.h"

#include <string>

// The content of a floating reward box: gold, gems or the cooldown buff. The content was taken
// when the result was produced; closing only closes.
class UResultUI_RewardCommon : public UResultSingleRewardPanel
{
public:
    void Enable(eDailyBuff type, double count);
    void Enable() override;
    void Disable() override;
    eAssetType GetAssetTypeByBuff() const;

protected:
    void OnRefresh() override;

private:
    friend class ResultComponents;
    eDailyBuff _dailyBuff = eDailyBuff::Coin;
    std::string _coolTimeIcon;
};
