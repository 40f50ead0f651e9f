#pragma once

#include "player/ResultViewLink.h"

class UResultUI;

// The player model's results, passed to the result overlay once the interface exists (the model
// starts first). Without an interface nothing shows and nothing is busy; the model has granted
// every reward before it asks for a result.
class ResultViewBridge final : public ResultViewLink
{
public:
    void ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards) override;
    void ViewCharacterResult(std::int64_t characterIndex) override;
    void ViewAttendanceResult(eAssetType type, std::int64_t count) override;
    void ViewPassResult(eAssetType type, std::int64_t count) override;
    void ViewRewardCommonResult(eDailyBuff type, double count) override;
    void ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp) override;
    void ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                 const std::vector<double>& incomes, std::int64_t exp) override;
    void ViewPlunderLevelUpResult(const PlunderLevelUpResultStruct& result) override;
    void ViewPlunderQuestResult(eAssetType asset, std::int64_t amount) override;
    bool IsPlunderLayerEnabled() const override;
    bool IsRewardBoxLayerEnabled() const override;

private:
    static UResultUI* Overlay();
};
