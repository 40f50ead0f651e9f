/*
 * Carries a visit to a hub screen through four stages: the menu's hub button, the screen's entry,
 * the derived class's Visit until it returns false, and the exits. Step does at most one thing a
 * frame and returns true to keep the turn, while pace_ holds it back until the last tap has
 * landed.
 */
#include "app/headless/HubVisitMove.h"

#include "app/headless/HeadlessTapper.h"
#include "engine/Time.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include <utility>

namespace app
{

const std::string HubVisitMove::kSafe = "UIManager/GameUI/USafeArea/";
const std::string HubVisitMove::kHub = kSafe + "UMainUI/ExtensionContentsRect/";

namespace
{
const std::string kMenuHub = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_ExtensionContents";
} // namespace

HubVisitMove::HubVisitMove(const std::string& entry, std::vector<Exit> exits, double leastGap)
    : entry_(kHub + entry + "/Btn_RectOpen"), exits_(std::move(exits)), leastGap_(leastGap)
{
    // The hub closes last, once its slide has run.
    exits_.push_back({kHub + "Btn_Exit", UExtensionContentsUI::kSlideFrames});
}

bool HubVisitMove::Due() const
{
    // A negative lastVisit_ means there has been no visit yet, so the first one need not wait for
    // the gap.
    if (!Playing() || (lastVisit_ >= 0.0 && engine::Time::time() - lastVisit_ < leastGap_))
        return false;
    return Wanted();
}

void HubVisitMove::To(Stage stage)
{
    stage_ = stage;
    pace_.NewStep();
}

bool HubVisitMove::Step(HeadlessTapper& tapper)
{
    if (pace_.Landing())
        return true;
    if (stage_ != Stage::Idle && (!Playing() || pace_.Exhausted()))
    {
        // A stage out of patience turns to Closing first. If that runs out too, or the game is no
        // longer on, the visit is dropped without End.
        if (stage_ == Stage::Closing || !Playing())
        {
            To(Stage::Idle);
            return false;
        }
        To(Stage::Closing);
        return true;
    }
    switch (stage_)
    {
    case Stage::Idle:
        if (!Due() || !pace_.Tap(tapper, kMenuHub, UExtensionContentsUI::kSlideFrames))
            return false;
        lastVisit_ = engine::Time::time();
        Begin();
        To(Stage::Hub);
        return true;
    case Stage::Hub:
        if (pace_.Tap(tapper, entry_))
            To(Stage::Screen);
        return true;
    case Stage::Screen:
        if (!Visit(tapper))
            To(Stage::Closing);
        return true;
    case Stage::Closing:
        // The search restarts from the innermost exit after each tap; when none can be tapped, the
        // visit is over.
        for (const Exit& exit : exits_)
            if (pace_.Tap(tapper, exit.path, exit.frames))
                return true;
        End();
        To(Stage::Idle);
        return false;
    }
    return false;
}

} // namespace app
