#include "app/InterruptionsMove.h"

#include "app/HeadlessTapper.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/framework/GameUI.h"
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
constexpr const char* kResults = "UIManager/GameUI/USafeArea/UResultUI";
// Frames for a tap's screen to react before the next look.
constexpr int kTapFrames = 4;
// Taps in one turn: what stays in the way after so many is left for the next round.
constexpr int kMostTapsPerTurn = 24;
// The close button ("Btn_Exit") of the result panel showing now, as a tap path; empty when none.
std::string ResultExit()
{
    const GameUI* game = UIManager::Instance().GameUIRoot();
    const engine::Transform* results = game ? game->transform().Find("USafeArea/UResultUI") : nullptr;
    if (!results || !results->gameObject().activeInHierarchy())
        return {};
    // A panel's close button lies at most two levels down ("ImageRect/Btn_Exit").
    for (int i = 0; i < results->childCount(); ++i)
    {
        const engine::Transform& panel = results->GetChild(i);
        if (!panel.gameObject().activeSelf())
            continue;
        const std::string at = fmt::format("{}/{}", kResults, panel.gameObject().name());
        if (panel.Find("Btn_Exit"))
            return at + "/Btn_Exit";
        for (int j = 0; j < panel.childCount(); ++j)
            if (const engine::Transform& part = panel.GetChild(j); part.Find("Btn_Exit"))
                return fmt::format("{}/{}/Btn_Exit", at, part.gameObject().name());
    }
    return {};
}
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
    else if (const std::string exit = ResultExit(); !exit.empty() && tapper.TapNow(exit))
    {
        ++resultsClosed_;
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
    if (declined_ == 0 && guideSteps_ == 0 && resultsClosed_ == 0)
        return {};
    return fmt::format("review requests declined {}, results closed {}, tutorial steps followed {}",
                       declined_, resultsClosed_, guideSteps_);
}

} // namespace app
