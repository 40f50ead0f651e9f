#include "app/InterruptionsMove.h"

#include "app/HeadlessTapper.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"

#include <fmt/format.h>

namespace app
{

namespace
{
constexpr const char* kReviewNo = "UIManager/GameUI/USafeArea/URequestReviewUI/ContentBox/Btn_No";
constexpr const char* kDialogue = "UIManager/GameUI/USafeArea/DialogueUI";
constexpr const char* kGuideHole = "UIManager/GameUI/USafeArea/GuideUI/Mask/Unmask";
// Frames for a tap's screen to react before the next look.
constexpr int kTapFrames = 4;
// Taps in one turn: what stays in the way after so many is left for the next round.
constexpr int kMostTapsPerTurn = 24;
} // namespace

bool InterruptionsMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (tapper.Busy())
        return true;
    if (!UIManager::HasInstance() || taps_ >= kMostTapsPerTurn)
    {
        taps_ = 0;
        return false;
    }
    UIManager& ui = UIManager::Instance();
    bool tapped = false;
    if (tapper.TapNow(kReviewNo))
    {
        ++declined_;
        tapped = true;
    }
    else if (const UDialogueUI* dialogue = ui.Dialogue(); dialogue && dialogue->IsActive())
        tapped = tapper.TapNow(kDialogue);
    else if (const UGuideUI* guide = ui.Guide();
             guide && guide->IsActive() && guide->HandTarget() && tapper.TapNow(kGuideHole))
    {
        ++guideSteps_;
        tapped = true;
    }
    if (!tapped)
    {
        taps_ = 0;
        return false;
    }
    ++taps_;
    wait_ = kTapFrames;
    return true;
}

std::string InterruptionsMove::Summary() const
{
    if (declined_ == 0 && guideSteps_ == 0)
        return {};
    return fmt::format("review requests declined {}, tutorial steps followed {}", declined_, guideSteps_);
}

} // namespace app
