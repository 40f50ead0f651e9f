#pragma once

#include "data/SetAnchorPositionStructure.h"

#include <cstdint>
#include <functional>

namespace Data
{
struct UIMaskData;
}

// The overlays a tutorial or opening script drives: the guide highlight, the dialogue box and the
// game UI's popups. The HUD implements it; without one, the steps that need it finish at once.
class ScriptOverlayLink
{
public:
    virtual ~ScriptOverlayLink() = default;

    // Highlights the mask row's element and shows the overlay; `onPressed` runs when the player
    // presses the highlighted element.
    virtual void SetMask(const Data::UIMaskData& mask, std::function<void()> onPressed) = 0;
    virtual void CloseMask() = 0;
    // Set by the dialogue box's skip button; a skipped run shows no more lines.
    virtual bool DialogSkip() const = 0;
    virtual void ClearDialogSkip() = 0;
    // Opens the dialogue box on a line of the dialogue table; `onFinished` runs when it is done.
    virtual void ShowDialogue(std::int32_t dialogueRow, std::function<void()> onFinished) = 0;
    virtual void CloseDialogue() = 0;
    // Gives the element at the path under the game UI root the anchored position.
    virtual void SetPosition(const SetAnchorPositionStructure& target) = 0;
    // Closes every open popup and screen of the game UI.
    virtual void ClosePopup() = 0;
};
