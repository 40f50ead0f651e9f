#pragma once

#include "battle/stages/StageResultLink.h"
#include "player/ResultViewLink.h"

class UResultUI;

// Hands the results the battle and the player model produce to the result overlay. Without an
// overlay (a run without screens) the results are only logged, and a result whose close moves the
// game on (the damage dummy's) moves it on by itself.
class ResultOverlayLink final : public StageResultLink, public ResultViewLink
{
public:
    // The overlay of the screen canvas, or nullptr before the interface exists.
    static UResultUI* Overlay();

    // ---- the battle's results ----
    void ViewVictory() override;
    void ViewDefeat() override;
    void ViewDungeonClear(eAssetType type, double value) override;
    void ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                       double totalDamage) override;
    void OpenReviewPopup() override;
    void OpenLevelUpOffer(std::int64_t characterIndex) override;

    // ---- the player model's results ----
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
};
