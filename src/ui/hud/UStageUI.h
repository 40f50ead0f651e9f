#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <map>

class UStageUIPanel;

// The stage HUD: one panel per normal-stage kind and per battle content, exactly one of them
// shown. The stage frameworks switch it; the panel being left is hidden before the next shows,
// even when it is the same one (which resets it).
class UStageUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void SetStageUI(eStageType stageType);
    void SetContentUI(eContentsType contentsType);

    UStageUIPanel* StagePanel(eStageType type) const;
    UStageUIPanel* ContentPanel(eContentsType type) const;
    eStageType CurrentStageType() const { return _currentStageType; }
    eContentsType CurrentContentType() const { return _currentContentType; }

protected:
    void OnRefresh() override;

private:
    void HideCurrent();

    std::map<eStageType, UStageUIPanel*> _stageUIDic;
    std::map<eContentsType, UStageUIPanel*> _contentsUIDic;
    eStageType _currentStageType = eStageType::Race;
    // 0 until a panel has been shown.
    eContentsType _currentContentType = static_cast<eContentsType>(0);
};
