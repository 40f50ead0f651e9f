#pragma once

#include "battle/stages/StageFlowLink.h"
#include "battle/stages/StageResultLink.h"
#include "battle/stages/StageScreenLink.h"

// Stands in for the screens, the result overlay and the game flow until they exist: every call is
// written to the log, the banners end at once, and a panel whose close button moves the game on
// moves it on by itself.
class StageLog final : public StageScreenLink, public StageResultLink, public StageFlowLink
{
public:
    void SetStageUI(eStageType type) override;
    void SetContentUI(eContentsType type) override;
    void SetMenusActive(bool active) override;
    void SetTagPanelActive(bool active) override;
    engine::Routine IEStartBossAppearAnimation() override;
    engine::Routine IEStartNewChapterAnimation() override;

    void ViewVictory() override;
    void ViewDefeat() override;
    void ViewDungeonClear(eAssetType type, double value) override;
    void ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                       double totalDamage) override;
    void OpenReviewPopup() override;
    void OpenLevelUpOffer(std::int64_t characterIndex) override;

    void SetGuideDone(bool done) override;
    void WriteAllDataAndFlush() override;
};
