#include "app/headless/InterruptionsMove.h"

#include "app/headless/HeadlessTapper.h"
#include "core/KeptText.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"

#include <fmt/format.h>
#include <utility>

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
} // namespace

// The close button ("Btn_Exit") of the result panel showing now, as a tap path; empty when none.
std::string_view InterruptionsMove::ResultExit()
{
    // Looked for every frame a result may show: the path goes into one kept text.
    static KeptText exit;
    const GameUI* game = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    const engine::Transform* results = game ? game->transform().Find("USafeArea/UResultUI") : nullptr;
    if (!results || !results->gameObject().activeInHierarchy())
        return {};
    // A panel's close button lies at most two levels down ("ImageRect/Btn_Exit").
    for (int i = 0; i < results->childCount(); ++i)
    {
        const engine::Transform& panel = results->GetChild(i);
        if (!panel.gameObject().activeSelf())
            continue;
        if (panel.Find("Btn_Exit"))
            return exit.Format("{}/{}/Btn_Exit", kResults, panel.gameObject().name());
        for (int j = 0; j < panel.childCount(); ++j)
            if (const engine::Transform& part = panel.GetChild(j); part.Find("Btn_Exit"))
                return exit.Format("{}/{}/{}/Btn_Exit", kResults, panel.gameObject().name(),
                                   part.gameObject().name());
    }
    return {};
}

void InterruptionsMove::Settle()
{
    const UGuideUI* guide = UIManager::HasInstance() ? UIManager::Instance().Guide() : nullptr;
    switch (std::exchange(answer_, Answer::None))
    {
    case Answer::None:
        break;
    case Answer::Review:
        declined_ += HeadlessTapper::CanTap(kReviewNo) ? 0 : 1;
        break;
    case Answer::Result:
        resultsClosed_ += HeadlessTapper::CanTap(tapped_) ? 0 : 1;
        break;
    case Answer::Guide:
        guideSteps_ += guide && guide->IsActive() && guide->HandTarget() == guideTarget_ ? 0 : 1;
        break;
    }
}

bool InterruptionsMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (tapper.Busy())
        return true;
    Settle();
    if (!UIManager::HasInstance() || taps_ >= kMostTapsPerTurn)
    {
        taps_ = 0;
        return false;
    }
    UIManager& ui = UIManager::Instance();
    bool tapped = false;
    if (tapper.TapNow(kReviewNo))
    {
        answer_ = Answer::Review;
        tapped = true;
    }
    else if (const std::string_view exit = ResultExit(); !exit.empty() && tapper.TapNow(exit))
    {
        answer_ = Answer::Result;
        tapped_ = exit;
        tapped = true;
    }
    else if (const UDialogueUI* dialogue = ui.Dialogue(); dialogue && dialogue->IsActive())
        tapped = tapper.TapNow(kDialogue);
    else if (const UGuideUI* guide = ui.Guide();
             guide && guide->IsActive() && guide->HandTarget() && tapper.TapNow(kGuideHole))
    {
        answer_ = Answer::Guide;
        guideTarget_ = guide->HandTarget();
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

MoveTally InterruptionsMove::Tally() const
{
    return {{"review requests declined", declined_},
            {"results closed", resultsClosed_},
            {"tutorial steps followed", guideSteps_}};
}

} // namespace app
