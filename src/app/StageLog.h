#pragma once

#include "battle/stages/StageFlowLink.h"
#include "battle/stages/StageScreenLink.h"

// Stands in for the stage screens and the game flow until they exist: every call is written to
// the log and the banners end at once.
class StageLog final : public StageScreenLink, public StageFlowLink
{
public:
    void SetStageUI(eStageType type) override;
    void SetContentUI(eContentsType type) override;
    void SetMenusActive(bool active) override;
    void SetTagPanelActive(bool active) override;
    engine::Routine IEStartBossAppearAnimation() override;
    engine::Routine IEStartNewChapterAnimation() override;

    void SetGuideDone(bool done) override;
    void WriteAllDataAndFlush() override;
};
