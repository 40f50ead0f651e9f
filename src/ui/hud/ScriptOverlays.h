#pragma once

#include "flow/ScriptOverlayLink.h"

// The overlays the tutorial and opening scripts drive, as the game UI holds them: the guide
// highlight, the dialogue box and the popups.
class ScriptOverlays final : public ScriptOverlayLink
{
public:
    void SetMask(const Data::UIMaskData& mask, std::function<void()> onPressed) override;
    void CloseMask() override;
    bool DialogSkip() const override;
    void ClearDialogSkip() override;
    void ShowDialogue(std::int32_t dialogueRow, std::function<void()> onFinished) override;
    void CloseDialogue() override;
    void SetPosition(const SetAnchorPositionStructure& target) override;
    void ClosePopup() override;
};
